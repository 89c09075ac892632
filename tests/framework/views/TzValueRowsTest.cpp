/*
 * Checks the grid rows that show and edit attributes: choices, check lists, spins, progress,
 * lamps, files and motors, plus the motor selection dialog. A typical case stores a value, makes
 * an attribute over it, adds a row for it and calls UpdateRows. It then edits the value cell in
 * column 4 through the control the grid opens, and compares the attribute, the storage and the
 * displayed text. Refused writes are provoked by failWrites on the storage or throwText on an
 * attribute. Rows point at their attributes, so an attribute local to a test needs the grid to be
 * reset before it goes.
 */
#include "GridFixture.h"

#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/CDlgSelectMotor.h"
#include "framework/views/TzBoolEditRow.h"
#include "framework/views/TzBoolRow.h"
#include "framework/views/TzCheckListComboBox.h"
#include "framework/views/TzCheckListRow.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzFileSelectionRow.h"
#include "framework/views/TzMotorChoiceRow.h"
#include "framework/views/TzProgressRow.h"
#include "framework/views/TzSpinRow.h"
#include "framework/views/TzStringChoiceRow.h"
#include "framework/views/TzValSpinEdit.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>

namespace tz_value_rows_test {
namespace {

using tztest::GridFixture;
using Texts = std::vector<std::string>;

// Builds the attributes that several cases share. The fixture's attributes list owns them, and the
// tests get a plain pointer that stays valid because moving the unique_ptr does not move the
// object.
struct RowsFixture : GridFixture {
    // Off 0, On 1 (from firmware 0x30000), Auto 2.
    TzIndexSelection* Mode(int id = 130)
    {
        auto selection = std::make_unique<TzIndexSelection>(object.GetDevice());
        selection->SetObject(&object);
        selection->Define(id);
        selection->SetName("Mode");
        auto* list = new TzLongOptions(&object, 2);
        list->Add(0, "Off");
        list->Add(1, "On", 0x30000);
        list->Add(2, "Auto");
        selection->SetOptions(list);
        Store(id, std::int32_t{0});
        TzIndexSelection* raw = selection.get();
        attributes.push_back(std::move(selection));
        return raw;
    }
    // Entries none (0), Jog (0x4), Home (0x10), Stop (0x40).
    TzLongBitField* Inputs(int id = 140)
    {
        auto field = std::make_unique<TzLongBitField>(object.GetDevice(), 4, 4);
        field->SetObject(&object);
        field->Define(id);
        field->SetName("Input 1");
        field->Add(0, "None");
        field->Add(0x4, "Jog");
        field->Add(0x10, "Home");
        field->Add(0x40, "Stop");
        Store(id, std::int32_t{0});
        // Reads the zero just stored into the field, so the store has to come first.
        field->Refresh(true);
        TzLongBitField* raw = field.get();
        attributes.push_back(std::move(field));
        return raw;
    }
    // Picks the offered position in the open drop-down of the row's value cell.
    void Pick(int row, int position)
    {
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(grid->SetCurrentCell(row, 4));
        ASSERT_TRUE(grid->StartEditing());
        auto* combo = dynamic_cast<TzComboBox*>(grid->GetControl());
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(position);
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand.
        emit combo->activated(position);
    }
};

TEST_F(RowsFixture, ChoiceRowOffersNoUnexpectedValueAndWritesThePickedIndex)
{
    TzIndexSelection* mode = Mode();
    Add(new TzChoiceRow(mode, nullptr));
    grid->UpdateRows();
    EXPECT_EQ(TzComboBox::EntriesOf(grid->GetStyleRowCol(1, 4).GetChoiceList()), (Texts{"Off", "On", "Auto"}));
    EXPECT_EQ(grid->GetDisplayText(1, 4), "Off");

    const int before = storage.writes;
    // Off, at position 0, is already set. The write count is compared because the stored value
    // would look the same even if it were written again.
    Pick(1, 0);
    EXPECT_EQ(storage.writes, before) << "the current entry writes nothing";
    Pick(1, 2);
    EXPECT_EQ(mode->GetValue(), 2);
    EXPECT_EQ(Stored<std::int32_t>(130), 2);
    EXPECT_EQ(grid->GetDisplayText(1, 4), "Auto");
}

// A string choice writes an allowed text picked from its list, and nothing when the entry
// picked is the one set.
TEST_F(RowsFixture, StringChoiceRowWritesOnlyAnotherAllowedText)
{
    // The attribute is a number, while the row offers and writes texts: picking "20" has to come
    // back from the attribute as "20".
    auto* level = Long("Level", 150, 10);
    auto* row = Add(new TzStringChoiceRow(level, nullptr));
    row->SetOptions({"10", "20"});
    grid->UpdateRows();
    ASSERT_EQ(Value(1), "10");
    const int before = storage.writes;
    Pick(1, 0);
    EXPECT_EQ(storage.writes, before) << "the entry set writes nothing";
    Pick(1, 1);
    EXPECT_EQ(storage.writes, before + 1);
    EXPECT_EQ(level->GetAsString(), "20");
}

// A setting over a digit of a composite that no option names: its row shows the invalid
// entry, which the drop-down still does not offer, and picking an option writes its digit.
TEST_F(RowsFixture, ChoiceRowOfAFieldOnItsInvalidEntryShowsItAndWritesOnlyThePickedDigit)
{
    auto composite = std::make_unique<TzCompositeAttribute>(object.GetDevice(), false);
    composite->SetObject(&object);
    composite->Define(150);
    composite->SetAsString("0000", TzValueOrigin::Given);
    TzIndexSelection* mode = Mode(-1);
    // The field covers one digit at position 3, the last of four, so "7777" gives mode the digit
    // 7, for which there is no option.
    auto* field = new TzAttributeField(mode, composite.get(), 3, 1);
    // The cast holds because Mode() created these options as TzLongOptions. Mode and field work on
    // the same list.
    field->SetLongOptions(static_cast<TzLongOptions*>(mode->GetOptions()));
    mode->SetField(field);
    // Ties mode to the composite: the text is set on the composite further down, and mode is
    // expected to follow without being refreshed here.
    mode->AddRefreshAttribute(composite.get());
    Add(new TzChoiceRow(mode, nullptr));
    grid->UpdateRows();
    ASSERT_TRUE(composite->SetAsString("7777", TzValueOrigin::Given));
    EXPECT_EQ(mode->GetAsString(), "Unexpected Value");
    EXPECT_EQ(grid->GetDisplayText(1, 4), "Unexpected Value");
    EXPECT_EQ(TzComboBox::EntriesOf(grid->GetStyleRowCol(1, 4).GetChoiceList()), (Texts{"Off", "On", "Auto"}));
    Pick(1, 2);
    // Picking Auto, option 2, replaces the last digit and leaves the other three: "7777" becomes
    // "7772".
    EXPECT_EQ(composite->GetAsString(), "7772");
    EXPECT_EQ(grid->GetDisplayText(1, 4), "Auto");
    // The field points at the composite, so it is detached while both still exist.
    mode->SetField(nullptr);
    attributes.push_back(std::move(composite));
}

TEST_F(RowsFixture, ChoiceRowOnOlderFirmwareWritesTheOptionItShows)
{
    device.SetOffLine(false);
    // On needs 0x30000, so at 0x20000 the list shrinks to Off and Auto, and positions no longer
    // equal option numbers. Writing the bare position 1 would store On instead of Auto.
    object.SetVersion(0x20000); // "On" is not offered
    TzIndexSelection* mode = Mode();
    Add(new TzChoiceRow(mode, nullptr));
    grid->UpdateRows();
    EXPECT_EQ(TzComboBox::EntriesOf(grid->GetStyleRowCol(1, 4).GetChoiceList()), (Texts{"Off", "Auto"}));
    Pick(1, 1);
    EXPECT_EQ(mode->GetAsString(), "Auto") << "position 1 of the offered list is Auto, option 2";
    EXPECT_EQ(Stored<std::int32_t>(130), 2);
    EXPECT_EQ(grid->GetDisplayText(1, 4), "Auto");
}

TEST_F(RowsFixture, TabInTheDroppedListTakesTheEntryAndMovesOn)
{
    TzIndexSelection* mode = Mode();
    Add(new TzChoiceRow(mode, nullptr));
    // A second row, so that Tab has a value cell to move on to. It gets its own number to keep its
    // value apart from the first.
    Add(new TzChoiceRow(Mode(131), nullptr));
    grid->show();
    grid->UpdateRows();
    ASSERT_TRUE(grid->StartEditing());
    auto* combo = dynamic_cast<TzComboBox*>(grid->GetControl());
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    // This only moves the highlight in the open list; it is the Tab key that takes the entry and
    // closes the edit.
    combo->view()->setCurrentIndex(combo->model()->index(2, 0));
    QTest::keyClick(combo->view(), Qt::Key_Tab);
    EXPECT_EQ(mode->GetAsString(), "Auto");
    EXPECT_TRUE(grid->IsCurrentCell(2, 4));
}

TEST_F(RowsFixture, RefusedPickPutsTheOldEntryBack)
{
    TzIndexSelection* mode = Mode();
    Add(new TzChoiceRow(mode, nullptr));
    grid->UpdateRows();
    storage.failWrites = true;
    Pick(1, 2);
    EXPECT_EQ(mode->GetValue(), 0);
    // The control's text is the number of the entry, 0 for Off, while the cell displays the name.
    EXPECT_EQ(grid->GetControlText(), "0") << "the list shows the old entry again";
    // The edit can be left normally, because the control is back on a value the attribute holds.
    ASSERT_TRUE(grid->EndEditing());
    EXPECT_EQ(grid->GetDisplayText(1, 4), "Off");
}

TEST_F(RowsFixture, CheckListSummarisesAndTwoTicksWriteTheOrOfTheirCodes)
{
    TzLongBitField* inputs = Inputs();
    Add(new TzCheckListRow(inputs, nullptr));
    grid->UpdateRows();
    EXPECT_EQ(grid->GetDisplayText(1, 4), "Unassigned");
    // The first line is the summary of the current value; the entries that can be ticked follow
    // it.
    EXPECT_EQ(grid->GetStyleRowCol(1, 4).GetChoiceList(), "Unassigned\nJog\nHome\nStop\n") << "entry 0 is never listed";

    ASSERT_TRUE(grid->SetCurrentCell(1, 4));
    ASSERT_TRUE(grid->StartEditing());
    auto* list = dynamic_cast<TzCheckListComboBox*>(grid->GetControl());
    ASSERT_NE(list, nullptr);
    // Positions count only the listed entries, so 0 is Jog and 2 is Stop. Each tick writes at
    // once: first 0x4, then 0x4 | 0x40 = 0x44.
    list->SetEntryChecked(0, true);
    EXPECT_EQ(inputs->GetValue(), 0x4);
    EXPECT_EQ(grid->GetDisplayText(1, 4), "Jog");
    list->SetEntryChecked(2, true);
    EXPECT_EQ(inputs->GetValue(), 0x44);
    EXPECT_EQ(Stored<std::int32_t>(140), 0x44);
    EXPECT_EQ(grid->GetDisplayText(1, 4), "Multiple Assignment");
    EXPECT_EQ(list->GetSummary(), "Multiple Assignment");

    std::string pasted = "anything";
    // Whatever text the control is given becomes "Skip", since the ticks have already written the
    // value and no text is to be turned into one.
    EXPECT_TRUE(list->ConvertControlTextToValue(pasted));
    EXPECT_EQ(pasted, "Skip");
}

TEST_F(RowsFixture, CheckListSummaryCases)
{
    TzLongBitField* inputs = Inputs();
    // 0x14 is Home and Jog together, hence the multiple text, while 0x100 matches no entry and
    // gives an empty summary. The value is passed in, so the field itself is not changed.
    struct Case { std::uint32_t value; const char* summary; } cases[] = {
        {0, "Unassigned"}, {0x10, "Home"}, {0x14, "Multiple Assignment"}, {0x100, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TzCheckListRow::Summary(*inputs, c.value), c.summary) << c.value;
    TzLongBitField single(object.GetDevice(), 1, 4);
    single.Add(0x1, "Only");
    // The value 0x1 does match the entry "Only", yet this field, built with 1 as its second
    // argument, reports out of range instead of the entry's name.
    EXPECT_EQ(TzCheckListRow::Summary(single, 0x1), "Out of Range");
}

TEST_F(RowsFixture, SpinArrowsWriteClampedStepsAndLimitsFollowTheScale)
{
    auto* speed = Long("Speed", 10, 0);
    auto* range = new TzValRangeValidation;
    range->SetMin(0);
    range->SetMax(25);
    speed->SetRangeValidation(range);
    speed->SetIncrement(10);
    Add(new TzSpinRow(speed, nullptr));
    grid->UpdateRows();
    ASSERT_TRUE(grid->SetCurrentCell(1, 4));
    ASSERT_TRUE(grid->StartEditing());
    auto* spin = dynamic_cast<TzValSpinEdit*>(grid->GetControl());
    ASSERT_NE(spin, nullptr);
    std::vector<std::int32_t> written;
    for (int i = 0; i < 3; ++i) {
        // Storage is read after every click to show that each step is written immediately. The
        // third would reach 30 and is held at the maximum of 25.
        QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
        written.push_back(Stored<std::int32_t>(10));
    }
    EXPECT_EQ(written, (std::vector<std::int32_t>{10, 20, 25}));
    EXPECT_EQ(Value(1), "25");

    speed->SetScale(10);
    // The row keeps the limits and the increment as texts in the cell style, so it has to be told
    // of the new scale to renew them.
    speed->UpdateAllObservers(TzUpdate::ScaleChanged);
    const TzCellStyle style = grid->GetStyleRowCol(1, 4);
    EXPECT_EQ(style.GetUserAttribute(TzValSpinStep::kMaximumId), speed->GetMaxAsString());
    EXPECT_EQ(style.GetUserAttribute(TzValSpinStep::kIncrementId), speed->GetIncrAsString());
    // Makes sure that the scale really changed the text; otherwise the two comparisons above could
    // pass on stale values.
    EXPECT_NE(speed->GetMaxAsString(), "25");
}

TEST_F(RowsFixture, ProgressRowRoundsToTheNearestPercent)
{
    TzFloatAttribute progress(object.GetDevice());
    progress.SetObject(&object);
    progress.Define(10);
    Store(10, 99.5f);
    progress.Refresh(true);
    Add(new TzProgressRow(&progress, nullptr));
    grid->UpdateRows();
    EXPECT_EQ(grid->GetDisplayText(1, 4), "100 %");
    Store(10, 99.4f);
    // The attribute holds the value it last read, so it is refreshed after the store for the row
    // to show 99 %.
    progress.Refresh(false);
    EXPECT_EQ(grid->GetDisplayText(1, 4), "99 %");
    // The attribute is local and would be destroyed before the fixture's grid, whose row still
    // points at it.
    grid.reset();
}

TEST_F(RowsFixture, BooleanRowsShowLampsAndWritePicksAtOnce)
{
    auto enable = std::make_unique<TzBoolAttribute>(object.GetDevice(), 2, -1);
    enable->SetObject(&object);
    enable->Define(20);
    enable->SetStrings("Disable", "Enable");
    Store(20, std::int32_t{0});
    enable->Refresh(true);
    // Both rows share one attribute, so a pick in the second has to change the lamp in the first:
    // picture 19703 stands for false and 19704 for true.
    auto* lamp = Add(new TzBoolRow(enable.get(), nullptr));
    Add(new TzBoolEditRow(enable.get(), nullptr));
    grid->UpdateRows();
    lamp->Refresh(true);
    EXPECT_EQ(grid->GetPictureId(1, 4), 19703);
    EXPECT_EQ(grid->GetDisplayText(2, 4), "Disable");

    ASSERT_TRUE(grid->SetCurrentCell(2, 4));
    ASSERT_TRUE(grid->StartEditing());
    auto* combo = dynamic_cast<TzComboBox*>(grid->GetControl());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    // The value is checked with the control still open, so the pick itself must have written it.
    emit combo->activated(1);
    EXPECT_TRUE(enable->GetValue());
    lamp->Refresh(false);
    EXPECT_EQ(grid->GetPictureId(1, 4), 19704);
    grid.reset(); // the rows go before the attribute
}

TEST_F(RowsFixture, FileAndMotorRowsShowAWriteErrorInsteadOfThrowing)
{
    // Queued responses take the place of the dialogs that the row buttons would open, each being
    // queued before the click that uses it.
    TzTestEx::Instance();
    auto* file = Long("Tef File", 10, 1);
    auto* motor = Long("Motor", 11, 2);
    Add(new TzFileSelectionRow(file, 1, "tef", TzFileSelectionRow::kFileMustExist,
                               "Motor Tef File (*.tef)|*.tef|All Files (*.*)|*.*||", nullptr));
    auto* motorRow = Add(new TzMotorChoiceRow(motor, nullptr));
    motorRow->SetOptions({"5", "6"});
    grid->UpdateRows();

    // The attribute behind the file row is a number, so the chosen "path" is a text of digits that
    // it can hold.
    TzTestEx::Instance()->AddResponseToQue(std::string("7"));
    grid->ClickButton(1, 4);
    EXPECT_EQ(file->GetAsString(), "7") << "the chosen path is written";

    // The write now throws. The row has to catch that and show the text in a message box, as an
    // exception must not pass through Qt's event handling.
    file->throwText = "Unable to open the file.";
    TzTestEx::Instance()->AddResponseToQue(std::string("8"));
    EXPECT_NO_THROW(grid->ClickButton(1, 4));
    motor->throwText = "Motor table is busy.";
    TzTestEx::Instance()->AddResponseToQue(std::string("6"));
    EXPECT_NO_THROW(grid->ClickButton(2, 4));
    EXPECT_EQ(boxes.Texts(), (Texts{"Unable to open the file.", "Motor table is busy."}));
    EXPECT_TRUE(grid->GetStyleRowCol(2, 4).GetReadOnly()) << "the motor cell is not typed into";

    motor->SetEnabled(false);
    // An answer is ready, so an unchanged "2" shows that the disabled row never asked for one.
    TzTestEx::Instance()->AddResponseToQue(std::string("5"));
    grid->ClickButton(2, 4);
    EXPECT_EQ(motor->GetAsString(), "2") << "the button of a disabled motor does nothing";
    // Ends the instance along with the answer just left over, so that later cases start afresh.
    TzTestEx::DestroyInstance();
}

TEST(CDlgSelectMotor, FilterKeepsOrderAndCaseAndOkNeedsASelection)
{
    tztest::App();
    tztest::MessageRecorder boxes;
    // The dialog is given a pointer to this list, which is declared first and therefore outlives
    // it.
    const std::vector<std::string> names = {"SGM-04A", "sgm-08", "XSGM-10", "Linear 3"};
    EXPECT_EQ(CDlgSelectMotor::Filtered(names, ""), names);
    // The filter matches anywhere in the name, so "XSGM-10" stays, and it respects case, so
    // "sgm-08" goes.
    EXPECT_EQ(CDlgSelectMotor::Filtered(names, "SGM"), (Texts{"SGM-04A", "XSGM-10"}));

    CDlgSelectMotor dialog;
    dialog.SetMotorNames(&names);
    dialog.show();
    dialog.SelectEntry(1);
    QTest::keyClicks(dialog.FilterEdit(), "SGM");
    EXPECT_EQ(dialog.ListedNames(), (Texts{"SGM-04A", "XSGM-10"}));
    EXPECT_EQ(dialog.GetSelectedIndex(), -1) << "typing in the filter clears the selection";
    QTest::keyClick(dialog.FilterEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter does not close the dialog";
    dialog.accept();
    EXPECT_EQ(boxes.Texts(), Texts{"Motor is not selected. Select the motor."});
    EXPECT_TRUE(dialog.isVisible());
    // The entry number counts in the filtered list: 1 is now "XSGM-10", while in the full list it
    // would be "sgm-08".
    dialog.SelectEntry(1);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChosenName(), "XSGM-10");
}

// A refused value, whatever the row kind: the cell (and its open control) shows the value
// the attribute kept, and the message says why.
TEST_F(RowsFixture, ARefusedValueLeavesTheCellOnTheOldValueInEveryRowKind)
{
    // Makes a number with value 5 and limits 0 to 100, so that the "500" typed below is refused by
    // its range and 5 is what has to come back.
    auto limited = [this](const std::string& name, int id) {
        auto* attribute = Long(name, id, 5);
        auto* range = new TzValRangeValidation;
        range->SetMin(0);
        range->SetMax(100);
        attribute->SetRangeValidation(range);
        return attribute;
    };
    Add(new TzEditRow(limited("Speed", 10), nullptr));
    Add(new TzSpinRow(limited("Gain", 11), nullptr));
    Add(new TzFileSelectionRow(limited("Tef File", 12), 1, "tef", 0, "All Files (*.*)|*.*||", nullptr));
    TzIndexSelection* mode = Mode();
    Add(new TzChoiceRow(mode, nullptr));
    // The fifth row exists to be the target of the attempts to leave a cell.
    Add(new TzEditRow(Long("Other", 14, 1), nullptr));
    grid->UpdateRows();

    // Typed into the cell and left: the validator refuses, the cell stays current.
    const struct {
        int row;
        const char* name;
    } typed[] = {{1, "Speed"}, {2, "Gain"}, {3, "Tef File"}};
    for (const auto& c : typed) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        Type(c.row, "500");
        EXPECT_FALSE(grid->SetCurrentCell(5, 4));
        ASSERT_EQ(boxes.Texts().size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the attribute's name.
        EXPECT_EQ(boxes.Texts()[0].rfind(std::string(c.name) + ": ", 0), 0u) << boxes.Texts()[0];
        EXPECT_EQ(grid->GetControlText(), "5") << "the control shows the old value";
        EXPECT_EQ(Value(c.row), "5");
        // The refused edit keeps its cell current, so it is dropped before the next round moves to
        // another row.
        grid->CancelEditing();
    }

    // A spin arrow whose step the drive refuses, and a chosen file it refuses.
    storage.failWrites = true;
    ASSERT_TRUE(grid->SetCurrentCell(2, 4));
    ASSERT_TRUE(grid->StartEditing());
    // The text 6 is within the limits, so the arrow's step passes the range check and it is the
    // storage that refuses it.
    grid->SetControlText("6");
    grid->ClickButton(2, 4);
    EXPECT_EQ(grid->GetControlText(), "5");
    TzTestEx::Instance()->AddResponseToQue(std::string("7"));
    grid->CancelEditing();
    ASSERT_TRUE(grid->SetCurrentCell(3, 4));
    grid->ClickButton(3, 4);
    EXPECT_EQ(Value(3), "5");

    // A pick the drive refuses puts the list back on the old entry.
    warnings.clear();
    Pick(4, 2);
    EXPECT_EQ(grid->GetControlText(), "0");
    EXPECT_EQ(mode->GetValue(), 0);
    ASSERT_EQ(warnings.size(), 1u);
    // A refusal by the storage is looked for among the warnings, where a value outside its range
    // was reported in a message box.
    EXPECT_NE(warnings[0].find("storage refused"), std::string::npos) << warnings[0];
    TzTestEx::DestroyInstance();
}

}  // namespace
}  // namespace tz_value_rows_test
