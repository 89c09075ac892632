/*
 * Keeps a page's selected option in step with the value of a variable element. Refresh asks the
 * option list which index matches the element and selects it, while SetValue and Save have the
 * list write the option's value. The list must be a TzVarOptions: without one, selecting fails, as
 * do refreshing and saving once their validity checks pass. Storage errors are handled here in
 * Refresh and SetValue, but Save lets them through to its caller.
 */
#include "drives/programs/TzVarValueIndexSelection.h"

#include "drives/programs/TzVarOptions.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "platform/MessageBox.h"

namespace {
constexpr int kYes = 6;
}

TzVarOptions* TzVarValueIndexSelection::Options() const
{
    return dynamic_cast<TzVarOptions*>(GetOptions());
}

bool TzVarValueIndexSelection::OffLine() const
{
    return GetDevice() && GetDevice()->IsOffLine();
}

std::string TzVarValueIndexSelection::Named(const std::string& message) const
{
    return GetName().empty() ? message : GetName() + ": " + message;
}

// Off line both access rights are required, for reading as well as for writing; on line the right
// for the direction in question is enough.
bool TzVarValueIndexSelection::IsReadValid()
{
    return GetDevice() && GetObject() && IsReadable() && (!OffLine() || IsWritable());
}

bool TzVarValueIndexSelection::IsWriteValid()
{
    return GetDevice() && GetObject() && IsWritable() && (!OffLine() || IsReadable());
}

bool TzVarValueIndexSelection::Exists()
{
    if (!OffLine())
        return IsSupported();
    TzVarOptions* options = Options();
    if (!options)
        return false;
    try {
        // Finding no matching option still counts as existing, because the result is ignored and
        // only a TzError gives false.
        int index = GetValue();
        options->ReadValue(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), index);
    } catch (const TzError&) {
        return false;
    }
    return true;
}

bool TzVarValueIndexSelection::Refresh(bool force)
{
    if (!IsReadValid())
        return true;
    TzVarOptions* options = Options();
    if (!options)
        return false;
    int index = GetValue();
    try {
        if (!options->ReadValue(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), index))
            return false;
    } catch (const TzError& error) {
        const std::string text = Named(error.GetMessage());
        // Off line a failed read is answered by writing the current selection out; on line the
        // user decides. Declining marks the choice unreadable.
        if (OffLine()) {
            TzMsgBox().Show(text);
            Save();
            return true;
        }
        if (TzMsgBox().Show(text + "\nDo you want to save this parameter?", platform::MsgType::kYesNo) == kYes) {
            Save();
            return true;
        }
        SetReadable(false);
        return false;
    }
    if (index != GetValue() || force) {
        SelectIndex(index);
        Redisplay();
    }
    return true;
}

bool TzVarValueIndexSelection::Save()
{
    if (!IsWriteValid())
        return true;
    TzVarOptions* options = Options();
    return options && options->WriteValue(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), GetValue());
}

bool TzVarValueIndexSelection::SetValue(int index, TzValueOrigin)
{
    TzVarOptions* options = Options();
    const bool changed = index != GetValue();
    if (!options || !options->IsValid(index))
        return false;
    if (IsWriteValid()) {
        int chosen = index;
        try {
            if (!options->IsSupported(index)) {
                const std::string requested = options->GetAsString(index);
                // TzVarOptions offers no backup, so with such a list an unsupported option ends
                // here: the selection stays and the call still returns true.
                if (!options->UseBackup(chosen)) {
                    TzMsgBox().Show("Option " + requested + " for Attribute " + GetName() +
                                    " not supported by this firmware. Value will be left as " + GetAsString() + ".");
                    return true;
                }
                TzMsgBox().Show("Option " + requested + " for Attribute " + GetName() +
                                " not supported by this firmware. Using option " + options->GetAsString(chosen) +
                                " instead.");
            }
            if (!options->WriteValue(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), chosen))
                return false;
            SelectIndex(chosen);
        } catch (const TzError& error) {
            TzMsgBox().Show(Named(error.GetMessage()));
            // After a failed write the element is read back, so that the selection follows what is
            // stored. The current selection is the starting value and remains if the read does not
            // supply another.
            int stored = GetValue();
            try {
                options->ReadValue(GetStorage(), OwnerClass(), OwnerInstance(), GetAttribute(), stored);
            } catch (const TzError& readError) {
                TzMsgBox().Show(Named(readError.GetMessage()));
            }
            SelectIndex(stored);
            Redisplay();
            return false;
        }
    } else {
        // Without write access only the selection changes, and its text becomes the default if
        // none is set.
        SelectIndex(index);
        if (GetDefaultValue().empty())
            SetDefaultValue(GetAsString());
    }
    if (changed)
        Redisplay();
    return true;
}
