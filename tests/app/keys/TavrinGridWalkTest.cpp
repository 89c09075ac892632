// A hurried person at the pages of Tavrin on an X11 display: a seeded walk of clicks and
// keys over the Tuning, Motor, Encoders and Digital Inputs pages of a VexaA, a VexaN and a
// Brenn drive, one page at a time, off line (inserted into a new database) and on line (a
// simulated drive on a pseudo-terminal), every box answered. The program lives through
// every walk. The suite's walks are short (a few hundred events a page); the long ones
// (thousands of events a page, several seeds) are the disabled suite
// DISABLED_Long/TavrinGridWalkLong, run by tools/run-grid-walk.sh.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "tests/app/keys/GridWalk.h"
#include "tests/app/keys/KeysSupport.h"
#include "tests/app/online/PersonAtThePage.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/DatabaseTreeFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <QMdiSubWindow>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tavrin_grid_walk_test {
namespace {

using namespace tztest;

const std::vector<std::string> kPages = {"Tuning", "Motor", "Encoders", "Digital Inputs"};

struct Family {
    const char* name;
    const char* insert;                              // its entry of the database node's menu
    std::function<void(SimAsciiDrive&)> answers;     // what the simulated drive holds
    bool serialScan = false;                         // found by a scan of the serial drives' node
};

// The drive commands a page's rows start (a reset, an encoder's) run until "TOK".
const Family kFamilies[] = {
    {"VexaA", "Insert VexaA", [](SimAsciiDrive& drive) { drive.AddUntilDone("ETC"); }},
    {"VexaN", "Insert VexaN",
     [](SimAsciiDrive& drive) {
         SetVexaNetworkValues(drive, "305", "2.05");
         drive.AddUntilDone("ETC");
     }},
    {"Brenn", "Insert Brenn",
     [](SimAsciiDrive& drive) {
         drive.SetValue("SET702", "200");
         SetSerialDriveValues(drive, "1.39.5");
     },
     true},
};

struct WalkCase {
    const Family* family;
    bool onLine;
};

void PrintTo(const WalkCase& walk, std::ostream* out)
{
    *out << walk.family->name << (walk.onLine ? " on line" : " off line");
}

std::string NameOf(const ::testing::TestParamInfo<WalkCase>& info)
{
    return info.param.onLine ? "OnLine" : "OffLine";
}

// The family off line and on line.
auto BothLines(const Family& family)
{
    return ::testing::Values(WalkCase{&family, false}, WalkCase{&family, true});
}

// A whole number from the environment, or the fallback.
int FromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

class TavrinGridWalk : public TavrinWithDatabase, public ::testing::WithParamInterface<WalkCase> {
protected:
    // A reply late by the machine's load is no read error: the walk's boxes are its own.
    TavrinGridWalk() : TavrinWithDatabase(1000) {}

    // The program with the family's drive, off line or on line; its tree item, or null.
    QTreeWidgetItem* StartWithTheDrive()
    {
        const WalkCase& walk = GetParam();
        if (!walk.onLine) {
            StartWithNewDatabase();
            return Insert(walk.family->insert);
        }
        if (walk.family->serialScan)
            m_drive.SetValue("SET702", "0"); // the analog line's scan finds nothing
        else
            walk.family->answers(m_drive);
        m_app = std::make_unique<TzMorvaneApp>();
        if (!m_app->InitInstance({"Tavrin"}))
            return nullptr;
        TzOnLine& online = m_app->GetOnLine();
        if (!RunEventsUntil([&] { return !online.IsScanning(); }))
            return nullptr;
        TzObject* drive = online.GetChildren().empty() ? nullptr : online.GetChildren().front();
        if (walk.family->serialScan) {
            walk.family->answers(m_drive);
            std::string message;
            online.ScanNode(1, drive, message, 4);
        }
        m_app->GetMainFrame()->resize(1280, 800);
        m_app->GetMainFrame()->show();
        return drive ? OnLineItemOf(*m_app, drive) : nullptr;
    }

    // Walks each page of the drive once per seed, each walk from the page just opened.
    void WalkThePages(const std::vector<unsigned>& seeds, GridWalk::Limits limits)
    {
        QTreeWidgetItem* drive = StartWithTheDrive();
        ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
        TzMainFrame& frame = *m_app->GetMainFrame();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        GridPerson::Activate(&frame);
        for (std::size_t page = 0; page < kPages.size(); ++page)
            for (const unsigned seed : seeds) {
                SCOPED_TRACE(kPages[page] + ", seed " + std::to_string(seed));
                QTreeWidgetItem* item = Child(drive, kPages[page]);
                ASSERT_NE(item, nullptr);
                TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
                ASSERT_NE(node, nullptr);
                const QPointer<TzPropertiesGrid> grid = OpenPageInFront(*node);
                ASSERT_FALSE(grid.isNull());
                // One walk per page and seed, the same every run.
                GridWalk walk(*grid, frame, m_boxes, seed * 7919u + static_cast<unsigned>(page) * 131u);
                const int given = walk.Run(limits);
                ASSERT_TRUE(walk.Alive()) << "the page closed after " << given << " events: " << walk.Last()
                                          << "\nboxes: " << ::testing::PrintToString(m_boxes.Texts())
                                          << "\nlast frames: " << ::testing::PrintToString(LastFrames());
                EXPECT_GT(given, 0);
                // The page is closed as a person closes it, whatever the walk left open.
                GridPerson(*grid).Key(Qt::Key_Escape);
                ASSERT_FALSE(grid.isNull()) << walk.Last();
                QMdiSubWindow* window = nullptr;
                for (QWidget* up = grid; up && !window; up = up->parentWidget())
                    window = qobject_cast<QMdiSubWindow*>(up);
                ASSERT_NE(window, nullptr);
                window->close();
                QTest::qWait(50);
                ASSERT_TRUE(frame.isVisible()) << walk.Last();
            }
        // The program ends as a person ends it: File > Exit, nothing kept.
        m_boxes.AnswerNext(platform::MsgAnswer::kNo);
        QAction* exit = frame.CommandAction(TzMorvaneApp::kCmdExit);
        ASSERT_NE(exit, nullptr);
        exit->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.isVisible(); }, 10000))
            << ::testing::PrintToString(m_boxes.Texts());
    }

    // The last frames the simulated drive received.
    std::vector<std::string> LastFrames() const
    {
        const std::vector<std::string> frames = BareFrames(m_sim);
        return {frames.end() - std::min<std::ptrdiff_t>(12, static_cast<std::ptrdiff_t>(frames.size())), frames.end()};
    }

    AnsweredBoxes m_boxes;
};

// A few hundred events a page, one seed; seconds a page.
TEST_P(TavrinGridWalk, ThePagesLiveThroughAShortWalk)
{
    // A seed of its own for each family and line.
    const unsigned seed = static_cast<unsigned>(FromEnvironment("TAVRIN_WALK_SEED", 1)) +
                          static_cast<unsigned>(GetParam().family - kFamilies) * 2u + (GetParam().onLine ? 1u : 0u);
    WalkThePages({seed},
                 {FromEnvironment("TAVRIN_WALK_EVENTS", 150), 10000});
}

// One suite a family, so that the families' walks run side by side.
INSTANTIATE_TEST_SUITE_P(VexaA, TavrinGridWalk, BothLines(kFamilies[0]), NameOf);
INSTANTIATE_TEST_SUITE_P(VexaN, TavrinGridWalk, BothLines(kFamilies[1]), NameOf);
INSTANTIATE_TEST_SUITE_P(Brenn, TavrinGridWalk, BothLines(kFamilies[2]), NameOf);

// Thousands of events a page and several seeds: a disabled suite, run by name
// (tools/run-grid-walk.sh). TAVRIN_WALK_EVENTS, TAVRIN_WALK_SEEDS and TAVRIN_WALK_SECONDS
// (a page's bound) change its size.
class TavrinGridWalkLong : public TavrinGridWalk {};

TEST_P(TavrinGridWalkLong, ThePagesLiveThroughALongWalk)
{
    std::vector<unsigned> seeds;
    for (int seed = 1; seed <= FromEnvironment("TAVRIN_WALK_SEEDS", 4); ++seed)
        seeds.push_back(static_cast<unsigned>(seed * 101));
    WalkThePages(seeds, {FromEnvironment("TAVRIN_WALK_EVENTS", 3000), FromEnvironment("TAVRIN_WALK_SECONDS", 600) * 1000});
}

std::string FamilyAndLine(const ::testing::TestParamInfo<WalkCase>& info)
{
    return std::string(info.param.family->name) + NameOf(info);
}

INSTANTIATE_TEST_SUITE_P(DISABLED_Long, TavrinGridWalkLong,
                         ::testing::Values(WalkCase{&kFamilies[0], false}, WalkCase{&kFamilies[0], true},
                                           WalkCase{&kFamilies[1], false}, WalkCase{&kFamilies[1], true},
                                           WalkCase{&kFamilies[2], false}, WalkCase{&kFamilies[2], true}),
                         FamilyAndLine);

} // namespace
} // namespace tavrin_grid_walk_test
