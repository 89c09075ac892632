#pragma once
// What a simulated EtherCAT drive holds in its object dictionary: every entry of the
// family's dictionary pages reads 0 (an empty text for a text entry), as a freshly reset
// drive answers its reads.

#include "app/online/TzDriveDataClass.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/TzPdoFamily.h"
#include "platform/CText.h"
#include "tests/support/SimDrive.h"

namespace tztest {

inline void SetDictionaryValues(SimAsciiDrive& drive, const TzPdoFamily& family)
{
    for (const TzDictionaryRange& range : family.ranges) {
        for (const TzDictionaryEntry& entry : range.entries) {
            const int id = TzDictionaryPage::EntryId(entry);
            const int dataClass = (id >> 16) & 0xFFFF;
            const TzDriveDataClass* row = TzDriveDataClass::Find(dataClass);
            if (id == -1 || !row)
                continue;
            const std::string index = platform::FormatC("%06X", entry.index);
            const std::size_t digits = row->numericEntry ? static_cast<std::size_t>(row->bits / 4) : 0;
            const std::string value(digits, '0');
            drive.SetValue(platform::FormatC("PDR%s%02X%02X", index.c_str(), row->Subindex(dataClass), row->bits),
                           index + value);
        }
    }
}

} // namespace tztest
