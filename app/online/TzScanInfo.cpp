/*
 * Keeps a scan flag and a node range for each drive family, starting from a fixed table and
 * overlaid by the user's settings. The constructor copies the table's defaults, Read replaces
 * those the settings hold, and Write stores all of them. Both build the value names from the same
 * table row, so what one writes the other finds. The row index ties the table, the entries and the
 * Family enum together.
 */
#include "app/online/TzScanInfo.h"

#include "platform/Settings.h"

#include <algorithm>

const std::array<TzScanInfo::Row, TzScanInfo::kFamilyCount>& TzScanInfo::Rows()
{
    // The rows must stand in the order of the Family enum, because operator[] indexes the entries
    // by it: VexaNV is 5, and row 5 carries scan type 17.
    static const std::array<Row, kFamilyCount> rows = {{
        {"VexaA", 7, 1, 1, 1},
        {"VexaN", 8, 1, 1, 1},
        {"VexaT", 9, 1, 1, 1},
        {"VexaAB", 10, 1, 1, 1},
        {"VexaNB", 11, 1, 1, 1},
        {"VexaNV", 17, 1, 1, 1},
        {"Quen", 13, 1, 1, 3},
        {"Ostrel", 16, 1, 1, 3},
        {"VexaAD", 14, 1, 1, 1},
        {"VexaND", 15, 1, 1, 1},
        {"Brenn", 4, 0, 1, 10},
        {"Pramo", 5, 0, 1, 10},
        {"Travex", 12, 1, 1, 1},
    }};
    return rows;
}

TzScanInfo::TzScanInfo()
{
    for (std::size_t i = 0; i < kFamilyCount; ++i) {
        const Row& row = Rows()[i];
        m_entries[i] = {row.defaultFlag, row.defaultFrom, row.defaultTo};
    }
}

std::string TzScanInfo::FlagName(std::size_t index)
{
    return std::string("Scan") + Rows().at(index).word;
}

std::string TzScanInfo::FromName(std::size_t index)
{
    return std::string(Rows().at(index).word) + "NodeFrom";
}

std::string TzScanInfo::ToName(std::size_t index)
{
    return std::string(Rows().at(index).word) + "NodeTo";
}

int TzScanInfo::ClampNode(int node)
{
    return std::clamp(node, kLowestNode, kHighestNode);
}

void TzScanInfo::Read()
{
    const platform::Settings user(platform::Settings::Scope::User);
    for (std::size_t i = 0; i < kFamilyCount; ++i) {
        Entry& entry = m_entries[i];
        entry.scan = user.GetInt(kSection, FlagName(i), entry.scan);
        // Each end is clamped alone and the order is not mended: 300 to 20 becomes 255 to 20,
        // which IsUsable then refuses.
        entry.from = ClampNode(user.GetInt(kSection, FromName(i), entry.from));
        entry.to = ClampNode(user.GetInt(kSection, ToName(i), entry.to));
    }
}

void TzScanInfo::Write() const
{
    platform::Settings user(platform::Settings::Scope::User);
    for (std::size_t i = 0; i < kFamilyCount; ++i) {
        const Entry& entry = m_entries[i];
        user.SetInt(kSection, FlagName(i), entry.scan);
        user.SetInt(kSection, FromName(i), entry.from);
        user.SetInt(kSection, ToName(i), entry.to);
    }
    user.Sync();
}
