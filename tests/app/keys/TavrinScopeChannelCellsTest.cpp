// Tavrin on an X11 display with a simulated drive of each family that has an oscilloscope on
// the line, its oscilloscope window open: a person types into the value cell of each channel
// row (the channels' "Input Signal" and the "Trigger Signal"), reached by one click or by a
// double-click, and ends with Return, Tab or a click on another cell. A text that names
// another signal of the row's list picks it as the channel set-up does: the drive hears the
// write and the cell names the signal. Any other text is refused: nothing reaches the drive
// and the cell names the signal the channel records. A cell that takes no text (a channel
// switched off, a serial drive's row) takes no letter either.

#include "drives/scope/TzKestChannelRow.h"
#include "drives/scope/VexaABChannelRow.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "tests/app/keys/KeysSupport.h"
#include "tests/app/online/ScopeFamilies.h"
#include "tests/app/shell/GridTestSupport.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin_scope_channel_cells_test {
namespace {

using namespace tztest;

constexpr int kValue = TzAttributeRow::kValueCol;
constexpr int kName = 2;
constexpr std::uint32_t kNoCode = 0xFFFFFFFFu;

enum class Reach { Click, DoubleClick };
enum class End { Return, Tab, ClickElsewhere };

const char* NameOf(Reach reach)
{
    return reach == Reach::Click ? "one click" : "a double-click";
}

const char* NameOf(End end)
{
    switch (end) {
    case End::Return: return "Return";
    case End::Tab: return "Tab";
    case End::ClickElsewhere: return "a click on another cell";
    }
    return "";
}

// Every option of a list, its sub-lists first.
void AllOptions(const TzChannelOptionList& list, std::vector<const TzChannelOption*>& options)
{
    for (const TzChannelOptionList* child : list.GetChildren())
        AllOptions(*child, options);
    for (const TzChannelOption* option : list.GetChannelOptions())
        options.push_back(option);
}

// The name of the signal the attribute records, as the list names it.
std::string RecordedName(const TzKestChannelRow& row)
{
    const TzChannelOption* option = row.GetOptions()->FindOption(row.GetAttribute()->GetInternalAsUINT());
    return option ? option->GetName() : std::string("Unassigned");
}

class TavrinScopeChannelCells : public ScopeFamilyProgram {
protected:
    // A reply late by the machine's load is no read error whose box comes between two keys.
    TavrinScopeChannelCells() : ScopeFamilyProgram(1000) {}

    void SetUp() override
    {
        ScopeFamilyProgram::SetUp();
        // A drive that answers every read with "0000" holds a whole set-up of its scope.
        if (m_drive.Value("SET958").empty())
            m_drive.SetValue("SET958", "00000030200000064510012008000100");
    }

    // The commands the drive received that write something: what is not a read.
    std::vector<std::string> Writes() const
    {
        std::vector<std::string> writes;
        for (const std::string& command : CommandsOf(m_sim))
            if (IsWrite(command))
                writes.push_back(command);
        return writes;
    }

    static bool IsWrite(const std::string& command)
    {
        for (const char* write : {"STR", "CHP", "XHP", "PDW"})
            if (command.rfind(write, 0) == 0)
                return true;
        return false;
    }

    // Another signal of the row's list than the one recorded, the `turn`-th such: one its name
    // alone names and a keyboard types.
    static const TzChannelOption* AnotherSignal(const TzKestChannelRow& row, int turn)
    {
        std::vector<const TzChannelOption*> options;
        AllOptions(*row.GetOptions(), options);
        std::vector<const TzChannelOption*> others;
        for (const TzChannelOption* option : options) {
            const std::string& name = option->GetName();
            bool typeable = !name.empty();
            for (const char c : name)
                typeable = typeable && c >= ' ' && c <= '~';
            if (typeable && option->GetIndex() != row.GetAttribute()->GetInternalAsUINT() &&
                row.GetOptions()->FindIndex(name) == option->GetIndex())
                others.push_back(option);
        }
        return others.empty() ? nullptr : others[static_cast<std::size_t>(turn) % others.size()];
    }

    // The oscilloscope window maximised in front of the shown main window, which has the
    // keyboard; its grid.
    TzPropertiesGrid* InFront(VexaScopeNodeMgr& node)
    {
        m_app->GetMainFrame()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_app->GetMainFrame()));
        if (QMdiSubWindow* frame = node.GetFrame()) {
            frame->showMaximized();
            frame->mdiArea()->setActiveSubWindow(frame);
        }
        GridPerson::Activate(m_app->GetMainFrame());
        RunEventsFor(200);
        return node.GetScopeView()->GetGrid();
    }

    AnsweredBoxes m_boxes;
};

TEST_P(TavrinScopeChannelCells, ATypedNamePicksItsSignalAndAnyOtherTextIsRefused)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    VexaScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    const QPointer<TzPropertiesGrid> grid = InFront(*node);
    ASSERT_FALSE(grid.isNull());

    std::vector<TzKestChannelRow*> rows;
    for (TzGridRow* candidate : grid->GetRows())
        if (auto* row = dynamic_cast<TzKestChannelRow*>(candidate); row && row->GetAttribute() && row->GetOptions())
            if (OpenRow(*grid, row->GetAttribute()->GetName()) && grid->GetRowHeight(row->GetRow()) > 0)
                rows.push_back(row);
    // The channels and the trigger.
    ASSERT_GE(rows.size(), static_cast<std::size_t>(GetParam().channels) + 1);

    GridPerson person(*grid);
    int picks = 0;
    int turn = 0;
    for (TzKestChannelRow* row : rows)
        for (const Reach reach : {Reach::Click, Reach::DoubleClick})
            for (const End end : {End::Return, End::Tab, End::ClickElsewhere})
                for (const bool aName : {true, false}) {
                    const TzChannelOption* other = AnotherSignal(*row, turn++);
                    ASSERT_NE(other, nullptr) << row->GetAttribute()->GetName();
                    const std::string typed = aName ? other->GetName() : std::string("xyz");
                    SCOPED_TRACE(std::string(GetParam().name) + " " + row->GetAttribute()->GetName() + " (row " +
                                 std::to_string(row->GetRow()) + "), reached by " + NameOf(reach) + ", \"" + typed +
                                 "\" typed, then " + NameOf(end));
                    const std::uint32_t before = row->GetAttribute()->GetInternalAsUINT();
                    // Only a Vexa-style row of a channel switched on takes text.
                    const bool takesText = dynamic_cast<VexaABChannelRow*>(row) && row->GetAttribute()->GetEnabled();

                    person.Click(row->GetRow(), kName);
                    m_sim.ClearLog();
                    if (reach == Reach::Click)
                        person.Click(row->GetRow(), kValue);
                    else
                        person.DoubleClick(row->GetRow(), kValue);
                    ASSERT_TRUE(person.Alive());
                    // A double-click selects the word under the mouse: the whole text goes, as a
                    // person who means to replace it selects it.
                    if (reach == Reach::DoubleClick && person.ControlHasFocus())
                        person.Key(Qt::Key_A, Qt::ControlModifier);
                    for (const char letter : typed)
                        person.Type(letter);
                    ASSERT_TRUE(person.Alive());
                    // The text the cell's control holds: what the ending hands over.
                    const std::string entered = grid->GetControlText();
                    const std::uint32_t named = row->GetOptions()->FindIndex(entered);
                    const bool picked = takesText && named != kNoCode && named != before;
                    EXPECT_EQ(entered == typed, takesText) << "the cell holds \"" << entered << "\"";
                    switch (end) {
                    case End::Return: person.Key(Qt::Key_Return); break;
                    case End::Tab: person.Key(Qt::Key_Tab); break;
                    case End::ClickElsewhere: person.Click(row->GetRow(), kName); break;
                    }
                    RunEventsFor(50);
                    ASSERT_TRUE(person.Alive());

                    EXPECT_EQ(row->GetAttribute()->GetInternalAsUINT(), picked ? named : before);
                    EXPECT_EQ(grid->GetValueRowCol(row->GetRow(), kValue), RecordedName(*row));
                    if (picked) {
                        ++picks;
                        EXPECT_FALSE(Writes().empty()) << ::testing::PrintToString(CommandsOf(m_sim));
                    } else {
                        EXPECT_EQ(Writes(), std::vector<std::string>{}) << ::testing::PrintToString(CommandsOf(m_sim));
                    }
                }
    // Every Vexa-style family has a channel switched on, whose cell took the names.
    bool vexaStyle = false;
    for (TzKestChannelRow* row : rows)
        vexaStyle = vexaStyle || dynamic_cast<VexaABChannelRow*>(row);
    if (vexaStyle) {
        EXPECT_GT(picks, 0);
    }
}

// The cell of channel A double-clicked open, then "Current Cont." sets the channels while it is
// open (the window's button takes no editing away): the open cell shows the preset's signal,
// and the click that ends the editing leaves it so, in the drive too.
class TavrinScopeChannelCellsPreset : public TavrinScopeChannelCells {};

TEST_P(TavrinScopeChannelCellsPreset, APresetWhileTheCellIsOpenIsWhatTheCellEndsWith)
{
    VexaScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    const QPointer<TzPropertiesGrid> grid = InFront(*node);
    ASSERT_FALSE(grid.isNull());
    TzKestChannelRow* channelA = nullptr;
    for (TzGridRow* candidate : grid->GetRows())
        if (auto* row = dynamic_cast<VexaABChannelRow*>(candidate); row && row->IsScopeView() && !channelA)
            channelA = row;
    ASSERT_NE(channelA, nullptr);
    ASSERT_NE(channelA->GetAttribute()->GetInternalAsUINT(), 3u);
    GridPerson person(*grid);
    person.Click(channelA->GetRow(), kName);
    person.DoubleClick(channelA->GetRow(), kValue);
    ASSERT_TRUE(grid->IsActiveCurrentCell()) << "the cell's control is open";
    node->DoCommand(VexaScopeNodeMgr::kCurrentControl);
    EXPECT_EQ(channelA->GetAttribute()->GetInternalAsUINT(), 3u);
    EXPECT_EQ(grid->GetControlText(), "Current Command");
    m_sim.ClearLog();
    person.Click(channelA->GetRow(), kName);
    RunEventsFor(50);
    EXPECT_EQ(channelA->GetAttribute()->GetInternalAsUINT(), 3u);
    EXPECT_EQ(grid->GetValueRowCol(channelA->GetRow(), kValue), "Current Command");
    EXPECT_EQ(Writes(), std::vector<std::string>{}) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(m_drive.Value("SET958").substr(30, 2), "03");
}

INSTANTIATE_TEST_SUITE_P(EveryScopeFamily, TavrinScopeChannelCells, ::testing::ValuesIn(kFamilies), tztest::NameOf);
INSTANTIATE_TEST_SUITE_P(AVexaA, TavrinScopeChannelCellsPreset, ::testing::Values(kFamilies[0]), tztest::NameOf);

} // namespace
} // namespace tavrin_scope_channel_cells_test
