#include "framework/model/TzDriveValue.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringTable.h"
#include "platform/MessageBox.h"

#include <string>

bool TzReadDriveValue(TzAttribute& value)
{
    // One that is not read (made unreadable, or a value the file does not hold) keeps what
    // the page holds: no value of the storage.
    if (!value.IsReadValid())
        return false;
    // A value without an id of its own (a composite's field) holds what the attributes of its
    // refresh list read: each of them must be read.
    if (value.GetAttribute() == -1 && !value.GetRefreshAttributes().empty()) {
        for (TzAttribute* source : value.GetRefreshAttributes())
            if (!TzReadDriveValue(*source))
                return false;
        return true;
    }
    return value.Refresh(false);
}

bool TzReadDriveValues(const std::vector<TzAttribute*>& values)
{
    for (TzAttribute* value : values)
        if (value && !TzReadDriveValue(*value))
            return false;
    return true;
}

bool TzReadDriveValuesOrSay(const std::vector<TzAttribute*>& values)
{
    for (TzAttribute* value : values) {
        if (!value || TzReadDriveValue(*value))
            continue;
        std::string text = TzStringTable::Load(kDriveValueUnreadText);
        if (text.empty())
            text = "\"%s\" could not be read from the drive: nothing was sent to the drive.";
        if (const std::size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, value->GetName());
        TzMsgBox().Show(text, platform::MsgType::kIconWarning);
        return false;
    }
    return true;
}
