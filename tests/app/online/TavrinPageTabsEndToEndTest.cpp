// Tavrin as a user starts it, with a simulated VexaA drive at node 1 on a line of 9600 baud and
// five of its pages open as tabs of the workbook (the drive's own page, "Motor", "Tuning",
// "Encoders", and "Faults" in front): the drive is asked for what the page in front shows and
// its status, as with that page open alone, and nothing for the pages behind it; a page
// brought to the front shows what the drive holds at once.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "tests/app/online/PageTabsSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/IdleRounds.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tavrin_page_tabs_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kSpanMs = 3000;

using Polls = std::map<std::string, int>;

std::set<std::string> Commands(const Polls& polls)
{
    std::set<std::string> commands;
    for (const auto& [command, count] : polls)
        commands.insert(command);
    return commands;
}

// The commands of `polls` that are not in `of`.
std::set<std::string> Outside(const Polls& polls, const std::set<std::string>& of)
{
    std::set<std::string> outside;
    for (const auto& [command, count] : polls)
        if (!of.count(command))
            outside.insert(command);
    return outside;
}

// The commands of each idle round since the record was cleared, in order: the frames of
// the program's idle rounds told apart.
std::vector<std::set<std::string>> RoundsOf(const IdleRounds& idle, const SimDrive& sim)
{
    const std::vector<std::string> commands = CommandsOf(sim);
    const std::vector<std::size_t>& starts = idle.Starts();
    std::vector<std::set<std::string>> rounds;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : commands.size();
        std::set<std::string> round;
        for (std::size_t at = starts[i]; at < end && at < commands.size(); ++at)
            round.insert(commands[at]);
        rounds.push_back(round);
    }
    return rounds;
}

class PageTabs : public TavrinProgram {
protected:
    // The value texts of the grid's rows.
    static std::vector<std::string> Values(TzPropertiesGrid& grid)
    {
        std::vector<std::string> values;
        for (int row = 1; row <= grid.GetRowCount(); ++row)
            values.push_back(grid.GetValueRowCol(row, TzAttributeRow::kValueCol));
        return values;
    }
    // Polls of the drive over the span on the line of 9600 baud.
    Polls SlowLinePolls()
    {
        m_sim.SetLineRate(9600);
        const Polls polls = PollsDuring(m_sim, kSpanMs);
        m_sim.SetLineRate(0);
        return polls;
    }

    DialogDriver m_dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, ""); }};
};

TEST_F(PageTabs, OnlyThePageInFrontIsPolledAndAPageBroughtToTheFrontShowsTheDriveAtOnce)
{
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = ShowOverTheScreen(*m_app);
    ASSERT_NE(driveItem, nullptr);
    TzMainFrame& frame = *m_app->GetMainFrame();
    QMdiArea& area = *frame.MdiArea();

    // What the program polls with no page open (the drive's status), and with "Faults" open
    // alone.
    const std::set<std::string> none = PolledOverRounds(m_sim, 20);
    std::map<std::string, QMdiSubWindow*> tabs;
    tabs["Faults"] = OpenPageTab(*m_app, driveItem, "Faults");
    ASSERT_NE(tabs["Faults"], nullptr);
    ASSERT_TRUE(IdleRounds().RunFor(2));
    const Polls alone = SlowLinePolls();
    ASSERT_FALSE(Outside(alone, none).empty()) << "the page polls its rows";

    // The five as tabs, "Faults" brought to the front with a click on its tab: the line
    // carries what it carried with the page alone, as often.
    std::set<std::string> motorReads;
    for (const std::string& page : FivePages()) {
        if (page == "Faults")
            continue;
        m_sim.ClearLog();
        tabs[page] = OpenPageTab(*m_app, driveItem, page);
        ASSERT_NE(tabs[page], nullptr) << page;
        if (page == "Motor")
            for (const std::string& command : CommandsOf(m_sim))
                motorReads.insert(command);
    }
    ASSERT_EQ(area.subWindowList().size(), 5);
    ASSERT_TRUE(ClickTab(area, tabs["Faults"]));
    ASSERT_TRUE(IdleRounds().RunFor(2));
    const Polls five = SlowLinePolls();
    EXPECT_EQ(Outside(five, Commands(alone)), std::set<std::string>{}) << "the pages behind the front one";
    for (const auto& [command, count] : alone) {
        const auto polled = five.find(command);
        EXPECT_GE(polled == five.end() ? 0 : polled->second, count * 7 / 10)
            << command << ": " << count << " times a span with the page alone";
    }

    // The drive changes what the "Motor" page shows while the page is behind: the page
    // shows what it read when it opened, however long it stays there.
    auto* motorView = dynamic_cast<TzPropertiesView*>(tabs["Motor"]->widget());
    ASSERT_NE(motorView, nullptr);
    TzPropertiesGrid& motor = *motorView->GetParamGrid();
    const std::vector<std::string> opened = Values(motor);
    const std::set<std::string> faults = Commands(alone);
    for (const std::string& read : motorReads) {
        if (read.rfind("SET", 0) != 0 || none.count(read) || faults.count(read))
            continue;
        std::string value = m_drive.Value(read);
        if (value.empty())
            continue;
        value.back() = value.back() == '1' ? '2' : '1';
        m_drive.SetValue(read, value);
    }
    ASSERT_TRUE(IdleRounds().RunFor(20));
    EXPECT_EQ(Values(motor), opened);

    // Brought to the front by a click on its tab, it reads every row it shows in the first
    // idle round that reads it: the rows the page goes on polling were all read there.
    std::set<std::string> first;
    {
        m_sim.ClearLog();
        const IdleRounds rounds(&m_sim);
        ASSERT_TRUE(ClickTab(area, tabs["Motor"]));
        const auto readsTheMotor = [&](const std::set<std::string>& round) {
            return std::any_of(round.begin(), round.end(),
                               [&](const std::string& command) { return motorReads.count(command) && !none.count(command); });
        };
        // Until a round that reads it has ended (the next one began).
        ASSERT_TRUE(RunEventsUntil(
            [&] {
                const std::vector<std::set<std::string>> all = RoundsOf(rounds, m_sim);
                const auto found = std::find_if(all.begin(), all.end(), readsTheMotor);
                if (found == all.end() || found + 1 == all.end())
                    return false;
                first = *found;
                return true;
            },
            30000));
    }
    const std::vector<std::string> current = Values(motor);
    EXPECT_NE(current, opened);
    std::set<std::string> polled;
    for (const std::string& command : PolledOverRounds(m_sim, 40))
        if (!none.count(command))
            polled.insert(command);
    std::set<std::string> missing;
    for (const std::string& command : polled)
        if (!first.count(command))
            missing.insert(command);
    EXPECT_FALSE(polled.empty());
    EXPECT_EQ(missing, std::set<std::string>{}) << "polled later, not read at once";
    EXPECT_EQ(Values(motor), current) << "the page showed the drive from the first round on";

    // The main window minimised: nothing of any page is polled.
    frame.showMinimized();
    ASSERT_TRUE(IdleRounds().RunFor(2));
    std::set<std::string> minimized;
    for (const std::string& command : PolledOverRounds(m_sim, 20))
        if (!none.count(command))
            minimized.insert(command);
    EXPECT_EQ(minimized, std::set<std::string>{});
    frame.showNormal();
}

}  // namespace
}  // namespace tavrin_page_tabs_end_to_end_test
