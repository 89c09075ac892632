/*
 * Keeps a choice as an index into an owned option list and translates between that index, the
 * option's text and the stored value. Setters end in SetValue, which checks the index, passes it
 * to a composite field if there is one, and then writes it or holds it for Save. A stored value
 * that matches no option is kept in m_unlisted beside the index, so that copying or saving does
 * not replace it with the option on display. Observers hear of changes through Redisplay and the
 * ValueWritten message.
 */
#include "framework/model/TzIndexSelection.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzOptions.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <typeinfo>

TzIndexSelection::TzIndexSelection(TzDevice*& device) : TzAttribute(device) {}

TzIndexSelection::~TzIndexSelection()
{
    // Sent while the list still exists, so an observer that asks for the shown text during this
    // message can still be answered.
    UpdateAllObservers(TzUpdate::Destroying);
    delete m_pOptions;
}

void TzIndexSelection::SetOptions(TzOptions* options)
{
    // Setting the same list again must stop here, or the delete below would destroy the list about
    // to be kept.
    if (options == m_pOptions)
        return;
    delete m_pOptions;
    m_pOptions = options;
    if (!m_pOptions)
        return;
    m_pOptions->AddInvalid();
    // Chosen directly: the default choice that follows is what becomes the default text.
    if (!m_pOptions->GetStrings().empty())
        m_index = 0;
}

// Looks the index up by the shown text, so it can differ from m_index when two options have the
// same text.
int TzIndexSelection::GetOptionsIndex()
{
    int index = -1;
    if (!m_pOptions || !m_pOptions->GetIndex(GetAsString(), index))
        return -1;
    return index;
}

std::string TzIndexSelection::GetAsString()
{
    if (m_index == -1)
        return TzOptions::kInvalidText;
    return m_pOptions ? m_pOptions->GetAsString(m_index) : "?Invalid?";
}

bool TzIndexSelection::SetGivenAsString(const std::string& text)
{
    int index = -1;
    return m_pOptions && m_pOptions->GetIndex(text, index) && SetValue(index, TzValueOrigin::Given);
}

std::string TzIndexSelection::GetInternalAsString()
{
    // In this mode the text carries the value behind the choice instead of its index: the field's
    // number, or the data of a whole-number option. With option 1 holding 20, it gives "20" here
    // and "1" otherwise. Lists of another kind fall through to the index.
    if (GetDulanOhtMode()) {
        if (TzAttributeField* field = GetField()) {
            std::uint32_t value = 0;
            field->GetULong(value);
            return platform::FormatC("%u", value);
        }
        auto* values = dynamic_cast<TzLongOptions*>(m_pOptions);
        if (values && values->IsValid(m_index))
            return platform::FormatC("%d", values->GetData(m_index));
    }
    return platform::FormatC("%d", m_index);
}

bool TzIndexSelection::SetInternalAsString(const std::string& text)
{
    int index = 0;
    // A text without a number leaves the choice alone.
    return platform::ScanC(text, "%d", &index) == 1 && SetValue(index, TzValueOrigin::Held);
}

bool TzIndexSelection::CheckFileValue(const std::string& text, bool internal, std::string& message)
{
    int index = -1;
    // An internal text must be an index inside the list, a shown text must name an option. The
    // choice itself is not changed.
    const bool read = m_pOptions && (internal ? platform::ScanC(text, "%d", &index) == 1 && m_pOptions->IsValid(index)
                                              : m_pOptions->GetIndex(text, index));
    if (!read)
        message = "Invalid Entry";
    return read;
}

bool TzIndexSelection::SetInternalAsFormattedString(const std::string& text, int selector)
{
    if (selector != 2)
        return SetInternalAsString(text);
    // The same text means different options by selector: "10" is index 16 here and index 10
    // through SetInternalAsString.
    unsigned index = 0;
    return platform::ScanC(text, "%X", &index) == 1 && SetValue(static_cast<int>(index), TzValueOrigin::Held);
}

bool TzIndexSelection::WriteOption(int index)
{
    return m_pOptions->WriteValue(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), index);
}

// The caller puts the old choice into index beforehand. If reading back throws too, the second
// error is only reported and the caller goes on with what index holds.
void TzIndexSelection::WriteFailed(const TzError& error, int& index)
{
    SendCommWarnHistory(ErrorText(error));
    try {
        m_pOptions->ReadValue(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), index);
    } catch (const TzError& readError) {
        SendCommWarnHistory(ErrorText(readError));
    }
}

bool TzIndexSelection::SetValue(int index, TzValueOrigin)
{
    // Compared before anything is assigned, because the field call below can already move m_index.
    const bool changed = index != m_index;
    if (!m_pOptions || !m_pOptions->IsValid(index)) {
        m_index = -1;
        return false;
    }
    if (TzAttributeField* field = GetField(); field && !field->SetLongIndex(index))
        return false;
    // A field's write came back through the composite and selected the option already
    // (and told the observers); this call tells them no second time.
    const bool shown = changed && GetField() && m_index == index;
    if (IsWriteValid() && GetAttribute() != -1) {
        if (!MayWriteStorage())
            return false;
        // Differs from index once a backup option steps in; from here on chosen is what gets
        // written and kept.
        int chosen = index;
        try {
            if (!m_pOptions->IsSupported(index)) {
                const std::string requested = m_pOptions->GetAsString(index);
                // Without a backup nothing is written and m_index stays, yet the call reports
                // success because the user has been told.
                if (!m_pOptions->UseBackup(chosen)) {
                    platform::ShowMessageBox(
                        platform::FormatC("Option %s for Attribute %s not supported by this firmware. Value will be left as %s.",
                                          requested.c_str(), GetName().c_str(), GetAsString().c_str()),
                        platform::MsgType::kOk);
                    return true;
                }
                platform::ShowMessageBox(
                    platform::FormatC("Option %s for Attribute %s not supported by this firmware. Using option %s instead.",
                                      requested.c_str(), GetName().c_str(), m_pOptions->GetAsString(chosen).c_str()),
                    platform::MsgType::kOk);
            }
            if (!WriteOption(chosen))
                return false;
        } catch (const TzError& error) {
            // Show what the storage holds now; when that cannot be told the old choice
            // stays, never the one that was not written.
            int stored = m_index;
            WriteFailed(error, stored);
            m_index = stored;
            Redisplay();
            return false;
        }
        // Must come before m_index changes, since GetAsString still gives the old option's text
        // here.
        SetPrevAsString(GetAsString());
        m_index = chosen;
        m_unlisted.reset();
        MarkWritten();
        UpdateAllObservers(TzUpdate::ValueWritten);
    } else {
        m_index = index;
        m_unlisted.reset();
        MarkHeld();
        if (GetDefaultValue().empty())
            UpdateDefaultValue();
    }
    // Measures the requested index, not the one chosen: when option 5 is requested, its backup is
    // 2 and 2 was already selected, the display is still refreshed and goes back to option 2.
    if (changed && !shown)
        Redisplay();
    return true;
}

void TzIndexSelection::SetInvalid()
{
    // SetOptions had the list append its invalid entry, so with three real options the count is 4
    // and the entry is index 3. It is only selected and shown, not written.
    if (!m_pOptions || m_pOptions->GetCount() == 0)
        return;
    // The invalid entry is the last option of the whole list, whatever the firmware offers.
    const int invalid = m_pOptions->GetCount() - 1;
    if (invalid == m_index)
        return;
    m_index = invalid;
    Redisplay();
}

bool TzIndexSelection::HoldsOption() const
{
    // The text test is needed because the invalid entry is itself a member of the list and can
    // have a valid index.
    return m_pOptions && m_pOptions->IsValid(m_index) && m_pOptions->GetAsString(m_index) != TzOptions::kInvalidText;
}

bool TzIndexSelection::TakeOwnValueOf(TzAttribute& source)
{
    auto* same = dynamic_cast<TzIndexSelection*>(&source);
    // Field-backed choices on either side are refused, as are differing types; the caller gets
    // false and nothing has changed.
    if (!same || typeid(*same) != typeid(*this) || !m_pOptions || GetField() || same->GetField())
        return false;
    std::int64_t value = 0;
    // The unlisted value comes first because m_index then still points to the option shown before,
    // which is not what the source holds.
    if (same->m_unlisted)
        value = *same->m_unlisted;
    else if (!same->HoldsOption())
        return true;
    else if (!same->m_pOptions->HeldAt(same->m_index, value))
        return false;
    TakeHeld(value);
    return true;
}

bool TzIndexSelection::TakeHeld(std::int64_t value)
{
    if (!m_pOptions || GetField())
        return false;
    // A list of this firmware that offers the value takes it as its option.
    if (int index = -1; m_pOptions->IndexOfHeld(value, index)) {
        // Goes through SetValue so that the firmware check, the write and the messages are the
        // same as for any other selection.
        SetValue(index, TzValueOrigin::Held);
        return true;
    }
    if (!IsWriteValid() || GetAttribute() == -1) {
        // The index keeps pointing to the previous option; Save later writes this value in place
        // of that option's.
        m_unlisted = value;
        MarkHeld();
        return true;
    }
    // A write refused (none allowed here, a value the list's size cannot hold, a storage
    // that failed) takes nothing.
    if (!MayWriteStorage())
        return false;
    try {
        if (!m_pOptions->WriteHeld(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), value))
            return false;
    } catch (const TzError& error) {
        SendCommWarnHistory(ErrorText(error));
        return false;
    }
    // m_index does not move on this path, so the text recorded as previous is also the one still
    // shown.
    SetPrevAsString(GetAsString());
    m_unlisted = value;
    MarkWritten();
    UpdateAllObservers(TzUpdate::ValueWritten);
    return true;
}

bool TzIndexSelection::Refresh(bool force)
{
    if (TzAttribute::Refresh(force))
        return true;
    if (!m_pOptions)
        return false;
    // Lives outside the reader because its false has two meanings: nothing could be read, or a
    // value was read that no option has. Only the second may mark the choice as read afterwards.
    bool unlisted = false;
    const bool refreshed = RefreshValue(m_index, force, [this, &unlisted](int& index) {
        std::optional<std::int64_t> held;
        // ReadHeld gives false for a list that cannot deliver a plain number; ReadValue then finds
        // the option its own way.
        if (!m_pOptions->ReadHeld(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), held))
            return m_pOptions->ReadValue(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), index);
        if (!held)
            return false;
        // A value that no option has keeps the choice shown before, and is kept as it is.
        if (!m_pOptions->IndexOfHeld(*held, index)) {
            // With options for 1 and 2 and a stored 7, the choice still shows its earlier option
            // while m_unlisted holds 7.
            m_unlisted = held;
            unlisted = true;
            return false;
        }
        m_unlisted.reset();
        return true;
    });
    // A value no option has was read all the same: the choice holds the drive's value.
    if (unlisted)
        MarkRead(true);
    return refreshed;
}

bool TzIndexSelection::Save()
{
    // A field-backed choice is saved by its field, before the storage checks that concern only a
    // parameter of its own.
    if (TzAttributeField* field = GetField())
        return field->SaveLongIndex(m_index);
    if (!IsWriteValid() || GetAttribute() == -1 || !m_pOptions)
        return true;
    if (!MayWriteStorage())
        return false;
    // The unlisted value has priority, otherwise saving would overwrite a stored 7 with the value
    // of the option shown. If the list does not take it, the selected option is written instead.
    if (m_unlisted && m_pOptions->WriteHeld(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), *m_unlisted)) {
        MarkWritten();
        return true;
    }
    if (!WriteOption(m_index))
        return false;
    MarkWritten();
    return true;
}

bool TzIndexSelection::Exists()
{
    // Reads into a scratch index, so the probe leaves the current choice as it is. Without a list
    // nothing is read.
    return ExistsBy([this] {
        int scratch = 0;
        if (m_pOptions)
            m_pOptions->ReadValue(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), scratch);
    });
}
