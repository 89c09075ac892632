// The channel rows in a grid: the signal's name or "Unassigned", the set-up's answer, the
// Vexa row's check box, colours and locks, Backup and Revert.

#include "app/shell/TzModalDialog.h"
#include "drives/scope/TzKestChannelRow.h"
#include "drives/scope/VexaChannelRows.h"
#include "drives/scope/VexaNChannelRow.h"
#include "drives/scope/VexaTChannelRow.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/views/TzChannelSetup.h"
#include "tests/framework/views/GridFixture.h"

#include <QDialog>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

namespace vexa_channel_row_test {
namespace {

// Offers three signals with the codes 1 to 3 and answers the set-up dialog according to pick. The
// dialog driver is global, so the one found at the start is kept and put back at the end.
class ChannelRows : public tztest::GridFixture {
protected:
    ChannelRows()
    {
        const char* names[] = {"Position Feedback", "Velocity Feedback", "Current Command"};
        for (std::uint32_t code = 0; code < 3; ++code) {
            options.emplace_back(code + 1, nullptr, nullptr, true, false);
            options.back().SetName(names[code]);
        }
        // The list is given pointers into the vector, so it is filled only once the vector is
        // complete: a later emplace_back could move the options and leave the pointers dangling.
        for (TzChannelOption& option : options)
            list.AddOption(&option);
        previous = TzModalDialog::SetDriver([this](QDialog& dialog) {
            auto* setup = dynamic_cast<TzChannelSetup*>(&dialog);
            // Counted before the dialog is looked at, so cancelled set-ups and other modal dialogs
            // count too.
            ++setups;
            if (!setup || pick < 0)
                return static_cast<int>(QDialog::Rejected);
            // Codes start at 1 and indexes at 0: pick 3 ticks options[2], "Current Command".
            if (pick > 0)
                setup->FindItem(&options[static_cast<std::size_t>(pick - 1)])->setCheckState(0, Qt::Checked);
            setup->accept();
            return static_cast<int>(QDialog::Accepted);
        });
    }
    // Runs before the members are destroyed, so the driver that captured this is gone by the time
    // pick and options are.
    ~ChannelRows() override { TzModalDialog::SetDriver(previous); }

    std::vector<TzChannelOption> options;
    TzChannelOptionList list;
    TzModalDialog::Driver previous;
    int setups = 0;
    int pick = 0; // the option's code to tick; 0 none; -1 cancel
};

TEST_F(ChannelRows, ACheckBoxSwitchesTheChannelAndTheValueCellFollows)
{
    auto* signal = Long("Input Signal", 10, 2, "2");
    auto* trigger = Long("Trigger Signal", 11, 1, "1");
    // The last argument decides on the check box: true gives this row one, false leaves the
    // trigger row without.
    auto* row = Add(new VexaNChannelRow(signal, &list, nullptr, true));
    Add(new VexaNChannelRow(trigger, &list, nullptr, false));
    grid->UpdateRows();
    grid->RowAt(1)->Refresh(false);
    EXPECT_EQ(Value(1), "Velocity Feedback");
    EXPECT_EQ(grid->GetPictureId(1, 0), 19854);
    EXPECT_EQ(Interior(1), TzAttributeRow::kWhite);

    // Switching off must show in three places: the picture, the lock on column 4 and the grey text
    // in column 7. The second click has to undo all three.
    grid->ClickCell(1, 0);
    EXPECT_FALSE(signal->GetEnabled());
    EXPECT_EQ(grid->GetPictureId(1, 0), 19853);
    EXPECT_TRUE(grid->GetStyleRowCol(1, 4).GetReadOnly());
    EXPECT_EQ(grid->GetStyleRowCol(1, 7).GetTextColor(), TzAttributeRow::GrayText());
    // Calls the handler directly, so it is the row itself that must turn the request down while
    // its channel is off.
    row->OnClickedButton(TzAttributeRow::kValueCol);
    EXPECT_EQ(setups, 0) << "a channel that is off opens no set-up";

    grid->ClickCell(1, 0);
    EXPECT_TRUE(signal->GetEnabled());
    EXPECT_EQ(grid->GetPictureId(1, 0), 19854);
    EXPECT_FALSE(grid->GetStyleRowCol(1, 4).GetReadOnly());
    EXPECT_EQ(grid->GetStyleRowCol(1, 7).GetTextColor(), TzAttributeRow::WindowText());

    // The trigger row has no box; its first cell toggles nothing.
    grid->ClickCell(2, 0);
    EXPECT_TRUE(trigger->GetEnabled());
    EXPECT_NE(grid->GetPictureId(2, 0), 19853);
}

TEST_F(ChannelRows, ANonDefaultOrUnknownSignalShowsOnYellow)
{
    auto* signal = Long("Input Signal", 10, 2, "2");
    // No option has code 9, so the row has no name to show and turns yellow, even though the last
    // argument holds the same 9.
    auto* unknown = Long("Input Signal 2", 12, 9, "9");
    Add(new VexaNChannelRow(signal, &list, nullptr, true));
    Add(new VexaNChannelRow(unknown, &list, nullptr, true));
    grid->UpdateRows();
    EXPECT_EQ(Value(2), "Unassigned");
    EXPECT_EQ(Interior(2), TzAttributeRow::kYellow);

    // The driver reads pick when the dialog opens, so setting it just before the click is enough.
    // The signal goes from 2 to 3, a known name but no longer the white state.
    pick = 3;
    grid->RowAt(1)->OnClickedButton(TzAttributeRow::kValueCol);
    EXPECT_EQ(signal->GetInternalAsUINT(), 3u);
    EXPECT_EQ(Value(1), "Current Command");
    EXPECT_EQ(Interior(1), TzAttributeRow::kYellow);
}

TEST_F(ChannelRows, OkWithoutAChoiceClearsOnlyTheBaseRow)
{
    struct Case {
        const char* name;
        bool vexa;
        int pick;
        std::uint32_t code;
    };
    // Each signal starts at 9, a code the list does not hold. OK with nothing ticked writes 0 in
    // the base row but keeps 9 in the Vexa row, cancel keeps 9, and a ticked signal is stored in
    // the Vexa row as usual.
    const Case cases[] = {
        {"base row, nothing ticked", false, 0, 0},
        {"Vexa row, nothing ticked", true, 0, 9},
        {"base row, cancelled", false, -1, 9},
        {"Vexa row, a signal ticked", true, 1, 1},
    };
    int id = 20;
    for (const Case& c : cases) {
        auto* signal = Long(c.name, id++, 9);
        TzKestChannelRow* row = c.vexa ? static_cast<TzKestChannelRow*>(new VexaTChannelRow(signal, &list, nullptr, true))
                                       : new TzKestChannelRow(signal, &list, nullptr);
        Add(row);
        grid->UpdateRows();
        pick = c.pick;
        row->OnClickedButton(TzAttributeRow::kValueCol);
        EXPECT_EQ(signal->GetInternalAsUINT(), c.code) << c.name;
        // The row accepts text that names no signal, whatever the dialog's outcome was.
        EXPECT_TRUE(row->Validate("anything")) << c.name;
    }
}

TEST_F(ChannelRows, RevertAfterBackupRestoresTheSignalShownThen)
{
    auto* signal = Long("Input Signal", 10, 2);
    auto* row = Add(new TzKestChannelRow(signal, &list, nullptr));
    grid->UpdateRows();
    // Must come before the change: it records code 2, which Revert brings back after the set-up
    // has stored 3.
    row->Backup();
    pick = 3;
    row->OnClickedButton(TzAttributeRow::kValueCol);
    EXPECT_EQ(Value(1), "Current Command");
    row->Revert();
    EXPECT_EQ(signal->GetInternalAsUINT(), 2u);
    // The cell has to follow as well, without another UpdateRows from the test.
    EXPECT_EQ(Value(1), "Velocity Feedback");
}

TEST(VexaChannelRows, EachFamilyGetsItsOwnRowClass)
{
    struct Case {
        const char* family;
        bool (*is)(TzKestChannelRow*);
    };
    const Case cases[] = {
        {"VexaN", [](TzKestChannelRow* r) { return dynamic_cast<VexaNChannelRow*>(r) != nullptr; }},
        {"VexaT", [](TzKestChannelRow* r) { return dynamic_cast<VexaTChannelRow*>(r) != nullptr; }},
        {"Unknown", [](TzKestChannelRow* r) {
             // A VexaN row is also a VexaABChannelRow, so the first cast alone would accept it.
             // The second makes sure that an unknown family does not end up as VexaN.
             return dynamic_cast<VexaABChannelRow*>(r) != nullptr && dynamic_cast<VexaNChannelRow*>(r) == nullptr;
         }},
    };
    for (const Case& c : cases) {
        // These rows never enter a grid, so the test owns them. Signal and list are null, as only
        // the class and IsScopeView are looked at.
        std::unique_ptr<VexaABChannelRow> row(vexa_scope::MakeChannelRow(c.family, nullptr, nullptr, true));
        EXPECT_TRUE(c.is(row.get())) << c.family;
        EXPECT_TRUE(row->IsScopeView()) << c.family;
    }
}

}  // namespace
}  // namespace vexa_channel_row_test
