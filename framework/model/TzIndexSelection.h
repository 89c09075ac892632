#pragma once
// A choice parameter: the value is the index of the chosen option of an option list, the
// storage holds that option's value. Options the drive's firmware does not offer are
// replaced by their backup, or refused with a message.

#include "framework/model/TzAttribute.h"

#include <cstdint>
#include <optional>

class TzOptions;

class TZTOOLS_API TzIndexSelection : public TzAttribute {
public:
    explicit TzIndexSelection(TzDevice*& device);
    // Sends reason 3, then deletes the option list.
    ~TzIndexSelection() override;

    // Takes and owns the list, lets it append its invalid entry and selects option 0.
    void SetOptions(TzOptions* options);
    TzOptions* GetOptions() const { return m_pOptions; }

    int GetValue() const { return m_index; }
    std::uint32_t GetInternalAsUINT() override { return static_cast<std::uint32_t>(m_index); }
    bool IsValid() const { return m_index != -1; }
    // The option index of the shown text, -1 when none.
    int GetOptionsIndex();
    // Selects the index through the value-setting protocol; an index the list does not
    // have selects nothing (-1) and gives false.
    virtual bool SetValue(int index, TzValueOrigin origin);
    // Selects the invalid entry (the last option of the list).
    void SetInvalid();
    // Whether the choice is one of its list's options (neither none nor the invalid entry).
    bool HoldsOption() const;
    // The stored value that no option has, when the last read found one (the choice then
    // shows the option it showed before) or a copy gave one; empty otherwise. A list of
    // whole-number values only.
    const std::optional<std::int64_t>& GetUnlisted() const { return m_unlisted; }
    // Between choices of one kind: the source gives the value it holds, whatever list
    // either shows (a page's list replaced at its attach, options by firmware): this
    // choice's option of that value, else the value as it is, written so (held until the
    // save when this choice has no storage yet). A source that holds no option of its list
    // gives nothing, and nothing is written. False for a list of stored texts: a source
    // holding one of its options goes over by its option's text.
    bool TakeOwnValueOf(TzAttribute& source) override;
    // The value as it is held, however this choice's list names it: its option of that
    // value, else the value itself, written so (held until the save when this choice has no
    // storage yet). False, taking nothing, for a choice without a list or one held in a
    // composite's characters.
    bool TakeHeld(std::int64_t value);

    // "Unexpected Value" without a choice, else the option's text.
    std::string GetAsString() override;
    using TzAttribute::SetAsString;
    std::string GetInternalAsString() override;
    bool SetInternalAsString(const std::string& text) override;
    // A file's value names an option of the list: its index stored, its text shown. The
    // setters leave the choice alone, or select none, for any other.
    bool CheckFileValue(const std::string& text, bool internal, std::string& message) override;
    // Selector 2: the index in hexadecimal (how composite fields hand it over).
    bool SetInternalAsFormattedString(const std::string& text, int selector) override;
    bool Exists() override;
    bool Refresh(bool force) override;
    // A storage error is not caught here: it reaches the caller. A value that no option has
    // is saved as it is held.
    bool Save() override;

protected:
    // The first option with exactly that text; false without a change when none has it.
    bool SetGivenAsString(const std::string& text) override;
    bool AlwaysAskAccess() const override { return true; }
    // Selects the index as it is, without writing or telling anyone.
    void SelectIndex(int index) { m_index = index; }

private:
    bool WriteOption(int index);
    // After a failed write: the warning, then the stored choice read back.
    void WriteFailed(const TzError& error, int& index);

    int m_index = -1;
    TzOptions* m_pOptions = nullptr;
    std::optional<std::int64_t> m_unlisted;
};
