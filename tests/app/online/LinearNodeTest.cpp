// The root nodes of the linear drives: their page nodes and property groups by family,
// the collision group of the Quen special firmware, the Quen fault page's CAP warning
// switch written to the drive, the registered context menu, and over
// a scanned Ostrel axis the velocity control panel and the control panel folder's jog
// window with their jogging, the drive report of the edition option KADD and a copy from
// an off-line drive with its EtherCAT save.

#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/LinearMenus.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelNodeMgr.h"
#include "comm/QuenComm.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/models/QuenNodeMgr.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexNodeMgr.h"
#include "drives/motion/ControlPanelFolder.h"
#include "drives/service/VexaAFaults.h"
#include "drives/motion/JogAction.h"
#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "drives/tuning/TzGainTuning.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/RootNodeFixture.h"
#include "tests/app/online/SilentLine.h"

#include <QCoreApplication>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>
#include "platform/Settings.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/TempDir.h"

#include <QFileDialog>

#include <fstream>
#include <iterator>

namespace linear_node_test {
namespace {

using namespace tztest;

struct LinearTree : RootNodeFixture {
    template <class DriveClass>
    DriveClass& Drive()
    {
        return Keep(factory.Make<DriveClass>());
    }

    // An Ostrel axis found by the scan at node 1, and its node.
    LinearNodeMgr* ScanAxis(const std::string& modelCode = "600", const std::string& version = "1.18")
    {
        SetLinearDriveValues(drive, modelCode, version);
        // The parameters of the group pages that the values above leave out read zero (as
        // a number and as four digits).
        drive.AnswerEveryRead("0000");
        OnLine().Refresh();
        RunScan(60);
        return dynamic_cast<LinearNodeMgr*>(workspace.DriveNode());
    }
};

std::vector<std::string> GroupNames(TzPropertyGroup& group)
{
    std::vector<std::string> names;
    for (const auto& sub : group.GetGroups())
        names.push_back(sub->GetName());
    return names;
}

std::vector<std::string> Names(const std::vector<TzAttribute*>& attributes)
{
    std::vector<std::string> names;
    for (const TzAttribute* attribute : attributes)
        names.push_back(attribute->GetName());
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

using Captions = std::vector<std::pair<std::string, int>>;

TEST_F(LinearTree, EachFamilyShowsItsPagesAndPropertyGroups)
{
    const Captions ostrel = {
        {"Travex", 12}, {"ECAT Homing", 34}, {"Motor", 35}, {"Tuning", 7}, {"Tuningless", 66},
        {"Resonant Suppression", 63}, {"Vibration Suppression", 67}, {"Bode Plot", 64}, {"Encoders", 11},
        {"Digital Inputs", 3}, {"Digital Outputs", 4}, {"Analog Outputs", 6}, {"Monitor", 36},
        {"Oscilloscope", 37}, {"Faults", 38}, {"Blackbox", 37}, {"ServiceInfo", 40}, {"Control Panel", 41},
        {"Group", 52}, {"ECAT Objects", 68}, {"ECAT OP Mode", 2},
    };
    Captions quen(ostrel.begin() + 1, ostrel.end());
    quen.insert(quen.begin() + 15, {{"Linear Motor Setup", 65}, {"3rd Party Rotary Motor Setup", 84}});
    const Captions travex = {
        {"Travex", 12}, {"Motor", 35}, {"Tuning", 7}, {"Resonant Suppression", 63}, {"Vibration Suppression", 67},
        {"Encoders", 11}, {"Digital Inputs", 3}, {"Digital Outputs", 4}, {"Monitor", 36}, {"Oscilloscope", 37},
        {"Faults", 38}, {"ServiceInfo", 40}, {"Control Panel", 41}, {"Group", 52},
    };
    const std::vector<std::string> common = {"Velocity Limits", "Acceleration Limits", "Communications",
                                             "Current Limits", "Speed Functions", "Position Functions",
                                             "Motor Encoder Units", "Stopping Functions",
                                             "Auxiliary Function Selection 1",
                                             "Front Panel Variable Monitor Display Configuration",
                                             "RMS Current Feedback Monitor Configuration"};
    std::vector<std::string> ostrelGroups = common;
    ostrelGroups.push_back("Shunt Resistor");
    std::vector<std::string> quenGroups = ostrelGroups;
    quenGroups.push_back("Abnormal Moving Protect Function");

    LinearNodeMgr* nodes[] = {NodeOf<OstrelNodeMgr>(Drive<OstrelDrive>()), NodeOf<QuenNodeMgr>(Drive<QuenDrive>()),
                              NodeOf<TravexNodeMgr>(Drive<TravexDrive>())};
    const Captions* captions[] = {&ostrel, &quen, &travex};
    const std::vector<std::string>* groups[] = {&ostrelGroups, &quenGroups, &common};
    for (int i = 0; i < 3; ++i) {
        LinearNodeMgr& node = *nodes[i];
        EXPECT_EQ(ChildItems(node), *captions[i]) << i;
        EXPECT_EQ(GroupNames(*node.GetProperties()), *groups[i]) << i;
        const auto top = Names(node.GetProperties()->GetProperties());
        ASSERT_FALSE(top.empty());
        EXPECT_EQ(node.GetProperties()->GetProperties().front(), node.GetObject()->GetName());
        EXPECT_EQ(Has(top, "Operation Modes (Main/Override)"), i != 1) << "Quen has none";
        const auto status = Names(node.GetStatuses()->GetProperties());
        EXPECT_EQ(status.front(), i == 2 ? "Current Operating Mode" : "Within Velocity/Position Window");
        EXPECT_EQ(status.size(), i == 2 ? 6u : 5u);
        // Each page node works on the drive's page of its kind.
        auto* drive = static_cast<VexaNetworkDrive*>(node.GetObject());
        EXPECT_EQ(TzWorkspaceView::NodeMgrOf(node.GetNode()->child(1))->GetObject(),
                  drive->GetPage(i == 0 ? VexaNetworkDrive::Page::Homing : VexaNetworkDrive::Page::Motor)) << i;
    }
    // The monitor tree of an Ostrel axis, renamed after the drive.
    TzPropertyGroup* monitor = nodes[0]->GetMonitorTree();
    ASSERT_NE(monitor, nullptr);
    const std::vector<std::string> monitorGroups = GroupNames(*monitor);
    EXPECT_EQ(monitorGroups.front(), "Drive Status");
    EXPECT_TRUE(Has(monitorGroups, "ECAT Homing"));
    EXPECT_EQ(monitorGroups.back(), "Travex");
    nodes[0]->GetObject()->GetName()->SetValue("Left axis", TzValueOrigin::Given);
    EXPECT_EQ(nodes[0]->GetMonitorTree(), monitor);
    EXPECT_EQ(monitor->GetName(), "Left axis");
    const std::vector<std::string> travexMonitor = GroupNames(*nodes[2]->GetMonitorTree());
    EXPECT_FALSE(Has(travexMonitor, "ECAT Homing"));
    EXPECT_FALSE(Has(travexMonitor, "PP Mode"));
    EXPECT_TRUE(Has(GroupNames(*nodes[1]->GetMonitorTree()), "Linear Converter"));
}

TEST_F(LinearTree, TheContextMenuComesFromTheTableWithTheSetupWizardGreyed)
{
    RegisterLinearMenus();
    for (unsigned menu : {514u, 46000u, 61674u})
        EXPECT_TRUE(TzMenuTable::Has(menu)) << menu;
    LinearNodeMgr* node = NodeOf<TravexNodeMgr>(Drive<TravexDrive>());
    EXPECT_EQ(node->GetMenuID(), 61674u);
    // An off-line drive: its editing commands, none that needs the drive.
    EXPECT_EQ(ContextMenuOf(*node),
              (std::vector<std::string>{"Cut", "Copy", "(Paste)", "Delete", "-", "Drive Report", "Export",
                                        "(Copy to Offline and Save)", "-", "(Upgrade Firmware...)",
                                        "(Batch Download...)", "-", "Properties...",
                                        "Commands>(Velocity Control Panel...)", "Commands>(Reset Drive)",
                                        "Commands>(Reset to Factory Settings)", "Commands>(Save Parameters)",
                                        "Commands>(Setup Wizard...)"}));
}

TEST_F(LinearTree, AQuenAxisShowsCollisionDetectionOnlyWithItsSpecialFirmware)
{
    LinearNodeMgr* node = ScanAxis("400", "1.08.75.02");
    ASSERT_NE(node, nullptr) << ::testing::PrintToString(boxes.Texts());
    auto* quen = dynamic_cast<QuenDrive*>(node->GetObject());
    ASSERT_NE(quen, nullptr);
    EXPECT_TRUE(quen->IsOsSpecialFW_NZYN_CollisionDetection());
    EXPECT_FALSE(quen->IsDulanOhtV82SpecialFW());
    std::vector<std::string> groups = GroupNames(*node->GetProperties());
    EXPECT_TRUE(Has(groups, "Collision Detection Function"));
    EXPECT_TRUE(Has(groups, "Abnormal Moving Protect Function"));
    EXPECT_TRUE(quen->Attr("Collision Detection Speed Level").IsReadValid());
    // A group-page parameter only the OHT firmware has is neither read nor written here.
    const auto groupParameter = [](QuenDrive& axis, const std::string& name) -> TzAttribute* {
        for (TzAttribute* attribute : axis.GetPage(VexaNetworkDrive::Page::Tuning)->GetProperties())
            if (attribute->GetName() == name)
                return attribute;
        return nullptr;
    };
    ASSERT_NE(groupParameter(*quen, "Synchronous Error Compensator Gain"), nullptr);
    EXPECT_FALSE(groupParameter(*quen, "Synchronous Error Compensator Gain")->IsReadValid());
    EXPECT_TRUE(groupParameter(*quen, "Synchronous Error Compensator Mode Enable")->IsReadValid());

    // Any other firmware: no group, and the collision parameters are neither read nor written.
    drive.SetValue("VER", "1.08.61.02");
    QuenStorage storage(QuenComm::Instance(), 1);
    QuenDevice device;
    device.SetStorage(&storage);
    device.SetOffLine(false);
    std::unique_ptr<QuenDrive> other(factory.Make<QuenDrive>());
    other->Attach(&device, 1, 0);
    EXPECT_TRUE(other->IsDulanOhtV82SpecialFW());
    EXPECT_FALSE(other->IsOsSpecialFW_NZYN_CollisionDetection());
    EXPECT_FALSE(other->Attr("Collision Detection Speed Level").IsReadValid());
    EXPECT_TRUE(groupParameter(*other, "Synchronous Error Compensator Gain")->IsReadValid());
    auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Other")});
    {
        QuenNodeMgr otherNode(other.get(), item, &workspace.tree);
        otherNode.SetupNode();
        groups = GroupNames(*otherNode.GetProperties());
        otherNode.Cleanup();
    }
    delete item;
    EXPECT_FALSE(Has(groups, "Collision Detection Function"));
    EXPECT_TRUE(Has(groups, "Abnormal Moving Protect Function"));
}

TEST_F(LinearTree, AQuenAxisSwitchesItsCapWarningOffThroughItsWarningSetting)
{
    LinearNodeMgr* node = ScanAxis("400", "1.08.75.02");
    ASSERT_NE(node, nullptr) << ::testing::PrintToString(boxes.Texts());
    auto* quen = dynamic_cast<QuenDrive*>(node->GetObject());
    ASSERT_NE(quen, nullptr);
    VexaAFaults* faults = quen->GetFaults();
    ASSERT_NE(faults, nullptr);
    ASSERT_EQ(faults->Find("Warning Disable Setting")->GetAsString(), "0000");
    sim.ClearLog();
    ASSERT_TRUE(faults->Find("CAP Warning Disable")->SetAsString("Disable", TzValueOrigin::Given));
    EXPECT_EQ(SentOf({"CHP035"}), std::vector<std::string>{"CHP0350001"});
}

TEST_F(LinearTree, TheVelocityControlPanelJogsWhileAButtonIsHeld)
{
    LinearNodeMgr* node = ScanAxis();
    ASSERT_NE(node, nullptr) << ::testing::PrintToString(boxes.Texts());
    EXPECT_EQ(node->GetObject()->GetName()->GetValue(), "Drive-A");

    // A disabled drive is not jogged.
    sim.ClearLog();
    node->DoCommand2(VexaANodeMgr::kJogForward, 0);
    node->DoCommand2(VexaANodeMgr::kJogForward, 1);
    EXPECT_TRUE(SentOf({"JOG", "SVR"}).empty());

    drive.SetValue("STE", " P00100READY0");
    node->ShowVelocityControlPanel();
    CSizableChildFrame* panel = node->GetVelocityPanelFrame();
    ASSERT_NE(panel, nullptr);
    int index = -1;
    ASSERT_TRUE(node->FindIcon(VexaANodeMgr::kVelocityPanelIcon, index));
    TzPropertiesView* view = node->GetPropsView(index);
    ASSERT_NE(view, nullptr);
    // Without the "eng" option: the jog velocity and four buttons.
    std::vector<std::string> rows;
    for (TzGridRow* row : view->GetParamGrid()->GetRows())
        if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(row))
            rows.push_back(attributeRow->GetAttribute()->GetName());
    EXPECT_EQ(rows, std::vector<std::string>{"Jog Velocity Command"});
    ASSERT_NE(view->GetServicesGrid(), nullptr);
    EXPECT_EQ(view->GetServicesGrid()->GetRows().size(), 4u);

    sim.ClearLog();
    node->DoCommand2(VexaANodeMgr::kJogForward, 0);
    EXPECT_EQ(SentOf({"JOG", "SVR"}), std::vector<std::string>{"JOG+"});
    node->DoCommand2(VexaANodeMgr::kJogForward, 1);
    EXPECT_EQ(SentOf({"JOG", "SVR"}), (std::vector<std::string>{"JOG+", "JOG0"}));

    sim.ClearLog();
    panel->close();
    EXPECT_EQ(SentOf({"JOG", "SVR"}), (std::vector<std::string>{"JOG0", "SVROF"}));
    EXPECT_EQ(node->GetVelocityPanelFrame(), nullptr) << "the closed panel is forgotten";
}

// The axis's "Control Panel" folder: its "Velocity Control" window jogs with the drive's
// commands only while enabled, and closing it on an enabled axis stops, disables and
// saves.
TEST_F(LinearTree, TheControlPanelJogWindowJogsAnEnabledAxisAndClosesWithAStopAndASave)
{
    LinearNodeMgr* node = ScanAxis();
    ASSERT_NE(node, nullptr) << ::testing::PrintToString(boxes.Texts());
    QTreeWidgetItem* folder = nullptr;
    for (int i = 0; i < node->GetNode()->childCount(); ++i)
        if (node->GetNode()->child(i)->text(0) == QStringLiteral("Control Panel"))
            folder = node->GetNode()->child(i);
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->childCount(), 1);
    auto* panel = dynamic_cast<motion::VelocityControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(folder->child(0)));
    ASSERT_NE(panel, nullptr);
    panel->DoDefaultAction();
    ASSERT_NE(panel->GetJogView(), nullptr);
    CSizableChildFrame* frame = panel->GetJogFrame();
    ASSERT_NE(frame, nullptr);

    sim.ClearLog();
    panel->DoCommand2(jog::kJogForward, jog::Pressed);
    panel->DoCommand2(jog::kJogForward, jog::Released);
    EXPECT_EQ(SentOf({"JOG", "SVR"}), std::vector<std::string>{}) << "a disabled axis does not jog";
    panel->DoCommand2(jog::kJogEnable, jog::Pressed);
    EXPECT_EQ(SentOf({"JOG", "SVR"}), std::vector<std::string>{"JOG0"}) << ::testing::PrintToString(Sent());
    drive.SetValue("STE", " P00100READY0");
    sim.ClearLog();
    panel->DoCommand2(jog::kJogForward, jog::Pressed);
    EXPECT_EQ(SentOf({"JOG", "SVR"}), std::vector<std::string>{"JOG+"});
    panel->DoCommand2(jog::kJogForward, jog::Released);
    EXPECT_EQ(SentOf({"JOG", "SVR"}), (std::vector<std::string>{"JOG+", "JOG0"}));

    sim.ClearLog();
    ASSERT_TRUE(frame->close());
    for (int i = 0; i < 50 && panel->GetJogView(); ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(panel->GetJogView(), nullptr);
    // Stop, disable, then the save: "Save Powerup" read and stored.
    const std::vector<std::string> closing = SentOf({"JOG", "SVR", "SET007", "STR"});
    ASSERT_GE(closing.size(), 4u) << ::testing::PrintToString(Sent());
    EXPECT_EQ(std::vector<std::string>(closing.begin(), closing.begin() + 4),
              (std::vector<std::string>{"JOG0", "SVROF", "SET007", "STR0071"}));
}

TEST_F(LinearTree, TheKaddReportWritesItsFileWithLineFeedsAndSaysWhenItCannot)
{
    LinearNodeMgr* node = ScanAxis();
    ASSERT_NE(node, nullptr);
    app.m_bKadd = true;
    TempDir dir;
    std::string target = (dir.Path() / "Report.csv").string();
    DialogDriver dialogs([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files)
            return static_cast<int>(QDialog::Rejected);
        EXPECT_EQ(files->windowTitle(), "Save Report To:");
        files->selectFile(QString::fromStdString(target));
        return static_cast<int>(QDialog::Accepted);
    });
    // A value that differs from its default.
    ASSERT_TRUE(node->GetObject()->GetName());
    static_cast<VexaNetworkDrive*>(node->GetObject())->Attr("S-Curve Time").SetAsString("100", TzValueOrigin::Given);
    boxes.Clear();
    node->OnDriveReport();
    std::ifstream in(target, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written.find('\r'), std::string::npos);
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    EXPECT_NE(node->GetReportView(), nullptr) << "the report window opens as well";

    target = (dir.Path() / "missing" / "Report.csv").string();
    node->OnDriveReport();
    // The message names the file (the dialog may complete the path it was given).
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts().front().rfind("Unable to create the file ", 0), 0u) << boxes.Texts().front();
    EXPECT_TRUE(boxes.Texts().front().ends_with("/missing/Report.csv.")) << boxes.Texts().front();
    app.m_bKadd = false;
}

// The line silent halfway through the report, the user giving the drive up: the values not
// read are not the drive's, so no file is offered or written (the one there stays as it
// was), and the program says that the export did not complete.
TEST_F(LinearTree, TheKaddReportOfADriveLostOnTheWayWritesNoFile)
{
    LinearNodeMgr* node = ScanAxis();
    ASSERT_NE(node, nullptr);
    app.m_bKadd = true;
    TempDir dir;
    const std::string target = (dir.Path() / "Report.csv").string();
    int offered = 0;
    DialogDriver dialogs([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files)
            return static_cast<int>(QDialog::Rejected);
        ++offered;
        files->selectFile(QString::fromStdString(target));
        return static_cast<int>(QDialog::Accepted);
    });
    const auto onDisk = [&] {
        std::ifstream in(target, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    SilentLine line(drive.Responder());
    sim.SetResponder(line.Responder());
    node->OnDriveReport();
    const int frames = line.Frames();
    ASSERT_GT(frames, 10) << "the report reads the drive";
    ASSERT_EQ(offered, 1);
    const std::string whole = onDisk();

    std::ofstream(target, std::ios::binary) << "older";
    boxes.Clear();
    boxes.AnswerAlways("Communications have been lost with the drive, Retry?", platform::MsgAnswer::kCancel);
    line.SilentAfter(frames / 2);
    node->OnDriveReport();
    EXPECT_EQ(onDisk(), "older");
    EXPECT_EQ(offered, 1) << "no file is offered";
    const std::vector<std::string> said = boxes.Texts();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "The export did not complete: communications with the drive were lost.\n"
                           "The file was not written.");
    EXPECT_NE(node->GetReportView(), nullptr) << "the report window opens as well";
    sim.SetResponder(drive.Responder());
    app.m_bKadd = false;
}

TEST_F(LinearTree, ACopyFromAnOffLineAxisStartsWithSf1AndSavesTheEtherCatObjectsFirst)
{
    {
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString("User Option", "CopyDepth", "1");
        ASSERT_TRUE(user.Sync());
    }
    LinearNodeMgr* node = ScanAxis();
    ASSERT_NE(node, nullptr);
    auto* connected = static_cast<OstrelDrive*>(node->GetObject());
    auto& firmware = static_cast<TzUlongAttribute&>(connected->Attr("Ostrel Current Firmware Version"));
    const std::uint32_t ownVersion = firmware.GetInternalValue();
    EXPECT_EQ(ownVersion, 274u);

    OstrelDrive& source = Drive<OstrelDrive>();
    source.Attr("Ostrel Current Firmware Version").SetInternalAsString("300");
    source.Attr("CPLD Version").SetInternalAsString("999");
    source.Attr("Alias ID").SetAsString("17", TzValueOrigin::Given);
    sim.ClearLog();
    connected->Copy(&source, false);
    const std::vector<std::string> sent = SentOf({"SF", "PDW", "STR", "CHP033"});
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "SF1");
    const auto ecat = std::find(sent.begin(), sent.end(), "PDW00101003TT&SAVE");
    ASSERT_NE(ecat, sent.end()) << ::testing::PrintToString(sent);
    EXPECT_NE(std::find(ecat, sent.end(), "STR0071"), sent.end()) << "the parameters are saved after";
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP03317"), sent.end());
    EXPECT_EQ(firmware.GetInternalValue(), ownVersion) << "a connected drive keeps its own version";
    EXPECT_EQ(connected->Attr("CPLD Version").GetAsString(), "256");
    EXPECT_TRUE(connected->IsResetAfterCopy());

    // A Quen axis is not copied: only "SF1" goes out.
    QuenDrive& quen = Drive<QuenDrive>();
    sim.ClearLog();
    connected->Copy(&quen, false);
    EXPECT_EQ(SentOf({"SF", "PDW", "STR", "CHP"}), std::vector<std::string>{"SF1"});
}

// The "Control Panel" item of a root node and its "Velocity Control" node.
QTreeWidgetItem* FolderItem(TzNodeMgr& root)
{
    for (int i = 0; i < root.GetNode()->childCount(); ++i)
        if (root.GetNode()->child(i)->text(0) == QStringLiteral("Control Panel"))
            return root.GetNode()->child(i);
    return nullptr;
}

motion::VelocityControlPanelNodeMgr* PanelNode(TzNodeMgr& root)
{
    QTreeWidgetItem* folder = FolderItem(root);
    if (!folder || folder->childCount() != 1)
        return nullptr;
    return dynamic_cast<motion::VelocityControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(folder->child(0)));
}

bool Greyed(TzNodeMgr& node, unsigned command)
{
    TzCmdUI ui;
    return node.OnCmdMsg(command, &ui) && !ui.enabled && !ui.checked;
}

// The Travex and Quen "Control Panel" folders: one "Velocity Control" child (image 41), the
// folder's title and help, no context menu, "Enable Drive" greyed on both nodes ("Disable
// All" left to the drive), the one report line.
TEST_F(LinearTree, TheTravexAndQuenFoldersHoldTheVelocityControlNode)
{
    RegisterLinearMenus();
    struct Case {
        TzNodeMgr* root;
        unsigned folderHelp;
        unsigned panelHelp;
        unsigned panelPropsHelp;
    } cases[] = {{NodeOf<TravexNodeMgr>(Drive<TravexDrive>()), 2058, 2059, 2082},
                 {NodeOf<QuenNodeMgr>(Drive<QuenDrive>()), 1829, 1830, 1861}};
    for (const Case& c : cases) {
        QTreeWidgetItem* item = FolderItem(*c.root);
        ASSERT_NE(item, nullptr);
        auto* folder = dynamic_cast<motion::ControlPanelFolderNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
        ASSERT_NE(folder, nullptr);
        SCOPED_TRACE(c.folderHelp);
        EXPECT_EQ(ChildItems(*folder), (std::vector<std::pair<std::string, int>>{{"Velocity Control", 41}}));
        EXPECT_EQ(folder->GetTitleFormat(), "%s - Control Panel");
        EXPECT_EQ(folder->GetHelpTopic(), c.folderHelp);
        EXPECT_EQ(ContextMenuOf(*folder), std::vector<std::string>{});
        EXPECT_TRUE(Greyed(*folder, 42500));
        EXPECT_FALSE(Greyed(*folder, 32850));
        const short indent = TzNodeMgr::s_Indent;
        TzNodeMgr::s_Indent = 4;
        std::string report;
        folder->Report(report);
        folder->ReportDiffDefaultParam(report);
        TzNodeMgr::s_Indent = indent;
        EXPECT_EQ(report, "    Control Panel\r\n    Control Panel\r\n");

        motion::VelocityControlPanelNodeMgr* panel = PanelNode(*c.root);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetObject()->GetName()->GetValue(), "Velocity Control");
        EXPECT_EQ(panel->GetTitleFormat(), "%s - Velocity Control");
        EXPECT_EQ(panel->GetHelpTopic(), c.panelHelp);
        EXPECT_EQ(panel->GetPropsHelpTopic(), c.panelPropsHelp);
        EXPECT_TRUE(Greyed(*panel, 42500));
        EXPECT_FALSE(Greyed(*panel, 32850));
        EXPECT_FALSE(Greyed(*panel, jog::kTestRun)) << "no Test Run of its own";
    }

    // Off line the jog window opens without an "ESC" and no button sends anything.
    motion::VelocityControlPanelNodeMgr* panel = PanelNode(*cases[0].root);
    sim.ClearLog();
    panel->DoDefaultAction();
    ASSERT_NE(panel->GetJogView(), nullptr);
    for (unsigned button : {jog::kJogEnable, jog::kJogDisable, jog::kJogForward})
        panel->DoCommand2(button, jog::Pressed);
    panel->DoCommand2(jog::kJogForward, jog::Released);
    EXPECT_TRUE(panel->CanClose(panel->GetJogFrame()));
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    panel->CloseWindows();
}

struct LinearJogWindow : LinearTree {
    // The axis's jog window, opened on line from its "Velocity Control" node: "ESC" first,
    // then the buttons by the drive's enable state, "Set Position", a double-click on a
    // minimised window, and the close that stops, disables and saves even after a refused
    // stop.
    void Run(const std::string& modelCode, const std::string& version)
    {
        LinearNodeMgr* node = ScanAxis(modelCode, version);
        ASSERT_NE(node, nullptr) << ::testing::PrintToString(boxes.Texts());
        motion::VelocityControlPanelNodeMgr* panel = PanelNode(*node);
        ASSERT_NE(panel, nullptr);
        sim.ClearLog();
        panel->DoDefaultAction();
        ASSERT_NE(panel->GetJogView(), nullptr);
        CSizableChildFrame* frame = panel->GetJogFrame();
        ASSERT_NE(frame, nullptr);
        const std::vector<std::string> frames = sim.Frames();
        ASSERT_FALSE(frames.empty());
        EXPECT_NE(frames.front().find("01#ESC:9"), std::string::npos) << frames.front();

        const auto jogs = [this] {
            const std::vector<std::string> sent = SentOf({"JOG", "SVR"});
            sim.ClearLog();
            return sent;
        };
        // Disabled: Forward sends nothing; Jog On stops.
        drive.SetEnabled(false);
        sim.ClearLog();
        panel->DoCommand2(jog::kJogForward, jog::Pressed);
        panel->DoCommand2(jog::kJogForward, jog::Released);
        EXPECT_EQ(jogs(), std::vector<std::string>{}) << "a disabled axis does not jog";
        panel->DoCommand2(jog::kJogEnable, jog::Pressed);
        EXPECT_EQ(jogs(), std::vector<std::string>{"JOG0"});
        // Enabled: Forward jogs while held; Jog On disables.
        drive.SetEnabled(true);
        panel->DoCommand2(jog::kJogForward, jog::Pressed);
        panel->DoCommand2(jog::kJogForward, jog::Released);
        std::vector<std::string> jogFrames;
        for (const std::string& frame : sim.Frames())
            if (frame.find("#JOG") != std::string::npos)
                jogFrames.push_back(frame);
        ASSERT_EQ(jogFrames.size(), 2u);
        EXPECT_NE(jogFrames[0].find("01#JOG+:9"), std::string::npos) << jogFrames[0];
        EXPECT_NE(jogFrames[1].find("01#JOG0:E"), std::string::npos) << jogFrames[1];
        EXPECT_EQ(jogs(), (std::vector<std::string>{"JOG+", "JOG0"}));
        panel->DoCommand2(jog::kJogReverse, jog::Pressed);
        EXPECT_EQ(jogs(), std::vector<std::string>{"JOG-"});
        drive.SetEnabled(true);
        panel->DoCommand2(jog::kJogEnable, jog::Pressed);
        EXPECT_EQ(jogs(), std::vector<std::string>{"SVROF"});
        // Jog Off, and the Escape key in the jog pane, disable; a release of either does
        // nothing.
        panel->DoCommand2(jog::kJogDisable, jog::Pressed);
        panel->DoCommand2(jog::kJogDisable, jog::Released);
        panel->DoCommand2(jog::kJogEnable, jog::Released);
        EXPECT_EQ(jogs(), std::vector<std::string>{"SVROF"});
        TzJogControlServicesView* pane = panel->GetJogView()->GetScopeServicesView();
        ASSERT_NE(pane, nullptr);
        QTest::keyClick(pane->GetButton(TzJogControlServicesView::kForward), Qt::Key_Escape);
        EXPECT_EQ(jogs(), std::vector<std::string>{"SVROF"});
        // The pane's buttons follow the enable state after every event.
        drive.SetEnabled(true);
        panel->DoCommand2(0, 7);
        EXPECT_TRUE(pane->IsJogEnabled());
        EXPECT_TRUE(jogs().empty());

        // Set Position: the relative position starts from the position just read.
        auto* tuning = dynamic_cast<TzGainTuningBase*>(
            static_cast<VexaNetworkDrive*>(node->GetObject())->GetPage(VexaNetworkDrive::Page::Tuning));
        ASSERT_NE(tuning, nullptr);
        TzAttribute* relative = tuning->Find(tuning::Ref{"Motor Feedback Position", -1});
        ASSERT_NE(relative, nullptr);
        ASSERT_TRUE(relative->SetInternalAsString("77"));
        drive.SetValue("MDM24", "1234");
        panel->DoCommand2(motion::VelocityControlPanelNodeMgr::kSetPosition, jog::Pressed);
        EXPECT_EQ(relative->GetAsString(), "0");
        EXPECT_NE(std::find(Sent().begin(), Sent().end(), "MDM24"), Sent().end()) << ::testing::PrintToString(Sent());

        // A double-click on the minimised window restores it; no second window.
        frame->showMinimized();
        QCoreApplication::processEvents();
        sim.ClearLog();
        panel->DoDefaultAction();
        EXPECT_EQ(panel->GetJogFrame(), frame);
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_EQ(SentOf({"ESC"}), std::vector<std::string>{});

        // Closing an enabled axis: a refused stop, then the disable and the save.
        drive.SetEnabled(true);
        sim.ClearLog();
        sim.SetResponder([this](const std::string& frame) {
            return frame.find("#JOG0") != std::string::npos ? Ctl(0x1F) : drive.Respond(frame);
        });
        std::vector<std::string> warnings;
        TzCommWarning::SetSink([&warnings](const std::string& text) { warnings.push_back(text); });
        const std::size_t boxesBefore = boxes.Texts().size();
        ASSERT_TRUE(frame->close());
        for (int i = 0; i < 50 && panel->GetJogView(); ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(panel->GetJogView(), nullptr);
        sim.SetResponder(drive.Responder());
        TzCommWarning::SetSink({});
        // The refused stop goes to the communication warning history, not to a message box.
        EXPECT_FALSE(warnings.empty());
        EXPECT_EQ(boxes.Texts().size(), boxesBefore) << ::testing::PrintToString(boxes.Texts());
        std::vector<std::string> closing = SentOf({"JOG", "SVR", "SET007", "STR0"});
        closing.erase(std::unique(closing.begin(), closing.end()), closing.end());
        EXPECT_EQ(closing, (std::vector<std::string>{"JOG0", "SVROF", "SET007", "STR0071"}))
            << ::testing::PrintToString(Sent());
    }
};

TEST_F(LinearJogWindow, AQuenAxisJogsWhileEnabledAndClosesWithAStopADisableAndASave)
{
    Run("400", "1.18");
}

TEST_F(LinearJogWindow, ATravexDriveJogsWhileEnabledAndClosesWithAStopADisableAndASave)
{
    Run("306", "1.20");
}

}  // namespace
}  // namespace linear_node_test
