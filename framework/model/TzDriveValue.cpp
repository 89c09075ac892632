#include "framework/model/TzDriveValue.h"

#include "framework/model/TzAttribute.h"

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
