#pragma once
// Binds an attribute (the member) to a character range of a composite attribute. The
// member writes its value into the range through the field; every change of the
// composite's text is handed back to the member, except to the member that is writing.
// The composite's text is what the drive holds: a member changes its characters only when
// it is given a value they do not already stand for, never to a value that no option
// names, and a member that cannot show what its characters hold (a choice on its invalid
// entry, an on/off value over any digit but 0) leaves them as they are.

#include "framework/model/TzModelExport.h"
#include "framework/model/TzUpdate.h"
#include "platform/Observer.h"

#include <cstdint>
#include <string>

class TzAttribute;
class TzCompositeAttribute;
class TzLongOptions;
class TzStringOptions;

class TZTOOLS_API TzAttributeField : public platform::Observer {
public:
    // Observes the composite from now on. The member owns the field (TzAttribute::SetField).
    TzAttributeField(TzAttribute* member, TzCompositeAttribute* composite, int start, int length);
    TzAttributeField(const TzAttributeField&) = delete;
    TzAttributeField& operator=(const TzAttributeField&) = delete;
    ~TzAttributeField() override;

    // Answers no interface.
    virtual bool QueryGuid(const TzGuid& id, void** out);

    // The option list that turns the field's text into an option index (not owned).
    void SetLongOptions(TzLongOptions* options) { m_pLongOptions = options; }
    void SetStringOptions(TzStringOptions* options) { m_pStringOptions = options; }
    // The texts an on/off member stores in the field (of the field's length).
    void SetTrueString(const std::string& text) { m_trueText = text; }
    void SetFalseString(const std::string& text) { m_falseText = text; }

    // The largest whole number the field's hexadecimal digits hold (any number where an
    // on/off member gives its true text for every number but 0).
    double Highest() const;

    int GetFieldStartPos() const { return m_start; }
    int GetFieldLength() const { return m_length; }
    // The composite's attribute id (-1 without a composite).
    int GetFieldAttribute() const;
    TzCompositeAttribute* GetComposite() const { return m_pComposite; }

    bool Exists() const;
    bool Refresh(bool force);

    // Writing from the member: true when there was nothing to do or the composite took
    // the new text. SetLongIndex of the list's invalid entry writes nothing and gives
    // false: no characters stand for it. Within a copy the composite's other characters
    // are the target's own: its text is read before the copy first gives it characters.
    bool SetLong(std::int32_t value);
    bool SetULong(std::uint32_t value);
    bool SetString(const std::string& text);
    bool SetLongIndex(int index);
    // An on/off member's value: SetLong of 1 or 0, except that characters standing for the
    // value in another digit (on is any digit but 0) are left as they are.
    bool SetOnOff(bool value);

    // A member's save: as the setters where its value changes the characters, else the
    // composite's own text is saved as it is held (a save writes every composite, also
    // one that no list names but its fields).
    bool SaveLong(std::int32_t value);
    bool SaveULong(std::uint32_t value);
    bool SaveLongIndex(int index);
    bool SaveOnOff(bool value);
    // Saves the composite's text as it is held.
    bool SaveComposite();

    // Reading: the field's characters as one hexadecimal number; false unless exactly
    // one number is read.
    bool GetLong(std::int32_t& value) const;
    bool GetULong(std::uint32_t& value) const;
    std::string GetString() const;
    // The option index of the field's text; false when no option matches.
    bool GetIndex(int& index) const;

    // Whether the two fields are the same characters of the same parameter (of two drives
    // of one kind): one attribute id, start and length.
    bool SameRangeAs(const TzAttributeField& other) const;

    // Hands the composite's text as it stands to the member (an option list changed under
    // it, say); nothing is written.
    void UpdateMember();

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    // The value as upper-case hexadecimal, zero-padded to the field's length.
    std::string HexText(std::uint32_t value) const;
    // The characters the option gives; empty for the invalid entry or an index outside
    // the list.
    std::string IndexText(int index) const;
    // The characters the on/off value gives.
    std::string OnOffText(bool value) const;
    // The characters a whole number gives: its digits, or, where a true text is set, the
    // true text for any number but 0.
    std::string LongText(std::int32_t value) const;
    // Whether the characters stand for the on/off value, read as the member reads them.
    bool HoldsOnOff(bool value) const;
    // A save: writes the text unless the characters already hold it, else saves the
    // composite's text as it is.
    bool SaveChanged(const std::string& text, bool busy);
    // Within a copy, before the first characters it gives the composite: the target's text
    // is read (TzCopyScope::FirstPartOf).
    void ReadBeforePart();
    // Writes the text into the composite with the busy flag set, so that the change does
    // not come back to the member that wrote it.
    bool WriteBusy(const std::string& text);
    // False for a text of another length than the field's: a value is never cut to fit.
    bool Write(const std::string& text);

    std::uint8_t m_start;
    std::uint8_t m_length;
    TzAttribute* m_pMember;
    TzCompositeAttribute* m_pComposite;
    bool m_bBusy = false;
    TzLongOptions* m_pLongOptions = nullptr;
    TzStringOptions* m_pStringOptions = nullptr;
    std::string m_trueText;
    std::string m_falseText;
};
