#pragma once
// A parameter that packs several settings into one text of hexadecimal digits. Each
// setting is an attribute of its own kind, bound to a character range of the text by a
// TzAttributeField; the composite is the only stored value.

#include "framework/model/TzStringAttribute.h"

#include <vector>

class TzAttributeField;

class TZTOOLS_API TzCompositeAttribute : public TzStringAttribute {
public:
    // Raw text: no trimming, no padding. With the bit-field flag a text read on line must
    // have 4 characters at least.
    TzCompositeAttribute(TzDevice*& device, bool bitField);

    // At most `length` characters of the text from `start`.
    virtual std::string GetFieldAsString(int start, int length);
    // Overwrites the `length` characters from `start` with the text and sets the whole
    // text (kept for one write where a copy rule gives its drive's composites their parts:
    // TzCopyScope::Parts). False, with nothing changed, when the range lies beyond the
    // current text or the text is not of the range's length (a value is never cut to fit).
    virtual bool SetFieldAsString(const std::string& text, int start, int length);

    // Between composites of one parameter: the source's text as it is held, written once
    // within a copy (TzCopyScope).
    bool TakeOwnValueOf(TzAttribute& source) override;
    // A file's text of the composite: its characters are the places of its settings, so a
    // text of another length than the one it holds (its own, as the program makes it) is no
    // text of it. A composite that holds no text yet takes any.
    bool CheckFileValue(const std::string& text, bool internal, std::string& message) override;

    // The settings bound to characters of the text, in the order their fields were made
    // (each field adds and removes its member itself).
    const std::vector<TzAttribute*>& GetFieldMembers() const { return m_members; }

private:
    friend class TzAttributeField;
    void AddFieldMember(TzAttribute* member);
    void RemoveFieldMember(TzAttribute* member);

    std::vector<TzAttribute*> m_members;
};
