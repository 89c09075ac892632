// The tree nodes of a connected Quen axis's EtherCAT objects, in a workbook offscreen: the
// folder's ten pages (and "Online" in engineering mode), the dictionary pages grouped by
// record with the EtherCAT state below, regrouped when the special rows come, and their
// "Save ECAT Objects" row.

#include "app/factory/TzMasterRowFactory.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "comm/QuenComm.h"
#include "drives/models/LinearMenus.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenNodeMgr.h"
#include "drives/models/QuenStorage.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/drives/pdo/PdoDriveFixture.h"
#include "tests/drives/pdo/PdoNodesFixture.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace tztest;

namespace {

using Commands = std::vector<std::string>;

// A Quen drive on the simulated line, attached on line, with its tree.
class QuenPdoNodes : public ::testing::Test {
protected:
    ScopedConfigHome home;
    TzMorvaneApp app;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimDriveLink link{QuenComm::Instance(), "400"};
    QuenStorage storage{link.comm, 1};
    QuenDevice device;
    std::unique_ptr<QuenDrive> drive;
    std::vector<int> waits;
    Workbook workbook;
    TzMasterRowFactory rows;
    TzWorkspaceView tree;
    QTreeWidgetItem* driveItem = nullptr;

    QuenPdoNodes()
    {
        SetLinearDriveValues(link.drive, "400", "1.18");
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(static_cast<QuenDrive*>(factory.factory.CreateObject(QuenDrive::kClassId)));
        drive->SetNodeNum(1);
        drive->SetVersion(274);
        drive->Init();
        drive->SetVersion(274);
        drive->SetWait([this](int milliseconds) { waits.push_back(milliseconds); });
        drive->Attach(&device, 1, 0);
        TzNodeMgr::SetFactory(&rows);
        RegisterLinearMenus();
    }
    ~QuenPdoNodes() override
    {
        tree.OnDestroy();
        TzNodeMgr::SetFactory(nullptr);
        drive.reset();
        TzIdleController::DestroyInstance();
    }

    void BuildTree()
    {
        driveItem = new QTreeWidgetItem(&tree, {QStringLiteral("Drive-Q")});
        auto* node = new QuenNodeMgr(drive.get(), driveItem, &tree);
        TzWorkspaceView::SetNodeMgr(driveItem, node);
        node->SetupNode();
        link.Clear();
        boxes.Clear();
        waits.clear();
    }
    QTreeWidgetItem* Folder() const
    {
        for (int i = 0; i < driveItem->childCount(); ++i)
            if (driveItem->child(i)->text(0) == "ECAT Objects")
                return driveItem->child(i);
        return nullptr;
    }
    TzDictionaryNodeMgr& Page(int index) const
    {
        return *dynamic_cast<TzDictionaryNodeMgr*>(TzWorkspaceView::NodeMgrOf(Folder()->child(index)));
    }
    static std::vector<std::string> Texts(TzNodeMgr& node)
    {
        TzNodeMgr::RowList commands;
        node.BuildCommandRows(commands);
        std::vector<std::string> texts;
        for (TzGridRow* row : commands) {
            texts.push_back(static_cast<TzCommandRow*>(row)->GetText());
            delete row;
        }
        return texts;
    }
};

std::ostream& operator<<(std::ostream& out, const Shown& group)
{
    return out << group.number << " \"" << group.name << "\" " << group.rows.size() << " rows";
}

const Shown* Record(const std::vector<Shown>& groups, const std::string& number)
{
    for (const Shown& group : groups)
        if (group.number == number)
            return &group;
    return nullptr;
}

const Commands kPages = {
    "PDOMapping",            "Object 0x1000",         "Object 0x2000(Axis-A)", "Object 0x3000(Axis-B)",
    "Object 0x4000(Axis-C)", "Object 0x5000",         "Object 0x6000(Axis-A)", "Object 0x6800(Axis-B)",
    "Object 0x7000(Axis-C)", "Object 0xF000",
};

} // namespace

TEST_F(QuenPdoNodes, TheFolderShowsItsTenPagesAndTheTestPanelInEngineeringMode)
{
    for (bool engineering : {false, true}) {
        SCOPED_TRACE(engineering);
        app.SetEngMode(engineering);
        BuildTree();
        QTreeWidgetItem* folder = Folder();
        ASSERT_NE(folder, nullptr);
        Commands items = kPages;
        if (engineering)
            items.push_back("Online");
        Commands shown;
        for (int i = 0; i < folder->childCount(); ++i) {
            shown.push_back(folder->child(i)->text(0).toStdString());
            EXPECT_EQ(folder->child(i)->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), i < 10 ? 69 : 80);
        }
        EXPECT_EQ(shown, items);
        TzNodeMgr& node = *TzWorkspaceView::NodeMgrOf(folder);
        std::string report;
        node.Report(report);
        EXPECT_EQ(report, "PDO Map Mode Configuration\r\n");
        EXPECT_EQ(node.GetHelpTopic(), 1820u);
        EXPECT_EQ(node.GetMenuID(), 0u) << "no menu";
        EXPECT_EQ(node.GetTitleFormat(), "%s - PDOMapping");
        EXPECT_EQ(node.GetTitleName(), drive->GetName());
    }
}

TEST_F(QuenPdoNodes, TheDictionaryNodesShowTheirRowsByRecordWithTheEcatState)
{
    BuildTree();
    // 0x3000: an unnamed group with "Motor Model" first, then the records.
    TzDictionaryNodeMgr& axisB = Page(3);
    EXPECT_EQ(axisB.GetProperties()->GetName(), "Object 3");
    EXPECT_EQ(axisB.GetMenuID(), 46000u);
    EXPECT_EQ(axisB.GetMenuSubIndex(), 19u);
    EXPECT_EQ(axisB.GetHelpTopic(), 1838u);
    const std::vector<Shown> groups = Groups(*axisB.GetProperties());
    ASSERT_GE(groups.size(), 2u);
    EXPECT_EQ(groups[0], (Shown{"", "", {"Motor Model"}}));
    EXPECT_EQ(groups[1].name, "Selection of 4 Basic Mode");
    EXPECT_EQ(groups[1].number, "3002");
    EXPECT_EQ(groups[1].rows.size(), 4u);
    const Shown* output7 = Record(groups, "301C");
    ASSERT_NE(output7, nullptr);
    EXPECT_EQ(output7->name, "Digital Output Assignment 7");
    EXPECT_EQ(output7->rows.size(), 4u);
    EXPECT_EQ(Record(groups, "3228"), nullptr) << "no special firmware";
    TzAttribute& model = *FolderOf(*drive).GetPage(2)->GetEntryAttribute(0);
    EXPECT_EQ(model.GetFTNumber(), "3001");
    EXPECT_EQ(model.GetFlagValue(), "ro");
    EXPECT_EQ(model.GetTypeValue(), "STRING");
    EXPECT_EQ(model.GetSizeValue(), "272");

    // The CiA 402 page of axis B groups its records under 0x68xx.
    const std::vector<Shown> profileB = Groups(*Page(7).GetProperties());
    const Shown* limits = Record(profileB, "687B");
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->rows.size(), 2u);

    // 0xF000: four records.
    std::vector<std::pair<std::string, std::size_t>> modules;
    for (const Shown& group : Groups(*Page(9).GetProperties()))
        modules.push_back({group.number, group.rows.size()});
    EXPECT_EQ(modules, (std::vector<std::pair<std::string, std::size_t>>{{"F000", 2}, {"F010", 3}, {"F030", 3}, {"F050", 3}}));

    // Every dictionary node: the three EtherCAT state rows, "Save ECAT Objects", its title.
    const std::pair<int, const char*> titles[] = {{3, "Drive-A - Object 3"}, {4, "Drive-A - Object 4"},
                                                  {5, "Drive-A - Object 5"}, {6, "Drive-A - Object 6"},
                                                  {7, "Drive-A - Object 6"}, {8, "Drive-A - Object 7"},
                                                  {9, "Drive-A - Object F"}};
    for (const auto& [at, title] : titles) {
        SCOPED_TRACE(at);
        TzDictionaryNodeMgr& node = Page(at);
        Commands status;
        for (TzAttribute* attribute : node.GetStatuses()->GetProperties())
            status.push_back(attribute->GetName());
        EXPECT_EQ(status, (Commands{"EtherCAT Slave Status", "EtherCAT cia402 state machine", "EtherCAT Al Status Code"}));
        EXPECT_EQ(Texts(node), Commands{"Save ECAT Objects"});
        node.DefaultAction();
        ASSERT_NE(node.GetPropsView(), nullptr);
        ASSERT_NE(node.GetPropsView()->GetParentFrame(), nullptr);
        EXPECT_EQ(node.GetPropsView()->GetParentFrame()->windowTitle().toStdString(), title);
    }

    // "Save ECAT Objects" (46056) saves and waits on line; nothing off line; 61761 is not Quen's.
    link.Clear();
    Page(7).DoCommand(61761);
    EXPECT_TRUE(link.Commands().empty());
    Page(7).DoCommand(46056);
    EXPECT_EQ(link.Commands(), Commands{"PDW00101003TT&SAVE"});
    EXPECT_EQ(waits, std::vector<int>{100});
    device.SetOffLine(true);
    link.Clear();
    Page(3).DoCommand(46056);
    EXPECT_TRUE(link.Commands().empty());
    device.SetOffLine(false);
}

// Rows rebuilt for the special firmware after the node was laid out are grouped anew.
TEST_F(QuenPdoNodes, TheAxisBNodeFollowsTheSpecialRowsOfTheNextAttach)
{
    BuildTree();
    drive->SetDulanOhtV82SpecialFW(true);
    TzDictionaryPage& page = *FolderOf(*drive).GetPage(2);
    page.Attach(&device, 1, 274);
    ASSERT_EQ(page.GetEntryCount(), 400);
    Page(3).DefaultAction();
    const std::vector<Shown> groups = Groups(*Page(3).GetProperties());
    const Shown* observer = Record(groups, "3228");
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(observer->name, "Velocity Observer Enable");
    EXPECT_EQ(observer->rows.size(), 4u);
    std::size_t shown = 0;
    for (const Shown& group : groups)
        shown += group.rows.size();
    EXPECT_EQ(shown, 400u - 44u) << "every row but the record counts";

    drive->SetDulanOhtV82SpecialFW(false);
    page.Attach(&device, 1, 274);
    Page(3).DefaultAction();
    EXPECT_EQ(Record(Groups(*Page(3).GetProperties()), "3228"), nullptr);
}
