// Tavrin as a user starts it, with a simulated Fenn drive of the Kest protocol on the port
// the settings name: the drive found by the line's scan has its "Oscilloscope" node with
// the registered menu; its window arms a capture of Velocity Feedback, whose 128 samples the
// idle polls read and plot; "ScopeData.csv" saved and opened again gives them back; the
// drive copied into a saved ".tdb" and opened again keeps its channel signal and its
// scope node.

#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/scope/TzKestScope.h"
#include "drives/scope/TzScopeNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/FennProgramFixture.h"
#include "tests/app/online/TreeTestSupport.h"

#include <QMenu>
#include <QTreeWidgetItem>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tavrin_fenn_scope_end_to_end_test {
namespace {

using namespace tztest;

// A block of 16 samples: sample 16 x block + j is the word block * 256 + j.
std::string Block(int block)
{
    std::string reply;
    for (int j = 0; j < 16; ++j) {
        char word[8];
        std::snprintf(word, sizeof word, "%04X", block * 256 + j);
        reply += word;
    }
    return reply;
}

class TavrinFennScope : public FennProgram {
protected:
    void SetUp() override
    {
        FennProgram::SetUp();
        m_drive.SetValue("0A50", "02");   // the scope is idle
        m_drive.SetValue("1C20", "20");   // 32 samples per division
        m_drive.SetValue("0A10", "000A"); // 10 ms a sample
        for (int block = 0; block < 8; ++block)
            m_drive.SetValue("0A600" + std::to_string(block), Block(block));
    }
};

TEST_F(TavrinFennScope, TheScopeOfAScannedFennDriveCapturesAndIsSaved)
{
    std::string message;
    TzDrive* drive = ScanFenn(message);
    ASSERT_NE(drive, nullptr) << message << ::testing::PrintToString(m_messages.Texts());
    TzKestScope* scope = drive->GetScope();
    ShowForShot("TAVRIN_FENN_SCOPE_SHOT");

    QTreeWidgetItem* driveItem = OnLineItemOf(*m_app, drive);
    ASSERT_NE(driveItem, nullptr);
    auto* driveNode = dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(driveItem));
    ASSERT_NE(driveNode, nullptr);
    QTreeWidgetItem* scopeItem = ChildNamed(driveItem, "Oscilloscope");
    auto* node = dynamic_cast<TzScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(scopeItem));
    ASSERT_NE(node, nullptr);

    // The registered menu: "Properties..." and the three commands, on line.
    m_app->GetWorkspaceView()->setCurrentItem(scopeItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(scopeItem);
    ASSERT_NE(popup, nullptr);
    std::vector<bool> enabled;
    EXPECT_EQ(MenuIds(popup, &enabled), (std::vector<unsigned>{32782, 19826, 19827, 19828}));
    EXPECT_EQ(enabled, std::vector<bool>(4, true));

    // "Properties..." opens the window: "Channel A" and "Sweep Parameters" open.
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(node->GetScopeView(), nullptr);
    EXPECT_EQ(node->GetFrame()->windowTitle().toStdString(), drive->GetName()->GetValue() + " - Oscilloscope");
    std::vector<std::string> open;
    for (TzGridRow* row : node->GetScopeView()->GetGrid()->GetRows())
        if (auto* group = dynamic_cast<TzGroupRow*>(row); group && !group->IsCollapsed())
            open.push_back(group->GetStaticHeader()->GetHeaderName());
    EXPECT_EQ(open, (std::vector<std::string>{"Channel A", "Sweep Parameters"}));
    EXPECT_EQ(scope->GetSampleInterval(), 10.0);

    // Velocity Feedback on channel A, armed: the idle polls see the drive idle and read it.
    ASSERT_TRUE(scope->GetInputSignal(0)->SetValue(0x16, TzValueOrigin::Given));
    EXPECT_TRUE(Sent("09F30016"));
    node->DoCommand(TzScopeNodeMgr::kArmTrigger);
    EXPECT_TRUE(Sent("0A41")) << ::testing::PrintToString(m_drive.Requests());
    ASSERT_TRUE(RunEventsUntil([&] { return node->GetScopeView()->GetLastShown()[0]; }))
        << ::testing::PrintToString(m_drive.Requests());
    EXPECT_TRUE(Sent("0A6007"));
    std::vector<double> captured(128);
    scope->GetChannelData(0, captured);
    EXPECT_EQ(scope->GetChannelDataAttr(0).GetSamples()[127], 7 * 256 + 15);
    EXPECT_NE(captured[127], captured[0]);
    SaveShot("TAVRIN_FENN_SCOPE_SHOT");

    // "ScopeData.csv" saved and opened again: the 128 samples come back.
    const std::string csv = m_install.File("ScopeData.csv");
    ASSERT_TRUE(node->GetScopeView()->SaveData(csv)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(node->GetScopeView()->OpenData(csv)) << ::testing::PrintToString(m_messages.Texts());
    std::vector<double> reopened(128);
    scope->GetChannelData(0, reopened);
    for (std::size_t j = 0; j < reopened.size(); ++j)
        ASSERT_NEAR(reopened[j], captured[j], 1e-3) << j;
    // One row more than the scope keeps: refused, and the samples stay.
    const std::string longer = m_install.File("Longer.csv");
    std::filesystem::copy_file(csv, longer);
    std::ofstream(longer, std::ios::binary | std::ios::app) << "999 , 1.000\r\n";
    m_messages.Clear();
    EXPECT_FALSE(node->GetScopeView()->OpenData(longer));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"\"" + longer + "\" holds 129 samples a channel; this "
                                                           "oscilloscope keeps at most 128. The file was not opened."});
    scope->GetChannelData(0, reopened);
    EXPECT_NEAR(reopened[127], captured[127], 1e-3);
    // A channel's signal code that is no number: refused, the signal and the samples stay.
    std::string text;
    {
        std::ifstream in(csv, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t title = text.find("Time (ms) , [");
    ASSERT_NE(title, std::string::npos);
    const std::size_t code = title + std::string("Time (ms) , [").size();
    text.replace(code, text.find(']', code) - code, "abc");
    const std::string unreadable = m_install.File("Unreadable.csv");
    std::ofstream(unreadable, std::ios::binary) << text;
    m_messages.Clear();
    EXPECT_FALSE(node->GetScopeView()->OpenData(unreadable));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"\"" + unreadable + "\", Channel A Input Signal: abc is "
                                                           "refused (Invalid Entry). The file was not opened."});
    EXPECT_EQ(scope->GetInputSignal(0)->GetInternalValue(), 0x16u);
    scope->GetChannelData(0, reopened);
    EXPECT_NEAR(reopened[127], captured[127], 1e-3);
    node->GetFrame()->close();
    ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return node->GetScopeView() == nullptr; }));

    // Saved and opened again: the channel's signal and the scope node are there.
    m_drive.SetValue("09F000", "16");
    m_saveAs = m_install.File("FennScope.tdb");
    ASSERT_TRUE(driveNode->OnCmdMsg(TzDriveNodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<TzDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    TzUlongAttribute* signal = stored->GetScope()->GetInputSignal(0);
    signal->Refresh(false);
    EXPECT_EQ(signal->GetInternalValue(), 0x16u);
    EXPECT_EQ(stored->GetScope()->GetChannelLegend(0), "Velocity Feedback");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode = dynamic_cast<TzScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(ChildNamed(storedItem, "Oscilloscope")));
    ASSERT_NE(storedNode, nullptr);
    // Off line the commands are greyed.
    m_app->GetWorkspaceView()->setCurrentItem(ChildNamed(storedItem, "Oscilloscope"));
    QMenu* storedPopup = m_app->GetWorkspaceView()->PrepareContextMenu(ChildNamed(storedItem, "Oscilloscope"));
    ASSERT_NE(storedPopup, nullptr);
    enabled.clear();
    EXPECT_EQ(MenuIds(storedPopup, &enabled), (std::vector<unsigned>{32782, 19826, 19827, 19828}));
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace tavrin_fenn_scope_end_to_end_test
