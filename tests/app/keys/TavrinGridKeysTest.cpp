// Keys typed into every kind of cell of a page's grid, as a person types them on an X11
// display: the Motor page of a simulated VexaA drive on line, whose rows are a motor
// choice (a read-only cell with a button), edits and choices, with a row of every other
// cell kind the grid knows added over the page's "Inertia Ratio". Each cell is made current
// by one click, by a double-click, by a drop-down closed with Escape, by Tab from the row
// above and by shift+Tab from the row below, and after a refused value's box; then one key:
// a letter or digit, Return, Escape, Tab or an arrow. The program lives, the key reaches
// the cell's control or does nothing, and the drive hears only the writes the person
// chose: a pick of the entry the letter begins, never a text not committed.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCellControl.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzCheckListComboBox.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzFileSelectionRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzSpinRow.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzStringChoiceRow.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/keys/KeysSupport.h"
#include "tests/app/online/PersonAtThePage.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/EventWait.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace tavrin_grid_keys_test {
namespace {

using namespace tztest;
using TzControlKind::Kind;

constexpr int kValue = TzAttributeRow::kValueCol;
constexpr int kName = 2;

// A row of the page's attribute whose value cell has a control kind no row of the program
// gives a value cell: it shows `value` and writes nothing, so what reaches the drive is
// only what the grid itself would write. `readOnly` locks the cell as a disabled row's.
class KindRow : public TzAttributeRow {
public:
    KindRow(TzAttribute* attribute, int control, std::string choices, std::string value, bool readOnly)
        : TzAttributeRow(attribute, new TzStaticHeader("Cell " + std::to_string(control), "")), m_control(control),
          m_choices(std::move(choices)), m_value(std::move(value)), m_readOnly(readOnly)
    {
    }

protected:
    void InitCells() override
    {
        TzAttributeRow::InitCells();
        Unlock unlock(GetGrid());
        StyleValueCell(TzCellStyle().SetControl(m_control).SetChoiceList(m_choices).SetValue(m_value).SetReadOnly(m_readOnly));
    }

private:
    int m_control;
    std::string m_choices;
    std::string m_value;
    bool m_readOnly;
};

// What a printable key does in a kind of cell.
enum class Typing {
    Text,     // goes into the text of the cell's control
    Pick,     // picks the entry it begins, or nothing
    Nothing,  // the cell takes no typing
};

// How the cell is made current before the key.
enum class Reach { Click, DoubleClick, DropDownEscaped, Tab, BackTab, AfterRefusal };

const char* NameOf(Reach reach)
{
    switch (reach) {
    case Reach::Click: return "one click";
    case Reach::DoubleClick: return "a double-click";
    case Reach::DropDownEscaped: return "its list closed with Escape";
    case Reach::Tab: return "Tab from the row above";
    case Reach::BackTab: return "shift+Tab from the row below";
    case Reach::AfterRefusal: return "a refused value's box";
    }
    return "";
}

struct Key {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

struct Cell {
    std::string name;
    int row = 0;
    Typing typing = Typing::Nothing;
    bool dropDown = false;
    bool editRow = false; // an edit row of "Inertia Ratio": a refused text can be typed into it
    char letter = '2';    // the printable key: a letter the first entries do not begin for a list
};

class TavrinGridKeys : public TavrinProgram {
protected:
    // A reply late by the machine's load is no read error whose box comes between two keys.
    TavrinGridKeys() : TavrinProgram(1000) {}

    // The writes the drive received.
    std::vector<std::string> Writes() const
    {
        std::vector<std::string> writes;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind("CHP", 0) == 0 || command.rfind("XHP", 0) == 0 || command.rfind("PDW", 0) == 0)
                writes.push_back(command);
        return writes;
    }

    // The Motor page of the drive, opened as a double-click opens it, in front and with the
    // rows of the other kinds added.
    TzPropertiesGrid* OpenMotorPage(TzObject& drive)
    {
        m_app->GetMainFrame()->resize(1280, 900);
        m_app->GetMainFrame()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_app->GetMainFrame()));
        GridPerson::Activate(m_app->GetMainFrame());
        EXPECT_TRUE(m_app->GetMainFrame()->isActiveWindow());
        QTreeWidgetItem* motor = Child(OnLineItemOf(*m_app, &drive), "Motor");
        TzNodeMgr* node = motor ? TzWorkspaceView::NodeMgrOf(motor) : nullptr;
        TzPropertiesGrid* grid = node ? OpenPageInFront(*node) : nullptr;
        if (!grid)
            return nullptr;
        const int ratioRow = RowOf(*grid, "Inertia Ratio");
        auto* ratio = ratioRow > 0 ? dynamic_cast<TzAttributeRow*>(grid->GetRows()[ratioRow - 1]) : nullptr;
        auto* numeric = ratio ? dynamic_cast<TzValAttribute*>(ratio->GetAttribute()) : nullptr;
        if (!numeric)
            return nullptr;
        auto add = [&](TzGridRow* row, std::string name, Typing typing, bool dropDown, bool editRow) {
            grid->GetRows().push_back(row);
            m_added.push_back({std::move(name), 0, typing, dropDown, editRow});
            m_addedRows.push_back(row);
        };
        const std::string numbers = "1.00\n2.00\n3.00\n";
        auto* choice = new TzStringChoiceRow(numeric, new TzStaticHeader("Allowed texts", ""));
        choice->SetOptions({"1.00", "2.00", "3.00"});
        add(choice, "string choice (52517)", Typing::Text, true, false);
        // The value of a combo: its entry's text (flags 1), its position from 0 (4) or from 1 (8, 24).
        const std::pair<int, const char*> combos[] = {{Kind::kComboFlags1, "2.00"}, {Kind::kComboFlags4, "1"},
                                                      {Kind::kComboFlags8, "2"}, {Kind::kComboFlags24, "2"}};
        for (const auto& [control, value] : combos)
            add(new KindRow(numeric, control, numbers, value, false), "combo " + std::to_string(control), Typing::Pick,
                true, false);
        add(new KindRow(numeric, Kind::kCheckList, "Summary\nFirst\nSecond\n", "1", false), "check list (52542)",
            Typing::Nothing, true, false);
        add(new TzSpinRow(numeric, new TzStaticHeader("Spin", "")), "value spin (19850)", Typing::Text, false, true);
        add(new KindRow(numeric, Kind::kSpinEdit, "", "1.00", false), "spin edit (52519)", Typing::Text, false, true);
        add(new KindRow(numeric, Kind::kSecretEdit, "", "********", false), "secret edit (52543)", Typing::Text, false,
            true);
        add(new KindRow(numeric, 40000, "", "1.00", false), "unregistered control (40000)", Typing::Text, false, true);
        add(new TzFileSelectionRow(numeric, 1, "tef", TzFileSelectionRow::kFileMustExist,
                                   "Motor Tef File (*.tef)|*.tef|All Files (*.*)|*.*||", new TzStaticHeader("File", "")),
            "file selection (52518)", Typing::Text, false, true);
        add(new KindRow(numeric, Kind::kHotSpotEdit, "", "1.00", true), "read-only cell with a button (52518)",
            Typing::Nothing, false, false);
        add(new KindRow(numeric, Kind::kEdit, "", "1.00", true), "read-only edit (disabled)", Typing::Nothing, false,
            false);
        add(new KindRow(numeric, Kind::kStatic, "", "1.00", true), "static text (52513)", Typing::Nothing, false, false);
        add(new KindRow(numeric, Kind::kProgress, "", "40", false), "progress (52536)", Typing::Nothing, false, false);
        grid->UpdateRows();
        grid->Backup();
        for (std::size_t i = 0; i < m_added.size(); ++i)
            m_added[i].row = m_addedRows[i]->GetRow();
        QTest::qWait(200);
        return grid;
    }

    // The page's own rows of each kind and the added ones.
    std::vector<Cell> Cells(TzPropertiesGrid& grid) const
    {
        std::vector<Cell> cells = {
            {"motor choice (52518, read-only)", RowOf(grid, "Motor Model"), Typing::Nothing, false, false},
            {"edit (52512)", RowOf(grid, "Inertia Ratio"), Typing::Text, false, true},
            {"choice (52532)", RowOf(grid, "PWM Switching Frequency"), Typing::Pick, true, false},
        };
        cells.insert(cells.end(), m_added.begin(), m_added.end());
        for (Cell& cell : cells) {
            if (cell.typing == Typing::Nothing)
                cell.letter = 'O';
            if (cell.typing != Typing::Pick)
                continue;
            // A list's letter begins its last entry.
            const std::vector<std::string> entries =
                TzComboBox::EntriesOf(grid.GetStyleRowCol(cell.row, kValue).GetChoiceList());
            if (!entries.empty() && !entries.back().empty())
                cell.letter = entries.back().front();
        }
        return cells;
    }

    // Makes the cell current as `reach` says; false when the reach does not apply to it.
    bool ReachCell(GridPerson& person, const Cell& cell, Reach reach, int editRow)
    {
        TzPropertiesGrid& grid = person.Grid();
        switch (reach) {
        case Reach::Click:
            person.Click(cell.row, kValue);
            return true;
        case Reach::DoubleClick:
            person.DoubleClick(cell.row, kValue);
            return true;
        case Reach::DropDownEscaped:
            if (!cell.dropDown)
                return false;
            // The page reads the rows that come into sight one an idle round; a row the drive
            // cannot read brings its box whenever the round runs. A box takes an open list
            // away and a click while it is up goes to it: once it has been answered the list
            // is opened again. Each box comes once, so the tries end; a list that did not
            // drop down with no box shown meanwhile is a list that did not drop down.
            for (;;) {
                EXPECT_TRUE(RunEventsUntil([] { return !QApplication::activeModalWidget(); }, 60000))
                    << "a box stays up";
                const std::size_t boxes = m_boxes.Texts().size();
                person.Click(cell.row, kValue);
                // A list that did not stay (a display without a window manager takes a popup's
                // window away now and then) is clicked open on the cell's control, or opened
                // from the keys there, as a person opens it then.
                if (!QApplication::activePopupWidget())
                    person.Click(cell.row, kValue);
                if (!QApplication::activePopupWidget() && person.ControlHasFocus())
                    person.Key(Qt::Key_Down, Qt::AltModifier);
                if (QApplication::activePopupWidget())
                    break;
                if (m_boxes.Texts().size() == boxes) {
                    ++m_listsNotShown;
                    return false;
                }
            }
            person.Key(Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape closes the list";
            return true;
        case Reach::Tab: {
            const int above = cell.row - 1;
            if (above < 1 || grid.GetRowHeight(above) == 0)
                return false;
            person.Click(above, kName);
            person.Key(Qt::Key_Tab);
            return true;
        }
        case Reach::BackTab: {
            const int below = cell.row + 1;
            if (below > grid.GetRowCount() || grid.GetRowHeight(below) == 0)
                return false;
            person.Click(below, kName);
            person.Key(Qt::Key_Backtab, Qt::ShiftModifier);
            return true;
        }
        case Reach::AfterRefusal: {
            // A value the row refuses, typed into the cell itself where it takes one, else
            // into the page's edit row before the cell is clicked.
            const int typed = cell.editRow ? cell.row : editRow;
            person.Click(typed, kValue);
            for (const char digit : std::string("99999999"))
                person.Type(digit);
            m_boxes.Clear();
            person.Key(Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !m_boxes.Texts().empty() && !QApplication::activeModalWidget(); }))
                << "the refusal's box";
            person.Settle();
            if (typed != cell.row) {
                person.Key(Qt::Key_Escape);
                person.Click(cell.row, kValue);
            }
            return true;
        }
        }
        return false;
    }

    AnsweredBoxes m_boxes;
    // Dialogs of the program's own road: the set-up wizard's question declined, others
    // cancelled.
    DialogDriver m_dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, {}); }};
    int m_listsNotShown = 0;
    std::vector<Cell> m_added;
    std::vector<TzGridRow*> m_addedRows;
};

// The wheel over a cell whose list was opened and closed with Escape (the cell's control
// still open) scrolls the page: no entry is picked, nothing reaches the drive.
TEST_F(TavrinGridKeys, TheWheelOverAClosedListScrollsThePageAndWritesNothing)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    const QPointer<TzPropertiesGrid> grid = OpenMotorPage(*drive);
    ASSERT_FALSE(grid.isNull());
    // Short enough that the page scrolls.
    grid->window()->resize(1280, 400);
    GridPerson::Settle();
    ASSERT_GT(grid->verticalScrollBar()->maximum(), 0);
    GridPerson person(*grid);
    int tried = 0;
    for (const Cell& cell : Cells(*grid)) {
        if (!cell.dropDown || !person.Alive())
            continue;
        SCOPED_TRACE(cell.name);
        const std::string before = grid->GetValueRowCol(cell.row, kValue);
        if (!ReachCell(person, cell, Reach::DropDownEscaped, 0))
            continue;
        ++tried;
        m_sim.ClearLog();
        const int top = grid->verticalScrollBar()->value();
        person.Wheel(cell.row, kValue, top < grid->verticalScrollBar()->maximum() ? 2 : -2);
        EXPECT_NE(grid->verticalScrollBar()->value(), top) << "the page scrolls";
        person.Wheel(cell.row, kValue, top < grid->verticalScrollBar()->maximum() ? -2 : 2);
        EXPECT_EQ(Writes(), std::vector<std::string>{});
        EXPECT_EQ(grid->GetValueRowCol(cell.row, kValue), before);
        person.Key(Qt::Key_Escape);
    }
    EXPECT_GT(tried, 2) << "lists not shown: " << m_listsNotShown;
}

TEST_F(TavrinGridKeys, EveryCellKindTakesEveryKeyWhereverThePersonCameFrom)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    const QPointer<TzPropertiesGrid> grid = OpenMotorPage(*drive);
    ASSERT_FALSE(grid.isNull());
    GridPerson person(*grid);
    const std::vector<Cell> cells = Cells(*grid);
    const int editRow = RowOf(*grid, "Inertia Ratio");
    for (const Cell& cell : cells)
        ASSERT_GT(cell.row, 0) << cell.name;

    // After each way to the cell: its printable key, Return, Escape, Tab and an arrow, the
    // four arrows by turns.
    const Key arrows[] = {{"Up", Qt::Key_Up, Qt::NoModifier},
                          {"Left", Qt::Key_Left, Qt::NoModifier},
                          {"Down", Qt::Key_Down, Qt::NoModifier},
                          {"Right", Qt::Key_Right, Qt::NoModifier}};
    int cases = 0;
    int turn = 0;
    for (const Cell& cell : cells)
        for (const Reach reach : {Reach::Click, Reach::DoubleClick, Reach::DropDownEscaped, Reach::Tab, Reach::BackTab,
                                  Reach::AfterRefusal}) {
            const std::vector<Key> keys = {{"its letter", cell.letter, Qt::NoModifier},
                                           {"Return", Qt::Key_Return, Qt::NoModifier},
                                           {"Escape", Qt::Key_Escape, Qt::NoModifier},
                                           {"Tab", Qt::Key_Tab, Qt::NoModifier},
                                           arrows[turn++ % 4]};
            for (const Key& key : keys) {
                SCOPED_TRACE(cell.name + ", made current by " + NameOf(reach) + ", then " + key.name);
                // Each case from the page's first row, nothing open.
                person.Click(1, kName);
                ASSERT_TRUE(person.Alive());
                if (!ReachCell(person, cell, reach, editRow))
                    continue;
                ++cases;
                ASSERT_TRUE(person.Alive());
                const std::string before = grid->GetValueRowCol(cell.row, kValue);
                // The drive's record from the key on.
                m_sim.ClearLog();
                const std::size_t written = Writes().size();
                const bool printable = key.key < 0x80 && std::isprint(key.key);
                int curRow = 0;
                int curCol = 0;
                const bool onCell = grid->GetCurrentCell(curRow, curCol) && curRow == cell.row && curCol == kValue;
                EXPECT_TRUE(onCell) << "the cell is current, not " << curRow << "," << curCol;
                // An open list takes the key for a search among its entries, not for the
                // cell's text; where the key went is where it was given, whatever the
                // display does to the list afterwards (without a window manager it takes
                // the list and the window's activation away now and then).
                const bool toList = QApplication::activePopupWidget() != nullptr;
                if (printable)
                    person.Type(static_cast<char>(key.key));
                else
                    person.Key(key.key, key.modifiers);
                ASSERT_TRUE(person.Alive()) << "the page closed";

                // The key reached the control, or did nothing.
                if (printable && onCell && cell.typing == Typing::Text && !toList &&
                    QApplication::activePopupWidget() == nullptr) {
                    ASSERT_NE(grid->GetControl(), nullptr) << "typing opens the cell's control";
                    const std::string text = grid->GetControl()->GetText();
                    EXPECT_TRUE(!text.empty() && text.back() == static_cast<char>(key.key))
                        << "the control shows \"" << text << "\"";
                }
                if (printable && onCell && cell.typing == Typing::Nothing) {
                    EXPECT_EQ(grid->GetValueRowCol(cell.row, kValue), before);
                }
                const std::vector<std::string> writes = Writes();
                const std::vector<std::string> now(writes.begin() + static_cast<std::ptrdiff_t>(written), writes.end());
                if (printable && onCell && cell.typing == Typing::Pick) {
                    // At most the one write of the entry the key begins.
                    EXPECT_LE(now.size(), 1u) << ::testing::PrintToString(now);
                    const std::string shown = grid->GetDisplayText(cell.row, kValue);
                    if (!now.empty()) {
                        EXPECT_TRUE(!shown.empty() && std::toupper(shown[0]) == std::toupper(key.key)) << shown;
                    }
                } else {
                    EXPECT_TRUE(now.empty()) << "nothing chosen, something written: " << ::testing::PrintToString(now);
                }

                // Whatever was open is closed without storing; nothing typed reaches the drive.
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                person.Key(Qt::Key_Escape);
                ASSERT_TRUE(person.Alive());
                const std::vector<std::string> after = Writes();
                EXPECT_EQ(after.size(), writes.size())
                    << "written after the cell was left: " << ::testing::PrintToString(after);
            }
        }
    EXPECT_GT(cases, 350);
    EXPECT_EQ(m_listsNotShown, 0) << "lists that did not drop down";
    // The program ends as a person ends it.
    QAction* exit = m_app->GetMainFrame()->CommandAction(TzMorvaneApp::kCmdExit);
    ASSERT_NE(exit, nullptr);
    m_boxes.AnswerWithEscape(false);
    exit->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_app->GetMainFrame()->isVisible(); }));
}

} // namespace
} // namespace tavrin_grid_keys_test
