#include "app/shell/TzAppMenus.h"
#include "app/shell/TzAppStrings.h"
#include "framework/model/TzStringTable.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace tz_app_strings_test {
namespace {

TEST(TzAppStrings, EnglishUnlessTheLanguageLibraryHasTheText)
{
    EXPECT_EQ(TzAppStrings::Format(45534, 7), "Communications have been lost with node 7");
    EXPECT_EQ(TzAppStrings::Load(1), "");

    static const TzResourceString kTable[] = {{45534, "节点 %d 通信中断"}, {45524, nullptr}};
    TzStringTable::SetModuleTable(kTable, 2);
    EXPECT_EQ(TzAppStrings::Format(45534, 12), "节点 12 通信中断");
    EXPECT_EQ(TzAppStrings::Load(45524), "Communications have been lost with the drive, Retry?");
    // A text with no number field is left as it is.
    EXPECT_EQ(TzAppStrings::Format(45524, 3), "Communications have been lost with the drive, Retry?");
    TzStringTable::SetModuleTable(nullptr, 0);
}

// The pop-up titles are ids of the program's own, handed out by hand: two titles on one id
// would show one of them in the other's place.
TEST(TzAppStrings, EachPopupTitleHasItsOwnIdAndText)
{
    const std::pair<int, const char*> titles[] = {
        {TzAppMenus::kTitleOnLine, "On-Line"},      {TzAppMenus::kTitleOffLineDB, "OffLineDB"},
        {TzAppMenus::kTitleDrive, "Drive"},         {TzAppMenus::kTitleCommands, "Commands"},
        {TzAppMenus::kTitleFenn, "Fenn"},           {TzAppMenus::kTitleDeviceNet, "DeviceNet"},
        {TzAppMenus::kTitleLumeq, "Lumeq"},         {TzAppMenus::kTitleDeviceNetGalt, "Device Net"},
        {TzAppMenus::kTitleGroup, "Group"},
    };
    std::set<int> ids;
    for (const auto& [id, text] : titles) {
        EXPECT_TRUE(ids.insert(id).second) << text;
        EXPECT_EQ(TzAppStrings::Load(id), text);
    }
}

}  // namespace
}  // namespace tz_app_strings_test
