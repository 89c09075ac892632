// Tavrin as a user starts it, with a simulated VexaA, Brenn or Pramo drive found by the scan:
// the "Indexing" node's own window and its "Indexing Control Panel...", opened from the
// node's menu with the drive enabled (by the panel's "Enable Drive" where it is open) or
// disabled, and closed by the close box of its tab. Closing a VexaA or Brenn window disables
// the connected drive ("SVROF"); closing a Pramo window does not: it only has the drive store
// its parameters, as every properties window's close does.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/MotionNodeMgr.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/shell/WindowCloseSupport.h"
#include "tests/drives/models/BrennFixture.h"

#include <QDialog>
#include <QPointer>
#include <QTreeWidgetItem>

#include <string>
#include <tuple>
#include <vector>

namespace tavrin_index_close_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

struct Family {
    const char* name;
    const char* scanKey;  // the serial line's scan that finds it; null: the Vexa scan
    bool disablesOnClose;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

const Family kFamilies[] = {
    {"VexaA", nullptr, true},
    {"Brenn", "Brenn", true},
    {"Pramo", "Pramo", false},
};

// A family, whether the control panel is the window closed (else the node's own window),
// whether the drive is enabled.
using Case = std::tuple<Family, bool, bool>;

class TavrinIndexClose : public TavrinProgram, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = std::get<0>(GetParam());
        m_drive.SetValue("SET007", "1");
        m_drive.AnswerEveryRead("0");
        if (family.scanKey) {
            SetSerialDriveValues(m_drive, "1.39.5", "200");
            m_drive.SetValue("SET702", std::string(family.scanKey) == "Pramo" ? "0" : "200");
            m_drive.SetExtendedDigits(4);
            SetUserValue("Serial Port", "Baud Rate", "38400");
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + family.scanKey, "1");
            SetUserValue(TzScanInfo::kSection, std::string(family.scanKey) + "NodeTo", "1");
        }
    }

    // What reached the drive besides the status and value reads of the idle refreshes.
    Texts Sent() const
    {
        Texts sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command != "STE" && command != "STS" && command.rfind("MDM", 0) != 0 &&
                command.rfind("XET", 0) != 0 && command.rfind("SET", 0) != 0)
                sent.push_back(command);
        return sent;
    }

    // Every dialog of the start (the start-up choice, the set-up wizard) cancelled.
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_P(TavrinIndexClose, ClosingTheWindowDisablesTheDriveOnlyWhereTheFamilysNodeDoes)
{
    const auto& [family, panel, enabled] = GetParam();
    ASSERT_NE(StartWithOneDrive(), nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* indexItem = Child(Child(driveItem, "Mode Configuration"), "Indexing");
    ASSERT_NE(indexItem, nullptr);
    auto* node = dynamic_cast<motion::IndexNodeMgr*>(TzWorkspaceView::NodeMgrOf(indexItem));
    ASSERT_NE(node, nullptr);

    m_drive.SetEnabled(enabled);
    CSizableChildFrame* frame = nullptr;
    if (panel) {
        m_app->GetWorkspaceView()->setCurrentItem(indexItem);
        ASSERT_NE(m_app->GetWorkspaceView()->PrepareContextMenu(indexItem), nullptr);
        ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(motion::MotionNodeMgr::kIndexingControlPanel));
        int at = 0;
        ASSERT_TRUE(node->FindIcon(motion::IndexNodeMgr::kControlIcon, at));
        frame = node->GetPropsFrame(at);
        ASSERT_NE(node->GetPropsView(at), nullptr);
        if (enabled) {
            m_sim.ClearLog();
            ASSERT_TRUE(ClickServiceRow(*node->GetPropsView(at), motion::MotionNodeMgr::kEnableDrive));
            EXPECT_EQ(Sent(), Texts{"SVRON"});
        }
    } else {
        ASSERT_TRUE(OpenProperties(*m_app->GetWorkspaceView(), indexItem));
        frame = node->GetPropsFrame();
    }
    ASSERT_NE(frame, nullptr);
    RunEventsUntil([] { return false; }, 100);

    m_sim.ClearLog();
    m_messages.Clear();
    QPointer<CSizableChildFrame> window(frame);
    ASSERT_TRUE(ClickCloseBox(*frame));
    ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return window.isNull(); }, 10000)) << "the window stayed";
    // The drive disabled where the family's node does it; then its parameters stored, as
    // every closing properties window has a connected drive do.
    Texts expected = family.disablesOnClose ? Texts{"SVROF"} : Texts{};
    expected.insert(expected.end(), {"STR0071", "STR"});
    EXPECT_EQ(Sent(), expected) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

std::string NameOf(const ::testing::TestParamInfo<Case>& info)
{
    const auto& [family, panel, enabled] = info.param;
    return std::string(family.name) + (panel ? "_ControlPanel" : "_Page") + (enabled ? "_Enabled" : "_Disabled");
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinIndexClose,
                         ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::Bool(), ::testing::Bool()),
                         NameOf);

} // namespace
} // namespace tavrin_index_close_end_to_end_test
