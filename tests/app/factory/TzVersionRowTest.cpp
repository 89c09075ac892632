// Firmware version rows: the packed value as dotted text in a read-only grey cell.
#include "app/factory/TzVersionRow.h"
#include "app/factory/TzVersionRowFenn.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzPropertiesGrid.h"

#include <gtest/gtest.h>

namespace tz_version_row_test {
namespace {

TEST(TzVersionRow, PackedValuesAsText)
{
    const struct {
        double value;
        const char* threeParts;
        const char* fenn;
    } cases[] = {
        {66051, "1.2.3", "258.03"},
        {0, "0.0.0", "0.00"},
        {523, "0.2.11", "2.11"},
        {773, "0.3.5", "3.05"},
        {66051.9, "1.2.3", "258.03"}, // truncated, not rounded
        {0x12345678, "52.86.120", "1193046.120"},
        {-1, "255.255.255", "16777215.255"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TzVersionRow::Format(c.value), c.threeParts) << c.value;
        EXPECT_EQ(TzVersionRowFenn::Format(c.value), c.fenn) << c.value;
    }
}

TEST(TzVersionRow, TheGreyValueCellFollowsTheValue)
{
    TzObject owner;
    TzLongAttribute version(owner.GetDevice(), 4);
    version.SetObject(&owner);
    version.Define(129);
    version.SetName("Firmware Version");
    version.SetValue(66051, TzValueOrigin::Given);
    TzLongAttribute fenn(owner.GetDevice(), 4);
    fenn.SetObject(&owner);
    fenn.SetName("Version");
    fenn.SetValue(773, TzValueOrigin::Given);

    TzPropertiesGrid grid;
    grid.GetRows().push_back(new TzVersionRow(&version, nullptr));
    grid.GetRows().push_back(new TzVersionRowFenn(&fenn, nullptr));
    grid.UpdateRows();
    const int col = TzAttributeRow::kValueCol;
    EXPECT_EQ(grid.GetValueRowCol(1, col), "1.2.3");
    EXPECT_EQ(grid.GetValueRowCol(2, col), "3.05");
    const TzCellStyle style = grid.GetStyleRowCol(1, col);
    EXPECT_EQ(style.GetControl(), TzControlKind::kStatic);
    EXPECT_EQ(style.GetInterior(), 0xC0C0C0u);

    version.SetValue(0x020A01, TzValueOrigin::Given);
    EXPECT_EQ(grid.GetValueRowCol(1, col), "2.10.1") << "a new value is shown at once";
    grid.GetRows()[0]->Refresh(true);
    EXPECT_EQ(grid.GetValueRowCol(1, col), "2.10.1");
}

}  // namespace
}  // namespace tz_version_row_test
