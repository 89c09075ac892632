// Tavrin as a user starts it with the "Test" and "eng" options, with axis 1 of a simulated
// Quen drive on the port the settings name: the outside test tool's request reaches the
// workspace tree and is answered through the block; the axis's Bode plot node shows the
// "Resonant" pop-up; its tuningless grid lists the band-pass High Frequency before Low; its
// PDO mapping node shows the records' entries from "SubIndex 0001" and starts the Sync
// Manager copies from the user maps; a new off-line Quen axis, saved and opened again,
// holds the third and fourth gain sets 0/0 and 50/25, and its copy into the connected axis
// sends them.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/QuenDrive.h"
#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoEntryEditor.h"
#include "drives/tuning/QuenTuning.h"
#include "framework/model/TzTest.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzTestBlock.h"
#include "framework/views/TzTestRequest.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QDialog>
#include <QTreeWidgetItem>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tavrin_quen_pages_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr unsigned kInsertQuen = 46042;

class TavrinQuenPages : public TavrinProgram {
protected:
    // "Properties..." of the item's menu, as a user picks it.
    bool OpenProperties(QTreeWidgetItem* item)
    {
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        tree->setCurrentItem(item);
        return tree->PrepareContextMenu(item) && tree->RouteCommand(32782);
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

QuenTuning* TuningOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* tuning = dynamic_cast<QuenTuning*>(child))
            return tuning;
    return nullptr;
}

TEST_F(TavrinQuenPages, TheAxisPagesAndTheTestToolFollowTheirRules)
{
    SetLinearDriveValues(m_drive, "400", "1.18");
    m_drive.AnswerEveryRead("0");
    auto* drive = dynamic_cast<QuenDrive*>(StartWithOneDrive({"Tavrin", "-Test", "-eng"}));
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);

    // The test mode: the tool's path request to the tree is answered through the block.
    ASSERT_TRUE(TzTest::IsTestMode());
    ASSERT_NE(TzTest::Instance(), nullptr);
    auto* block = static_cast<char*>(TzTest::Instance()->GetBaseFileAddress());
    ASSERT_NE(block, nullptr);
    const std::string path = TzTestBlock::TreePath(driveItem);
    struct Request {
        std::string path;
        std::int32_t found;
    };
    for (const Request& r : {Request{path, 1}, Request{path + "?Nowhere", 0}}) {
        std::strcpy(block, r.path.c_str());
        TzTestRequest::Send(m_app->GetWorkspaceView(), 9, 0);
        std::int32_t found = -1;
        std::memcpy(&found, block, sizeof found);
        EXPECT_EQ(found, r.found) << r.path;
    }

    // The Bode plot node: the menu's "Resonant" pop-up.
    QTreeWidgetItem* bodeItem = ChildNamed(driveItem, "Bode Plot");
    ASSERT_NE(bodeItem, nullptr);
    EXPECT_EQ(ContextMenuIds(bodeItem), (std::vector<unsigned>{32782, 46043, 42516}));

    // The tuningless grid: the band-pass filter's High Frequency row before its Low one.
    QTreeWidgetItem* tuninglessItem = ChildNamed(driveItem, "Tuningless");
    ASSERT_NE(tuninglessItem, nullptr);
    ASSERT_TRUE(OpenProperties(tuninglessItem));
    TzNodeMgr* tuninglessNode = TzWorkspaceView::NodeMgrOf(tuninglessItem);
    ASSERT_NE(tuninglessNode->GetPropsView(), nullptr);
    TzPropertiesGrid& grid = *tuninglessNode->GetPropsView()->GetParamGrid();
    const int high = RowOf(grid, "POC BPF High Frequency");
    ASSERT_GT(high, 0);
    EXPECT_EQ(RowOf(grid, "POC BPF Low Frequency"), high + 1);

    // The PDO mapping node: entries from "SubIndex 0001", the copies from the user maps.
    QTreeWidgetItem* mappingItem = ChildNamed(ChildNamed(driveItem, "ECAT Objects"), "PDOMapping");
    ASSERT_NE(mappingItem, nullptr);
    auto* mapping = dynamic_cast<TzPdoEditorNodeMgr*>(TzWorkspaceView::NodeMgrOf(mappingItem));
    ASSERT_NE(mapping, nullptr);
    const auto& assignment = *mapping->GetProperties()->GetGroups().front();
    EXPECT_EQ(assignment.GetName(), "Sync Manager 2 PDO Assignment");
    ASSERT_EQ(assignment.GetProperties().size(), 3u);
    EXPECT_EQ(assignment.GetProperties().front()->GetName(), "SubIndex 0001");
    EXPECT_EQ(mapping->FindCopy(0x1C12)->editors.at(1)->GetDefaultValue(), "0x1600");

    // A new off-line axis stores the Quen gain sets; saved and opened again it keeps them.
    m_app->OnFileNew();
    ASSERT_NE(m_app->GetOffLineNodeMgr()->InsertDrive(kInsertQuen), nullptr);
    m_saveAs = m_install.File("quen gains.tdb");
    m_app->OnFileSave();
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    TzObject* stored = root->GetChildren().front();
    QuenTuning* tuning = TuningOf(*stored);
    ASSERT_NE(tuning, nullptr);
    const std::pair<const char*, const char*> gains[] = {
        {"3rd Velocity Regulator P Gain", "0"}, {"3rd Velocity Regulator I Gain", "0"},
        {"4th Velocity Regulator P Gain", "50"}, {"4th Velocity Regulator I Gain", "25"}};
    for (const auto& [name, value] : gains) {
        TzAttribute& gain = tuning->Attr(name);
        gain.Refresh(false);
        EXPECT_EQ(gain.GetAsString(), value) << name;
    }

    // Copied into the connected axis, the axis receives them.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_NE(driveNode, nullptr);
    m_sim.ClearLog();
    m_messages.Answer(platform::MsgAnswer::kYes);
    driveNode->Overwrite(stored);
    const Texts sent[] = {SentWith("CHP117"), SentWith("CHP118"), SentWith("CHP120"), SentWith("CHP121")};
    EXPECT_EQ(sent[0], Texts{"CHP1170"}) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(sent[1], Texts{"CHP1180"});
    EXPECT_EQ(sent[2], Texts{"CHP12050"});
    EXPECT_EQ(sent[3], Texts{"CHP12125"});
}

}  // namespace
}  // namespace tavrin_quen_pages_end_to_end_test
