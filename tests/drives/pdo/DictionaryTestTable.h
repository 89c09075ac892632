#pragma once
// A dictionary range of a few rows of the communication objects (0x1000) for the tests of
// the page engine: plain objects, records, a text, hexadecimal entries with and without a
// default, and a 16-bit "BOOL" at subindex 0x20; with a family and a folder that hold it.

#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/VexaNBPDOCommand.h"
#include "drives/pdo/VexaNBPDOMap0.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

namespace tztest {

// clang-format off
inline constexpr TzDictionaryEntry kCommunicationRows[] = {
    {.index = 0x1000, .subindex = -1, .name = "Device Type", .type = "UDINT", .access = "ro"},
    {.index = 0x1001, .subindex = -1, .name = "Error Register", .type = "USINT", .access = "ro"},
    {.index = 0x1008, .subindex = -1, .name = "Device Name", .type = "STRING160", .access = "ro"},
    {.index = 0x1018, .subindex = 0x00, .name = "Identify", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x1018, .subindex = 0x01, .name = "Vendor ID", .type = "UDINT", .access = "ro"},
    {.index = 0x1018, .subindex = 0x02, .name = "Product Code", .type = "UDINT", .access = "ro", .hex = true},
    {.index = 0x1018, .subindex = 0x03, .name = "Revision", .type = "UDINT", .access = "ro"},
    {.index = 0x1018, .subindex = 0x04, .name = "Serial Number", .type = "UDINT", .access = "ro", .hex = true},
    {.index = 0x10F0, .subindex = 0x00, .name = "Backup Parameter Handling", .type = "USINT", .access = "ro",
     .value = "2"},
    {.index = 0x10F0, .subindex = 0x01, .name = "Backup Parameter Checksum", .type = "UDINT", .access = "ro",
     .hex = true, .value = "0xffffffff"},
    {.index = 0x10F0, .subindex = 0x02, .name = "Backup Parameter Changed", .type = "USINT", .access = "rw",
     .value = "1"},
    {.index = 0x1C32, .subindex = 0x00, .name = "Sync Manager 2 Synchronization", .type = "USINT", .access = "ro",
     .value = "32"},
    {.index = 0x1C32, .subindex = 0x20, .name = "Sync Error", .type = "BOOL", .access = "ro", .bits = 16},
};
// clang-format on

inline const TzDictionaryRange& CommunicationRange()
{
    static const TzDictionaryRange range{-817, "0x1000", TzDictionaryMask::Every, kCommunicationRows, "Object 1",
                                         {4750, "%s - Object 1", 19861, 1736, 1780}};
    return range;
}

// The VexaNB family with the few rows as its one range.
inline const TzPdoFamily& CommunicationFamily()
{
    static const TzPdoFamily family = [] {
        TzPdoFamily f = VexaNBPdo();
        f.ranges = std::span<const TzDictionaryRange>(&CommunicationRange(), 1);
        return f;
    }();
    return family;
}

struct CommunicationPage : TzDictionaryPage {
    CommunicationPage() : TzDictionaryPage(CommunicationRange()) {}
};

struct CommunicationFolder : TzPdoFolder {
    CommunicationFolder() : TzPdoFolder(CommunicationFamily())
    {
        Make<VexaNBPDOMap0, VexaNBPDOCommand, CommunicationPage>();
    }
};

} // namespace tztest
