#include "GridFixture.h"

#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzCellControl.h"
#include "framework/views/TzDynamicHeader.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzFileSelectionRow.h"
#include "framework/views/TzFullPathHeader.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzLabelRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzStaticHeader.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace tz_properties_grid_test {
namespace {

using tztest::GridFixture;

// A row that records its refreshes in a shared log, and can fail them.
class CountingRow : public TzGridRow {
public:
    CountingRow(std::vector<int>& log) : m_log(log) {}
    void Refresh(bool) override
    {
        m_log.push_back(GetRow());
        if (fail)
            throw TzError(3, "timeout");
    }
    void AdjustRowHeight() override {}
    bool fail = false;

private:
    std::vector<int>& m_log;
};

struct IdleFixture : GridFixture {
    void Build(int count)
    {
        for (int i = 0; i < count; ++i)
            rows.push_back(Add(new CountingRow(refreshed)));
        grid->UpdateRows();
        // Exactly three rows of the default height fit.
        grid->show();
        const int chrome = grid->height() - grid->viewport()->height();
        grid->resize(400, chrome + 3 * grid->GetDefaultRowHeight());
        QApplication::processEvents();
        ASSERT_EQ(grid->viewport()->height(), 3 * grid->GetDefaultRowHeight());
        refreshed.clear();
    }
    // One idle notification; the row it refreshed, or 0.
    int Idle()
    {
        refreshed.clear();
        TzIdleController::Instance()->DoIdle();
        return refreshed.empty() ? 0 : refreshed.front();
    }
    // One idle notification; every row it refreshed.
    std::vector<int> IdleRows()
    {
        Idle();
        return refreshed;
    }
    std::vector<int> refreshed;
    std::vector<CountingRow*> rows;
};

TEST_F(GridFixture, NewGridHasElevenCaptionsAndUpdateRowsMakesTheValueOfRowOneCurrent)
{
    grid->SetTitle("Parameter");
    const std::vector<std::string> expected = {"", "Ft Number", "Parameter", "Flag", "Value", "type",
                                               "size", "Units", "Default", "Min", "Max"};
    ASSERT_EQ(grid->GetColCount(), 10);
    for (int col = 0; col <= 10; ++col)
        EXPECT_EQ(grid->GetValueRowCol(0, col), expected[static_cast<std::size_t>(col)]) << col;

    Add(new TzEditRow(Long("Speed", 10, 5), nullptr));
    Add(new TzEditRow(Long("Acceleration Limit", 11, 6), nullptr));
    grid->UpdateRows();
    int row = 0, col = 0;
    ASSERT_TRUE(grid->GetCurrentCell(row, col));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(grid->GetValueRowCol(2, 2), "Acceleration Limit");
    EXPECT_EQ(grid->GetColWidth(2), grid->TextWidth("Acceleration Limit") + 30);
    EXPECT_GE(grid->GetColWidth(4), 72);
}

TEST_F(IdleFixture, IdleRefreshCyclesThroughTheVisibleRowsOnly)
{
    Build(10);
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i)
        seen.push_back(Idle());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
}

TEST_F(IdleFixture, IdleRefreshSkipsHiddenRowsAndTheRowBeingEdited)
{
    Build(10);
    rows[1]->Hide();
    grid->UpdateRowsData(); // current cell back on row 1
    EXPECT_EQ(Idle(), 1);
    EXPECT_EQ(Idle(), 3) << "the hidden row 2 costs nothing";

    // Row 1 is being edited: it is looked at but not refreshed.
    while (Idle() != 0) {
    }
    ASSERT_TRUE(grid->StartEditing());
    EXPECT_EQ(Idle(), 0);
    EXPECT_EQ(Idle(), 3);
    while (Idle() != 0) {
    }
    grid->SetAlwaysRefresh(true);
    EXPECT_EQ(Idle(), 1) << "a status grid refreshes the edited row too";
}

TEST_F(IdleFixture, IdleRefreshStopsOffLineAndReportsFailuresWithoutStopping)
{
    Build(10);
    rows[0]->fail = true;
    EXPECT_EQ(Idle(), 1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Refresh Error: timeout"});
    EXPECT_EQ(Idle(), 2) << "the cycle goes on";

    grid->SetOffLine(true);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Idle(), 0);
}

// The grid (three rows of ten shown) as a page's pane in a tab of a main window's workbook,
// beside another page: what the user sees of it is read, nothing else. Unseen, it reads
// nothing; seen again, its next idle notification reads all it shows, then one row each.
struct SeenGridFixture : IdleFixture {
    void SetUp() override
    {
        Build(10);
        top.setCentralWidget(area);
        top.resize(800, 600);
        area->setViewMode(QMdiArea::TabbedView);
        auto* box = new QWidget;
        grid->setParent(box);
        grid->move(0, 0);
        grid->show();
        page = area->addSubWindow(box);
        other = area->addSubWindow(new QWidget);
        page->show();
        other->show();
        top.show();
        area->setActiveSubWindow(page);
        QApplication::processEvents();
        Drain();
    }
    // Idle notifications to the end of the cycle (at most a few).
    void Drain()
    {
        for (int i = 0; i < 12 && Idle() != 0; ++i) {
        }
    }
    // Out of the tabs, the page a window of its own.
    void OutOfTheTabs()
    {
        area->setViewMode(QMdiArea::SubWindowView);
        page->showNormal();
        other->showNormal();
        page->setGeometry(0, 0, 500, 400);
        QApplication::processEvents();
    }
    // The page's tab in front.
    void InFront()
    {
        page->showNormal();
        area->setViewMode(QMdiArea::TabbedView);
        area->setActiveSubWindow(page);
        page->showMaximized();
    }
    void TearDown() override
    {
        // The grid is the fixture's, not the workbook's.
        grid->hide();
        grid->setParent(nullptr);
        TzIdleController::SetInputWaiting({});
    }
    QMainWindow top;
    QMdiArea* area = new QMdiArea;
    QMdiSubWindow* page = nullptr;
    QMdiSubWindow* other = nullptr;
};

TEST_F(SeenGridFixture, AGridTheUserCannotSeeReadsNothingAndAllItShowsOnceSeenAgain)
{
    const struct {
        const char* hidden;
        std::function<void()> hide;
        std::function<void()> show;
    } cases[] = {
        {"behind another tab", [&] { area->setActiveSubWindow(other); }, [&] { area->setActiveSubWindow(page); }},
        {"in a hidden pane", [&] { grid->hide(); }, [&] { grid->show(); }},
        {"in a minimised main window", [&] { top.showMinimized(); }, [&] { top.showNormal(); }},
        {"in a window minimised in the workbook",
         [&] {
             OutOfTheTabs();
             page->showMinimized();
         },
         [&] { InFront(); }},
        // A box squeezed to no room leaves the grid its size, as a view keeps its panes.
        {"in a box squeezed to no room",
         [&] {
             OutOfTheTabs();
             page->resize(500, page->height() - page->widget()->height());
         },
         [&] { InFront(); }},
        {"under another window",
         [&] {
             OutOfTheTabs();
             other->setGeometry(page->geometry());
             other->raise();
         },
         [&] { InFront(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hidden);
        c.hide();
        QApplication::processEvents();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(IdleRows(), std::vector<int>{});
        c.show();
        QApplication::processEvents();
        ASSERT_EQ(grid->viewport()->visibleRegion().boundingRect(), grid->viewport()->rect());
        EXPECT_EQ(IdleRows(), (std::vector<int>{1, 2, 3})) << "current as soon as it shows";
        EXPECT_EQ(IdleRows(), std::vector<int>{1});
        EXPECT_EQ(IdleRows(), std::vector<int>{2});
        Drain();
    }
}

TEST_F(SeenGridFixture, RowsAnotherWindowCoversAreNotReadAndTheUsersInputEndsThePassOnShow)
{
    // Another window over the grid's lower two rows: only the first is read.
    OutOfTheTabs();
    const QPoint second = grid->viewport()->mapTo(area->viewport(), grid->CalcRectFromRowCol(2, 2).topLeft());
    other->setGeometry(0, second.y(), 500, 300);
    other->raise();
    QApplication::processEvents();
    for (const std::vector<int>& read : {std::vector<int>{1}, std::vector<int>{}, std::vector<int>{1}})
        EXPECT_EQ(IdleRows(), read);

    // Behind another tab, then in front while the user's input waits: one row, and the rest
    // of the pass at the next notification, once the input was handled.
    InFront();
    area->setActiveSubWindow(other);
    QApplication::processEvents();
    EXPECT_EQ(IdleRows(), std::vector<int>{});
    area->setActiveSubWindow(page);
    QApplication::processEvents();
    bool waiting = true;
    TzIdleController::SetInputWaiting([&] { return waiting; });
    EXPECT_EQ(IdleRows(), std::vector<int>{1});
    waiting = false;
    EXPECT_EQ(IdleRows(), (std::vector<int>{2, 3}));
    EXPECT_EQ(IdleRows(), std::vector<int>{1});
}

TEST_F(GridFixture, EditRowWritesTheNormalisedTextAndColoursAgainstTheDefault)
{
    struct Case { const char* typed; const char* shown; std::uint32_t interior; } cases[] = {
        {"0010", "10", TzAttributeRow::kWhite},
        {"12", "12", TzAttributeRow::kYellow},
    };
    auto* speed = Long("Speed", 10, 10, "10");
    Add(new TzEditRow(speed, nullptr));
    Add(new TzEditRow(Long("Other", 11, 1), nullptr));
    grid->UpdateRows();
    for (const Case& c : cases) {
        Type(1, c.typed);
        ASSERT_TRUE(grid->SetCurrentCell(2, 4));
        EXPECT_EQ(Value(1), c.shown) << c.typed;
        EXPECT_EQ(Interior(1), c.interior) << c.typed;
        EXPECT_EQ(speed->GetAsString(), c.shown);
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

// Types into row 1 and moves to row 2: whether the cell let go as expected; a refused text
// gives one box, and `instead` is typed so that the cell lets go.
class TypedGrid : public GridFixture {
protected:
    void TypeAndLeave(const std::string& typed, bool taken, const std::string& instead)
    {
        boxes.Clear();
        Type(1, typed);
        EXPECT_EQ(grid->SetCurrentCell(2, 4), taken) << typed;
        if (taken)
            return;
        EXPECT_EQ(boxes.Texts().size(), 1u) << typed;
        grid->SetControlText(instead);
        ASSERT_TRUE(grid->SetCurrentCell(2, 4));
    }
};

// A hexadecimal entry takes what is typed in either case, with or without "0x", and the
// cell then shows the value written, in the attribute's own form; a text that is no number
// is refused and changes nothing.
TEST_F(TypedGrid, EditRowOfAHexadecimalEntryShowsTheValueItWrote)
{
    struct Case { const char* typed; const char* shown; std::uint32_t stored; bool taken; } cases[] = {
        {"0xF", "0xf", 0xF, true},
        {"00FF", "0xff", 0xFF, true},
        {"0x1a2B", "0x1a2b", 0x1A2B, true},
        {"zz", "0x1a2b", 0x1A2B, false},
    };
    auto* word = Long<TzUlongAttribute>("Control Word", 10, 0);
    word->SetHex(true);
    Add(new TzEditRow(word, nullptr));
    Add(new TzEditRow(Long("Other", 11, 1), nullptr));
    grid->UpdateRows();
    ASSERT_EQ(Value(1), "0x0");
    for (const Case& c : cases) {
        TypeAndLeave(c.typed, c.taken, c.shown);
        EXPECT_EQ(Value(1), c.shown) << c.typed;
        EXPECT_EQ(Stored<std::int32_t>(10), static_cast<std::int32_t>(c.stored)) << c.typed;
        word->Refresh(true);
        EXPECT_EQ(Value(1), c.shown) << "read back: " << c.typed;
    }
}

// A secret shows the mask; its control opens empty and hides what is typed; a typed value
// is written and the cell shows the mask again; leaving the control empty, or refusing a
// text, keeps the secret; a read-only row masks it too.
TEST_F(TypedGrid, ASecretIsShownMaskedAndANewOneCanBeTyped)
{
    const std::string masked = TzAttribute::kSecretText;
    auto* password = Long("Password", 10, 4321);
    password->SetSecret(true);
    auto* shown = Long("Shown", 12, 77);
    shown->SetSecret(true);
    Add(new TzEditRow(password, nullptr));
    Add(new TzEditRow(Long("Other", 11, 1), nullptr));
    Add(new TzAsStringRow(shown, nullptr));
    grid->UpdateRows();
    EXPECT_EQ(Value(1), masked);
    EXPECT_EQ(Value(3), masked);

    ASSERT_TRUE(grid->SetCurrentCell(1, 4));
    ASSERT_TRUE(grid->StartEditing());
    auto* control = dynamic_cast<QLineEdit*>(grid->GetControl()->Widget());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->echoMode(), QLineEdit::Password);
    EXPECT_EQ(grid->GetControlText(), "") << "the control does not hold the secret";
    ASSERT_TRUE(grid->SetCurrentCell(2, 4));
    EXPECT_EQ(Stored<std::int32_t>(10), 4321) << "nothing typed, nothing written";
    EXPECT_EQ(Value(1), masked);

    struct Case { const char* typed; std::int32_t stored; bool taken; } cases[] = {
        {"1234", 1234, true},
        {"zz", 1234, false},
        {"", 1234, true},
        {"0042", 42, true},
    };
    for (const Case& c : cases) {
        TypeAndLeave(c.typed, c.taken, "");
        EXPECT_EQ(Stored<std::int32_t>(10), c.stored) << c.typed;
        EXPECT_EQ(Value(1), masked) << c.typed;
    }
    password->Refresh(true);
    EXPECT_EQ(Value(1), masked) << "a value read again is masked as well";
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
}

TEST_F(GridFixture, EditRowRefusalKeepsTheCellAndAnErrorLeavesTheRowUsable)
{
    auto* speed = Long("Speed", 10, 5);
    auto* range = new TzValRangeValidation;
    range->SetMin(0);
    range->SetMax(100);
    speed->SetRangeValidation(range);
    Add(new TzEditRow(speed, nullptr));
    Add(new TzEditRow(Long("Other", 11, 1), nullptr));
    grid->UpdateRows();

    Type(1, "500");
    EXPECT_FALSE(grid->SetCurrentCell(2, 4)) << "a refused text keeps the cell";
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("Speed: ", 0), 0u) << boxes.Texts()[0];
    EXPECT_TRUE(grid->IsCurrentCell(1, 4));
    EXPECT_TRUE(grid->IsActiveCurrentCell());
    EXPECT_EQ(speed->GetAsString(), "5");

    boxes.Clear();
    grid->SetControlText("7");
    speed->throwText = "Command disabled when drive is enabled.";
    ASSERT_TRUE(grid->SetCurrentCell(2, 4));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Command disabled when drive is enabled."});
    EXPECT_EQ(Value(1), "5") << "the cell shows the attribute's value again";

    Type(1, "8");
    ASSERT_TRUE(grid->SetCurrentCell(2, 4));
    EXPECT_EQ(speed->GetAsString(), "8") << "the row stays usable";
}

TEST_F(GridFixture, DisabledRowsAreReadOnlyGreyAndStillShowNewValues)
{
    auto* speed = Long("Speed", 10, 5);
    Add(new TzEditRow(speed, nullptr));
    Add(new TzAsStringRow(Long("Status", 11, 9), nullptr));
    grid->UpdateRows();
    speed->SetEnabled(false);
    EXPECT_TRUE(grid->GetStyleRowCol(1, 4).GetReadOnly());
    EXPECT_EQ(grid->GetStyleRowCol(1, 7).GetTextColor(), TzAttributeRow::GrayText());
    EXPECT_FALSE(grid->SetValueRange(1, 4, "x")) << "the lock guards read-only cells";

    speed->SetAsString("6", TzValueOrigin::Given);
    EXPECT_EQ(Value(1), "6");
    speed->SetEnabled(true);
    EXPECT_FALSE(grid->GetStyleRowCol(1, 4).GetReadOnly());
    EXPECT_EQ(grid->GetStyleRowCol(1, 7).GetTextColor(), TzAttributeRow::WindowText());
    EXPECT_EQ(Value(2), "9");
}

TEST_F(GridFixture, AttributeRowRewritesOnlyTheCellsAReasonConcerns)
{
    auto* speed = Long("Speed", 10, 5);
    Add(new TzEditRow(speed, nullptr));
    grid->UpdateRows();
    for (int col : {3, 5, 6, 8, 9, 10})
        grid->StoreControlValue(1, col, "old");
    speed->SetDefaultValue("3");
    speed->UpdateAllObservers(TzUpdate::DefaultChanged);
    EXPECT_EQ(grid->GetValueRowCol(1, 8), "3");
    EXPECT_EQ(grid->GetValueRowCol(1, 3), "old");
    speed->SetFlag("R");
    speed->UpdateAllObservers(TzUpdate::FlagTypeSizeChanged);
    EXPECT_EQ(grid->GetValueRowCol(1, 3), "R");
    EXPECT_NE(grid->GetValueRowCol(1, 9), "old");
}

TEST_F(GridFixture, DisplayRowKeepsARowHiddenAcrossVisibleUpdates)
{
    auto* speed = Long("Speed", 10, 5);
    auto* row = Add(new TzEditRow(speed, nullptr));
    grid->UpdateRows();
    row->DisplayRow(true);
    speed->SetHidden(false);
    speed->UpdateAllObservers(TzUpdate::HiddenChanged);
    EXPECT_EQ(grid->GetRowHeight(1), 0);
    row->DisplayRow(false);
    EXPECT_GT(grid->GetRowHeight(1), 0);
    row->SetAttribute(nullptr);
    EXPECT_EQ(grid->GetRowHeight(1), 0);
    EXPECT_TRUE(row->Validate("anything"));
}

TEST_F(GridFixture, GroupRowOpensAndClosesAndReadsDynamicRowsOnFirstOpening)
{
    auto* group = Add(new TzGroupRow(new TzStaticHeader("Gains", "1")));
    auto* speed = Long("Speed", 10, 5);
    group->AddRow(Add(new TzEditRow(speed, nullptr)));
    Add(new TzLabelRow(new TzStaticHeader("A caption", "")));
    group->LoadRowsDynamic();
    grid->UpdateRows();
    EXPECT_EQ(grid->GetPictureId(1, 0), 19705) << "a placed group is open";
    EXPECT_EQ(grid->GetValueRowCol(1, 2), "Gains");
    EXPECT_EQ(grid->GetValueRowCol(3, 2), "A caption");

    group->OnClicked(0); // close
    EXPECT_EQ(grid->GetRowHeight(2), 0);
    EXPECT_EQ(grid->GetPictureId(1, 0), 19702);

    Store(10, std::int32_t{42});
    group->OnClicked(0); // first opening reads the row
    EXPECT_GT(grid->GetRowHeight(2), 0);
    EXPECT_EQ(Value(2), "42");
    group->OnClicked(0);
    Store(10, std::int32_t{43});
    group->OnClicked(0); // later openings do not
    EXPECT_EQ(Value(2), "42");
    EXPECT_TRUE(group->ProcessKeys(nullptr, Qt::Key_Space, {}));
    EXPECT_FALSE(group->ProcessKeys(nullptr, Qt::Key_A, {}));
}

TEST(TzPropertyGroup, TotalCountTakesOneLevelOfSubGroups)
{
    TzPropertyGroup group;
    auto* first = new TzPropertyGroup;
    auto* second = new TzPropertyGroup;
    auto* deeper = new TzPropertyGroup;
    for (int i = 0; i < 3; ++i)
        first->AddProperty(nullptr);
    for (int i = 0; i < 4; ++i)
        second->AddProperty(nullptr);
    deeper->AddProperty(nullptr);
    second->AddGroup(deeper);
    group.AddProperty(nullptr);
    group.AddProperty(nullptr);
    group.AddGroup(first);
    group.AddGroup(second);
    EXPECT_EQ(group.GetCountProperties(), 2);
    EXPECT_EQ(group.GetTotalCountProperties(), 9);
}

TEST_F(GridFixture, MouseAndKeysEditThroughTheRealWindow)
{
    auto* speed = Long("Speed", 10, 5);
    auto* accel = Long("Accel", 11, 6);
    Add(new TzEditRow(speed, nullptr));
    Add(new TzEditRow(accel, nullptr));
    grid->resize(600, 200);
    grid->show();
    grid->UpdateRows();
    QApplication::processEvents();

    // Typing into the current cell opens its edit with the typed text; Enter moves on
    // to the next row and hands the value to the row.
    grid->setFocus();
    QTest::keyClicks(grid.get(), "42");
    ASSERT_TRUE(grid->IsActiveCurrentCell());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(speed->GetAsString(), "42");
    EXPECT_TRUE(grid->IsCurrentCell(2, 4));

    // Tab on the last row ends the edit in place.
    QTest::keyClicks(grid.get(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(accel->GetAsString(), "9");
    EXPECT_TRUE(grid->IsCurrentCell(2, 4));
    EXPECT_FALSE(grid->IsActiveCurrentCell());

    // A click makes a cell current; a second click opens its control.
    const QRect first = grid->CalcRectFromRowCol(1, 4);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(grid->IsCurrentCell(1, 4));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(grid->IsActiveCurrentCell());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(grid->IsActiveCurrentCell());
    EXPECT_EQ(speed->GetAsString(), "42");
}

TEST_F(GridFixture, RowsOutliveTheirAttributesSafely)
{
    auto* speed = Long("Speed", 10, 5);
    auto* status = Long("Status", 11, 6);
    auto* row = Add(new TzAsStringRow(status, nullptr));
    Add(new TzEditRow(speed, nullptr));
    grid->UpdateRows();
    attributes.clear(); // the object's attributes go first
    EXPECT_EQ(row->GetAttribute(), nullptr);
    EXPECT_EQ(grid->GetRowHeight(1), 0);
    EXPECT_EQ(grid->GetRowHeight(2), 0);
    for (TzGridRow* each : grid->GetRows())
        each->Refresh(true);
    EXPECT_TRUE(row->Validate("1"));
}

TEST_F(GridFixture, LongLabelWrapsAndItsRowGrows)
{
    Add(new TzLabelRow(new TzStaticHeader("Short", "")));
    Add(new TzLabelRow(new TzStaticHeader(std::string(60, 'w') + " " + std::string(60, 'w') + " " + std::string(60, 'w'), "")));
    grid->resize(300, 300);
    grid->UpdateRows();
    for (int col = 0; col <= 10; ++col)
        grid->SetColWidth(col, 20);
    for (TzGridRow* row : grid->GetRows())
        row->Refresh(false);
    EXPECT_GT(grid->GetRowHeight(2), 2 * grid->GetRowHeight(1));
}

TEST_F(GridFixture, AGridGivenALargerFontMeasuresItsRowsAnew)
{
    struct Layout {
        int nameWidth;
        int labelHeight;
    };
    // The name column as measured, then the label's height once the columns are narrow.
    const auto layOut = [](TzPropertiesGrid& grid) {
        grid.UpdateRows();
        const int nameWidth = grid.GetColWidth(2); // the names
        for (int col = 0; col <= 10; ++col)
            grid.SetColWidth(col, 20);
        for (TzGridRow* row : grid.GetRows())
            row->Refresh(false);
        return Layout{nameWidth, grid.GetRowHeight(2)};
    };
    // A name and a label long enough to wrap.
    const auto fill = [this](TzPropertiesGrid& grid, int id) {
        grid.GetRows().push_back(new TzEditRow(Long("Acceleration Limit", id, 6), nullptr));
        grid.GetRows().push_back(new TzLabelRow(new TzStaticHeader(std::string(30, 'w') + " " + std::string(30, 'w'), "")));
        grid.resize(300, 300);
    };
    fill(*grid, 11);
    const Layout before = layOut(*grid);
    QFont larger = grid->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    grid->setFont(larger);
    const Layout after = layOut(*grid);

    TzPropertiesGrid fresh;
    fresh.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fresh.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fresh.setFont(larger);
    fill(fresh, 12);
    const Layout expected = layOut(fresh);

    EXPECT_GT(after.nameWidth, before.nameWidth);
    EXPECT_GT(after.labelHeight, before.labelHeight);
    EXPECT_EQ(after.nameWidth, expected.nameWidth);
    EXPECT_EQ(after.labelHeight, expected.labelHeight);
}

TEST_F(GridFixture, HeadersNameRowsByPathOrByAnotherAttribute)
{
    TzObject drive;
    TzObject middle;
    drive.SetDevice(&device);
    middle.SetDevice(&device);
    drive.GetName()->SetValue("Drive", TzValueOrigin::Given);
    object.GetName()->SetValue("Axis", TzValueOrigin::Given);
    object.SetParent(&middle);
    middle.SetParent(&drive);
    auto* speed = Long("Speed", 10, 5);
    EXPECT_EQ(TzFullPathHeader::FullPath(speed), "Drive/Axis:Speed") << "empty names are left out";

    Add(new TzEditRow(speed, new TzFullPathHeader(speed)));
    Add(new TzEditRow(Long("Gain", 11, 1), new TzDynamicHeader(object.GetName())));
    grid->UpdateRows();
    EXPECT_EQ(grid->GetValueRowCol(1, 2), "Drive/Axis:Speed");
    EXPECT_EQ(grid->GetValueRowCol(2, 2), "Axis");
    object.GetName()->SetValue("Spindle", TzValueOrigin::Given);
    EXPECT_EQ(grid->GetValueRowCol(1, 2), "Drive/Spindle:Speed");
    EXPECT_EQ(grid->GetValueRowCol(2, 2), "Spindle");
    grid.reset();
    object.SetParent(nullptr);
}

// Columns up to "Units" fit the grid's width: a short value keeps its width, the names wrap
// first and the units only once the names are down to their longest word; the rows grow to
// show the wrapped lines, a collapsed group stays collapsed, a grid made wide again gets its
// whole lines back, and one too narrow for the units keeps them. A label across the columns
// wraps at the grid's right edge.
TEST_F(GridFixture, ColumnsUpToTheUnitsFitTheWidthByWrappingNamesThenUnits)
{
    constexpr int kNameCol = 2;
    constexpr int kUnitsCol = 7;
    tztest::ThrowingLong* ratio = Long("The Ratio Of The First Gear Of The Follower", 20, 4);
    ratio->SetUnits("Master Counts:Follower Counts");
    tztest::ThrowingLong* inside = Long("Inside", 21, 7);
    Add(new TzEditRow(ratio, nullptr));
    auto* group = Add(new TzGroupRow(new TzStaticHeader("Hidden Group", "")));
    Add(group->AddRow(new TzEditRow(inside, nullptr)));
    // A label across the columns wraps at the grid's right edge.
    Add(new TzLabelRow(new TzStaticHeader("WARNING -- Excessive tuning step profile values may cause uncontrolled "
                                          "motion.",
                                          "")));
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->show();
    grid->resize(1200, 300);
    grid->UpdateRows();
    group->OnClicked(1);
    ASSERT_EQ(grid->GetRowHeight(3), 0) << "collapsed";
    QApplication::processEvents();
    const int name = grid->GetColWidth(kNameCol);
    const int units = grid->GetColWidth(kUnitsCol);
    const int oneLine = grid->GetRowHeight(1);
    ASSERT_FALSE(grid->IsColumnWrapped(kUnitsCol));

    const auto unitsEnd = [&] {
        int end = 0;
        for (int col = 0; col <= kUnitsCol; ++col)
            end += grid->GetColWidth(col);
        return end;
    };
    // The narrowest the names wrap to: their longest word.
    const int nameFloor = QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("Follower")) + 10;
    struct Case {
        int width;
        bool unitsWrap;
        bool namesWrap;
    } cases[] = {{unitsEnd() + 40 - name / 3, false, true},
                 {unitsEnd() + 40 - (name - nameFloor) - units / 3, true, true},
                 {unitsEnd() + 60, false, false},
                 {120, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        grid->resize(c.width, 300);
        QApplication::processEvents();
        EXPECT_EQ(grid->IsColumnWrapped(kUnitsCol), c.unitsWrap);
        EXPECT_EQ(grid->IsColumnWrapped(kNameCol), c.namesWrap);
        EXPECT_FALSE(grid->IsColumnWrapped(TzAttributeRow::kValueCol)) << "the value is short";
        EXPECT_EQ(grid->GetRowHeight(3), 0) << "the group stays collapsed";
        QFont bold = grid->font();
        bold.setBold(true);
        const int labelText =
            QFontMetrics(bold).horizontalAdvance(QString::fromStdString(grid->GetValueRowCol(4, kNameCol)));
        const int labelRoom = grid->viewport()->width() - grid->columnViewportPosition(kNameCol);
        EXPECT_EQ(grid->GetRowHeight(4) > oneLine, labelText + 8 > labelRoom && labelRoom >= 40) << "the label's lines";
        if (c.unitsWrap || c.namesWrap) {
            EXPECT_LE(unitsEnd(), grid->viewport()->width()) << "the units in sight";
            EXPECT_GT(grid->GetRowHeight(1), oneLine) << "the wrapped row is taller";
            if (!c.unitsWrap) {
                EXPECT_EQ(grid->GetColWidth(kUnitsCol), units) << "the units keep their width";
            }
        } else {
            EXPECT_EQ(grid->GetColWidth(kUnitsCol), units);
            EXPECT_EQ(grid->GetColWidth(kNameCol), name);
            EXPECT_EQ(grid->GetRowHeight(1), oneLine);
        }
    }
}

// A grid squeezed until its names wrap keeps a hot-spot cell's text whole beside its button:
// that text does not wrap, so it is the value column's floor.
TEST_F(GridFixture, ASqueezedGridKeepsAHotSpotCellWhole)
{
    constexpr int kValueCol = TzAttributeRow::kValueCol;
    object.GetName()->SetValue("Default Motor Of The Drive", TzValueOrigin::Given);
    Add(new TzFileSelectionRow(object.GetName(), 1, "tef", 0, "All Files (*.*)|*.*||", nullptr));
    Add(new TzEditRow(Long("The Ratio Of The First Gear Of The Follower", 10, 4), nullptr));
    grid->show();
    grid->resize(1200, 300);
    grid->UpdateRows();
    const int hotSpot = QFontMetrics(grid->font()).horizontalAdvance(QString::fromStdString(Value(1))) +
                        TzGridWnd::kHotSpotButtonWidth;
    ASSERT_GE(grid->GetColWidth(kValueCol), hotSpot);
    int unitsEnd = 0;
    for (int col = 0; col <= 7; ++col)
        unitsEnd += grid->GetColWidth(col);
    const int name = grid->GetColWidth(2);
    for (const int width : {unitsEnd + 40 - name / 4, unitsEnd + 40 - name / 2}) {
        SCOPED_TRACE(width);
        grid->resize(width, 300);
        QApplication::processEvents();
        EXPECT_TRUE(grid->IsColumnWrapped(2)) << "the names wrap";
        EXPECT_GE(grid->GetColWidth(kValueCol), hotSpot) << "the hot-spot cell's text stands whole";
    }
}

// The columns take the widths of the rows a person sees: the long value and the long default
// of a collapsed group's rows widen nothing until the group is opened, and closing it gives the
// room back; the names' caption stays whole whatever names are shown. A column the user dragged
// keeps its width when a group opens or closes.
TEST_F(GridFixture, ColumnsFitTheShownRowsAgainWhenAGroupOpensOrCloses)
{
    constexpr int kValueCol = TzAttributeRow::kValueCol;
    constexpr int kDefaultCol = 8;
    const std::string longValue = "A drive name long enough to widen the value column";
    const std::string longDefault = "a default far wider than its caption";
    Add(new TzEditRow(Long("Speed", 10, 5, "1"), nullptr));
    auto* group = Add(new TzGroupRow(new TzStaticHeader("Identity", "")));
    object.GetName()->SetValue(longValue, TzValueOrigin::Given);
    Add(group->AddRow(new TzEditRow(object.GetName(), nullptr)));
    Add(group->AddRow(new TzEditRow(Long("Limit", 11, 7, longDefault), nullptr)));
    // A caption wider than every name shown.
    const std::string title = "The parameters that name and limit the drive";
    grid->SetTitle(title);
    grid->show();
    grid->resize(1200, 300);
    grid->UpdateRows();
    ASSERT_EQ(Value(3), longValue);
    const int caption = QFontMetrics(grid->horizontalHeader()->font()).horizontalAdvance(QString::fromStdString(title));
    ASSERT_EQ(grid->GetDisplayText(4, kDefaultCol), longDefault);
    const QFontMetrics metrics(grid->font());
    const int valueText = metrics.horizontalAdvance(QString::fromStdString(longValue));
    const int defaultText = metrics.horizontalAdvance(QString::fromStdString(longDefault));

    struct Step {
        const char* what;
        bool wide; // the group's texts decide the widths
    } steps[] = {{"closed", false}, {"opened", true}, {"closed again", false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        group->OnClicked(0);
        ASSERT_EQ(grid->GetRowHeight(3) > 0, step.wide);
        EXPECT_EQ(grid->GetColWidth(kValueCol) > valueText, step.wide) << grid->GetColWidth(kValueCol);
        EXPECT_EQ(grid->GetColWidth(kDefaultCol) > defaultText, step.wide) << grid->GetColWidth(kDefaultCol);
        EXPECT_FALSE(grid->IsColumnWrapped(kValueCol)) << "the grid is wide enough";
        EXPECT_GT(grid->GetColWidth(2), caption) << "the names' caption stays whole";
    }

    // Widths the user dragged stay.
    grid->horizontalHeader()->resizeSection(kValueCol, 150);
    grid->horizontalHeader()->resizeSection(kDefaultCol, 90);
    QApplication::processEvents();
    for (int click = 0; click < 2; ++click) {
        group->OnClicked(0);
        EXPECT_EQ(grid->GetColWidth(kValueCol), 150);
        EXPECT_EQ(grid->GetColWidth(kDefaultCol), 90);
    }
    // Laid out again, the contents decide once more.
    grid->UpdateRows();
    EXPECT_GT(grid->GetColWidth(kValueCol), valueText) << "a placed group is open";
}

}  // namespace
}  // namespace tz_properties_grid_test
