// Tavrin as a user starts it, with a simulated drive whose line goes silent between the
// start of a motion and its stop: each start of the indexing windows (homing, an index) of
// a VexaA and a Brenn drive, stopped by its stop row, by the window's close box or by Exit.
// The lost line asks its question; while it is open the line answers again, and Retry: the
// stop is the first frame the drive receives, and the drive's record of what it was told
// ends at rest.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/MotionNodeMgr.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/shell/WindowCloseSupport.h"
#include "tests/drives/models/BrennFixture.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTreeWidgetItem>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace tavrin_motion_stops_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kRetryQuestion = "Communications have been lost with the drive, Retry?";

struct Family {
    const char* name;
    const char* scanKey;  // the serial line's scan that finds it; null: the Vexa scan
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

const Family kFamilies[] = {
    {"VexaA", nullptr},
    {"Brenn", "Brenn"},
};

// A start of the indexing control window: its row and what the drive receives for it and
// for its stop.
struct Start {
    const char* name;
    unsigned command;
    unsigned stopCommand;
    const char* sent;
    const char* stop;
};

const Start kStarts[] = {
    {"Homing", motion::MotionNodeMgr::kStartHoming, motion::MotionNodeMgr::kStopHoming, "XCE0&0", "XCE0&1"},
    {"Index", motion::MotionNodeMgr::kStartIndex, motion::MotionNodeMgr::kStopIndex, "XCE5&2", "XCE5&3"},
};

void PrintTo(const Start& start, std::ostream* out)
{
    *out << start.name;
}

// How the user stops it.
enum class Way { StopRow, CloseBox, Exit };

using Case = std::tuple<Family, Start, Way>;

class TavrinMotionStops : public TavrinProgram, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = std::get<0>(GetParam());
        m_drive.SetValue("SET007", "1");
        m_drive.AnswerEveryRead("0");
        for (const Start& start : kStarts)
            for (const char* command : {start.sent, start.stop})
                m_drive.AddAcknowledged(command);
        if (family.scanKey) {
            SetSerialDriveValues(m_drive, "1.39.5", "200");
            m_drive.SetValue("SET702", "200");
            m_drive.SetExtendedDigits(4);
            SetUserValue("Serial Port", "Baud Rate", "38400");
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + family.scanKey, "1");
            SetUserValue(TzScanInfo::kSection, std::string(family.scanKey) + "NodeTo", "1");
        }
        // The drive hears what crosses the line while it is up, and keeps it.
        m_sim.SetResponder([this](const std::string& frame) -> std::string {
            if (m_lineDown)
                return {};
            {
                std::lock_guard lock(m_recordMutex);
                m_record.push_back(FrameCommand(frame));
            }
            return m_drive.Respond(frame);
        });
        // The line answers again while the question is open.
        m_messages.WhileShown(kRetryQuestion, [this] { LineUp(); });
        m_messages.AnswerAlways(kRetryQuestion, platform::MsgAnswer::kRetry);
    }

    void LineDown() { m_lineDown = true; }
    void LineUp()
    {
        if (!m_lineDown)
            return;
        std::lock_guard lock(m_recordMutex);
        m_cameBack = m_record.size();
        m_lineDown = false;
    }
    // What the drive received since the line answered again.
    Texts SinceLineCameBack() const
    {
        std::lock_guard lock(m_recordMutex);
        return Texts(m_record.begin() + static_cast<std::ptrdiff_t>(std::min(m_cameBack, m_record.size())),
                     m_record.end());
    }
    // Whether the last motion the drive was told of, start or stop, is a stop.
    bool RecordEndsAtRest(const Start& start) const
    {
        std::lock_guard lock(m_recordMutex);
        for (auto it = m_record.rbegin(); it != m_record.rend(); ++it) {
            if (*it == start.sent)
                return false;
            if (*it == start.stop || *it == "SVROF")
                return true;
        }
        return false;
    }

    // The indexing control window of the drive's "Indexing" node, opened from its menu.
    TzPropertiesView* OpenControlWindow(motion::IndexNodeMgr*& node)
    {
        QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
        QTreeWidgetItem* indexItem = Child(Child(driveItem, "Mode Configuration"), "Indexing");
        EXPECT_NE(indexItem, nullptr);
        node = indexItem ? dynamic_cast<motion::IndexNodeMgr*>(TzWorkspaceView::NodeMgrOf(indexItem)) : nullptr;
        if (!node)
            return nullptr;
        const std::vector<unsigned> menu = tztest::ContextMenuIds(*m_app->GetWorkspaceView(), indexItem);
        EXPECT_NE(std::find(menu.begin(), menu.end(), motion::MotionNodeMgr::kIndexingControlPanel), menu.end());
        EXPECT_TRUE(m_app->GetWorkspaceView()->RouteCommand(motion::MotionNodeMgr::kIndexingControlPanel));
        int at = 0;
        if (!node->FindIcon(motion::IndexNodeMgr::kControlIcon, at))
            return nullptr;
        return node->GetPropsView(at);
    }

    mutable std::mutex m_recordMutex;
    Texts m_record;
    std::size_t m_cameBack = 0;
    std::atomic<bool> m_lineDown{false};

    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_P(TavrinMotionStops, TheStopGivenOnASilentLineIsTheFirstFrameOnceItAnswers)
{
    const auto& [family, start, way] = GetParam();
    ASSERT_NE(StartWithOneDrive(), nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    m_drive.SetEnabled(true);
    motion::IndexNodeMgr* node = nullptr;
    TzPropertiesView* window = OpenControlWindow(node);
    ASSERT_NE(window, nullptr);
    if (start.command == motion::MotionNodeMgr::kStartIndex) {
        TzAttribute* number = node->GetIndex() ? &node->GetIndex()->IndexNumber() : nullptr;
        ASSERT_NE(number, nullptr);
        ASSERT_TRUE(number->SetAsString("5"));
    }
    RunEventsUntil([] { return false; }, 100);

    ASSERT_TRUE(ClickServiceRow(*window, start.command));
    {
        std::lock_guard lock(m_recordMutex);
        ASSERT_NE(std::find(m_record.begin(), m_record.end(), start.sent), m_record.end());
    }
    m_messages.Clear();
    LineDown();
    switch (way) {
    case Way::StopRow: ASSERT_TRUE(ClickServiceRow(*window, start.stopCommand)); break;
    case Way::CloseBox: {
        QPointer<CSizableChildFrame> frame(node->GetPropsFrame(0));
        ASSERT_FALSE(frame.isNull());
        ASSERT_TRUE(ClickCloseBox(*frame));
        ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return frame.isNull(); }, 10000)) << "the window stayed";
        break;
    }
    case Way::Exit: {
        QAction* exit = m_app->GetMainFrame()->CommandAction(TzMorvaneApp::kCmdExit);
        ASSERT_NE(exit, nullptr);
        exit->trigger();
        break;
    }
    }
    RunEventsUntil([&] { return !m_lineDown && !SinceLineCameBack().empty(); }, 10000);
    EXPECT_FALSE(m_lineDown) << "the lost line was never asked about";
    const Texts after = SinceLineCameBack();
    const std::string expected = way == Way::CloseBox ? "SVROF" : start.stop;
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), expected) << ::testing::PrintToString(after);
    EXPECT_TRUE(RecordEndsAtRest(start)) << ::testing::PrintToString(m_record);
}

std::string NameOf(const ::testing::TestParamInfo<Case>& info)
{
    const auto& [family, start, way] = info.param;
    const char* ways[] = {"StopRow", "CloseBox", "Exit"};
    return std::string(family.name) + "_" + start.name + "_" + ways[static_cast<int>(way)];
}

INSTANTIATE_TEST_SUITE_P(Starts, TavrinMotionStops,
                         ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::ValuesIn(kStarts),
                                            ::testing::Values(Way::StopRow, Way::CloseBox, Way::Exit)),
                         NameOf);

} // namespace
} // namespace tavrin_motion_stops_end_to_end_test
