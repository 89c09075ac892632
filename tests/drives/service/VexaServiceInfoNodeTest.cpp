// The "ServiceInfo" node of the Vexa drives: what the mode options and the connection
// offer (menu, command pane, rows, the "Calibration" sub-group), the report section, the
// command states, and "Apply Changes" on the simulated drive: the serial number check,
// the question, the service write opening and the order of the writes.

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "comm/VexaNVComm.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/models/VexaTDrive.h"
#include "drives/service/VexaAServiceInfo.h"
#include "drives/service/VexaServiceInfoNodeMgr.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/drives/service/ServiceNodeSupport.h"
#include "tests/support/MessageRecorder.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vexa_service_info_node_test {
namespace {

using namespace tztest;
using Modes = service_node::Modes;

struct OffLine {
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> drive;
    explicit OffLine(int classId)
    {
        drive.reset(factory.factory.CreateObject(classId));
        drive->Init();
    }
};

const NameList kMfgCalibration = {"U Phase Current Offset",           "W Phase Current Offset",
                               "DC Bus Voltage Offset",            "DC Bus Measurement Scaling Calibration",
                               "Analog Monitor Output CH1 Offset", "Analog Monitor Output CH1 Scale",
                               "Analog Monitor Output CH2 Offset", "Analog Monitor Output CH2 Scale"};
const NameList kEngCalibration = {"Dynamic Brake Circuit Protection", "Absolute Single-Turn Offset"};

TEST(VexaServiceNode, TheOptionsShapeTheOffLinePage)
{
    const struct {
        int drive;
        Modes modes;
        unsigned subMenu;
        bool commandPane;
        NameList calibration;
        std::vector<unsigned> rows;
    } cases[] = {
        {VexaADrive::kClassId, {}, 17, false, {"none"}, {}},
        {VexaADrive::kClassId, {.zyn = true}, 17, false, {}, {}},
        {VexaADrive::kClassId, {.dravo = true}, 17, false, {}, {}},
        {VexaADDrive::kClassId, {.eng = true}, 17, true, kEngCalibration, {}},
        {VexaADrive::kClassId, {.mfg = true}, 15, true, kMfgCalibration, {32841, 314}},
        // Only on line for the others.
        {VexaABDrive::kClassId, {.zyn = true}, 17, false, {"none"}, {}},
        {VexaTDrive::kClassId, {.eng = true}, 17, true, {"none"}, {}},
        {VexaNBDrive::kClassId, {.mfg = true, .zyn = true}, 15, true, {"none"}, {32841, 314}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.drive) + (test.modes.mfg ? " mfg" : "") + (test.modes.eng ? " eng" : "") +
                     (test.modes.zyn ? " zyn" : "") + (test.modes.dravo ? " dravo" : ""));
        ModeScope modes(test.modes);
        OffLine drive(test.drive);
        ServiceNode on(*drive.drive);
        ASSERT_NE(on.node, nullptr);
        EXPECT_EQ(on.node->GetMenuSubIndex(), test.subMenu);
        EXPECT_EQ(on.node->HasCommands(), test.commandPane);
        EXPECT_EQ(on.Calibration(), test.calibration);
        EXPECT_EQ(on.Rows(), test.rows);
        const NameList page = NamesOf(*on.node->GetProperties());
        EXPECT_EQ(std::count(page.begin(), page.end(), "Serial Number 1"), 0) << "no serial words off line";
    }
}

TEST(VexaServiceNode, EachFamilyHasItsMenuAndItsPageRows)
{
    const struct {
        int drive;
        unsigned menu;
        NameList page;
    } cases[] = {
        {VexaADrive::kClassId, 370,
         {"Firmware Version", "Drive Model", "Product Revision", "OS Version", "Motion Build Date",
          "Power Accumulated Time", "Serial Number"}},
        {VexaABDrive::kClassId, 500,
         {"Firmware Version", "Drive Model", "Product Series", "Product Revision", "OS Version", "Motion Build Date",
          "Power Accumulated Time", "Serial Number"}},
        {VexaADDrive::kClassId, 61500,
         {"Firmware Version", "Drive Model", "Product Revision", "OS Version", "Motion Build Date",
          "Power Accumulated Time", "Serial Number"}},
        {VexaTDrive::kClassId, 450,
         {"Firmware Version", "Drive Model", "Product Revision", "OS Version", "Motion Build Date",
          "Power Accumulated Time", "Serial Number"}},
        {VexaNDrive::kClassId, 390,
         {"Firmware Version", "Drive Model", "Product Revision", "OS Version", "Motion Build Date",
          "EtherCAT Build Date", "Power Accumulated Time", "Serial Number"}},
        {VexaNBDrive::kClassId, 513,
         {"Firmware Version", "Drive Model", "Product Series", "Product Revision", "OS Version", "Motion Build Date",
          "EtherCAT Build Date", "Power Accumulated Time", "Serial Number"}},
        {VexaNVDrive::kClassId, 515,
         {"Firmware Version", "Drive Model", "Product Revision", "OS Version", "Motion Build Date",
          "EtherCAT Build Date", "Power Accumulated Time", "Serial Number"}},
        {VexaNDDrive::kClassId, 61564,
         {"Firmware Version", "Drive Model", "Product Revision", "OS Version", "Motion Build Date",
          "EtherCAT Build Date", "Power Accumulated Time", "Serial Number"}},
    };
    ModeScope modes({});
    for (const auto& test : cases) {
        SCOPED_TRACE(test.drive);
        OffLine drive(test.drive);
        ServiceNode on(*drive.drive);
        ASSERT_NE(on.node, nullptr);
        EXPECT_EQ(on.node->GetMenuID(), test.menu);
        EXPECT_EQ(NamesOf(*on.node->GetProperties()), test.page);
    }
}

// Outside manufacturing mode the VexaA and VexaT nodes' pop-up (17 of menus 370 and 450)
// offers "Move To Marker" (313) under "Commands"; the other analog drives' holds
// "Properties..." alone.
TEST(VexaServiceNode, TheVexaAAndVexaTMenuOffersMoveToMarker)
{
    service_node::RegisterMenus();
    const struct {
        unsigned menu;
        std::vector<std::string> lines;
    } cases[] = {
        {370, {"Properties...", "Commands>Move To Marker"}},
        {450, {"Properties...", "Commands>Move To Marker"}},
        {500, {"Properties..."}},
        {61500, {"Properties..."}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.menu);
        std::unique_ptr<QMenu> menu(TzMenuTable::Build(test.menu));
        ASSERT_NE(menu, nullptr);
        ASSERT_GT(menu->actions().size(), 17);
        EXPECT_EQ(Lines(menu->actions()[17]->menu()), test.lines);
        if (test.lines.size() > 1) {
            EXPECT_EQ(menu->actions()[17]->menu()->actions()[1]->menu()->actions()[0]->data().toUInt(), 313u);
        }
    }
}

TEST(VexaServiceNode, TheReportHasTheFamilysLinesAndEndsWithTheSerialNumber)
{
    const struct {
        int drive;
        int lines;
        int engLines;
    } cases[] = {
        {VexaNBDrive::kClassId, 9, 11}, {VexaABDrive::kClassId, 8, 10}, {VexaNDrive::kClassId, 8, 9},
        {VexaNVDrive::kClassId, 8, 9},  {VexaNDDrive::kClassId, 8, 9},  {VexaADrive::kClassId, 7, 8},
        {VexaTDrive::kClassId, 7, 8},   {VexaADDrive::kClassId, 7, 8},
    };
    for (const auto& test : cases) {
        for (bool eng : {false, true}) {
            SCOPED_TRACE(std::to_string(test.drive) + (eng ? " eng" : ""));
            ModeScope modes({.eng = eng});
            OffLine drive(test.drive);
            ServiceNode on(*drive.drive);
            std::string text;
            on.node->Report(text);
            ASSERT_EQ(text.rfind("   ServiceInfo\r\n", 0), 0u) << text;
            ASSERT_GE(text.size(), 4u);
            EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
            std::vector<std::string> lines;
            std::size_t from = std::string("   ServiceInfo\r\n").size();
            for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos && end != from; from = end + 2)
                lines.push_back(text.substr(from, end - from));
            EXPECT_EQ(static_cast<int>(lines.size()), eng ? test.engLines : test.lines) << text;
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back().rfind("   Serial Number", 0), 0u) << lines.back();
            EXPECT_EQ(lines.front().rfind("   Firmware Version ", 0), 0u) << lines.front();
            EXPECT_EQ(lines.front().find_first_not_of(' ', 19), 60u) << "values at column 60: " << lines.front();
        }
    }
}

TEST(VexaServiceNode, OffLineTheServiceCommandsAreGreyedAndAnswerOffLine)
{
    MessageRecorder boxes;
    ModeScope modes({.mfg = true});
    for (int drive : {VexaADrive::kClassId, VexaNBDrive::kClassId}) {
        OffLine offLine(drive);
        // A drive of the off-line database.
        VexaADevice device;
        device.SetOffLine(true);
        ServiceOf(*offLine.drive)->GetDevice() = &device;
        ServiceNode on(*offLine.drive);
        for (unsigned command : {314u, 453u, 32841u, 32906u}) {
            TzCmdUI ui;
            ui.enabled = true;
            EXPECT_TRUE(on.node->OnCmdMsg(command, &ui));
            EXPECT_FALSE(ui.enabled) << command;
        }
        // The network nodes grey and uncheck "Enable" and "Disable All".
        for (unsigned command : {42500u, 32850u}) {
            TzCmdUI ui;
            ui.enabled = true;
            ui.checked = true;
            on.node->OnCmdMsg(command, &ui);
            if (drive == VexaNBDrive::kClassId) {
                EXPECT_FALSE(ui.enabled) << command;
                EXPECT_FALSE(ui.checked) << command;
            }
        }
        boxes.Clear();
        on.node->DoCommand(32841);
        on.node->DoCommand(314);
        EXPECT_EQ(boxes.Texts(), (NameList{"The drive is off-line.", "The drive is off-line."}));
        ServiceOf(*offLine.drive)->GetDevice() = nullptr;
    }
}

// ---- On the simulated drive ---------------------------------------------------------

TEST(VexaServiceNode, TheVexaNVEditCopyTakesTheDrivesListWhenTheWindowOpens)
{
    ModeScope modes({.mfg = true});
    NetworkOnLine<VexaNVDrive, VexaNVStorage, VexaNVDevice> on{VexaNVComm::Instance(), "307", 256};
    ServiceNode service(*on.drive);
    auto* copy = dynamic_cast<TzIndexSelection*>(service.node->FindCopy("Drive Model"));
    ASSERT_NE(copy, nullptr);
    // The lists also hold the entry of a value they do not have.
    EXPECT_EQ(copy->GetOptions()->GetCount() - 1, 10);
    on.link.drive.SetValue("MDM74", "4");
    service.node->EditServiceInfo();
    EXPECT_EQ(copy->GetOptions()->GetCount() - 1, 2);
    EXPECT_EQ(copy->GetOptions()->GetAsString(1), "VNV-10G2") << "named by the revision";
}

template <class Drive, class Storage, class Device>
struct Applying : VexaAnalogOnLine<Drive, Storage, Device> {
    std::unique_ptr<ModeScope> modes;
    std::unique_ptr<ServiceNode> service;

    Applying()
    {
        this->link.drive.SetValue("SET708", std::to_string(0x1C3A));
        this->link.drive.SetValue("SET709", std::to_string(0x44D2));
        this->link.drive.SetValue("SET702", "310");
        this->link.drive.AnswerEveryRead("0");
        this->link.drive.AddUntilDone("ETC");
    }
    // Attaches the drive and sets its service node up under the options.
    void Start(const Modes& options)
    {
        modes = std::make_unique<ModeScope>(options);
        this->Attach();
        service = std::make_unique<ServiceNode>(*this->drive);
        service->node->EditServiceInfo();
        this->link.Clear();
        this->boxes.Clear();
    }
    VexaServiceInfoNodeMgr& Node() { return *service->node; }
    TzAttribute& Copy(const char* name) { return *Node().FindCopy(name); }
    // The frames of the service write and the parameter writes since the start.
    NameList Writes() const
    {
        NameList writes;
        for (const std::string& command : this->link.Commands())
            if (command.rfind("ETC15", 0) == 0 || command.rfind("CHP", 0) == 0)
                writes.push_back(command);
        return writes;
    }
};

using VexaAApplying = Applying<VexaADrive, VexaAStorage, VexaADevice>;
using VexaABApplying = Applying<VexaABDrive, VexaABStorage, VexaABDevice>;

TEST_F(VexaAApplying, TheManufacturingModeWritesAfterTheServiceWriteOpens)
{
    Start({.mfg = true, .zyn = true});
    EXPECT_EQ(Copy("Serial Number").GetAsString(), "3XVexa018N-MA1234") << "loaded from the drive";
    ASSERT_TRUE(Copy("Serial Number").SetAsString("3xvexa015n-k30042", TzValueOrigin::Given));
    boxes.Answer(platform::MsgAnswer::kOk);
    Node().ApplyChanges();
    EXPECT_EQ(boxes.Texts(), NameList{"Are you sure you want to overwrite the service information?"});
    EXPECT_EQ(Writes(), (NameList{"ETC15", "CHP7000", "CHP7010", "CHP7070", "CHP6000", "CHP6010", "CHP7030", "CHP7050",
                               "CHP7040", "CHP7060", "CHP6020", "CHP7086419", "CHP70916426", "CHP702310"}));
    EXPECT_TRUE(drive->IsResetPromptPending());
    EXPECT_EQ(ServiceOf(*drive)->Attr("Serial Number").GetAsString(), "3XVexa015N-K30042");
}

TEST_F(VexaAApplying, ASerialTextThatDoesNotReadBackWritesNothing)
{
    Start({.mfg = true, .zyn = true});
    for (const char* text : {"3XVexa015N-K3004", "3XVexa015N-K300421", "3XVexa0A5N-K30042", "3XVexa015N-Z30042"}) {
        boxes.Clear();
        ASSERT_TRUE(Copy("Serial Number").SetAsString(text, TzValueOrigin::Given));
        Node().ApplyChanges();
        EXPECT_EQ(boxes.Texts(), NameList{VexaServiceInfoNodeMgr::kInvalidSerial}) << text;
    }
    EXPECT_TRUE(Writes().empty());
    EXPECT_FALSE(drive->IsResetPromptPending());
}

TEST_F(VexaAApplying, CancelAtTheQuestionWritesNothing)
{
    Start({.mfg = true, .eng = true, .zyn = true});
    boxes.Answer(platform::MsgAnswer::kCancel);
    Node().ApplyChanges();
    EXPECT_TRUE(Writes().empty());
    EXPECT_FALSE(drive->IsResetPromptPending());
}

TEST_F(VexaAApplying, ARefusedServiceWriteLeavesTheManufacturingValues)
{
    link.drive.SetValue("ETC15", "");
    Start({.mfg = true, .zyn = true});
    link.drive.RefuseAfterAcknowledge(0x15);
    boxes.Answer(platform::MsgAnswer::kOk);
    Node().ApplyChanges();
    const NameList writes = Writes();
    EXPECT_EQ(std::count_if(writes.begin(), writes.end(), [](const std::string& w) { return w.rfind("CHP", 0) == 0; }),
              0) << writes.size();
    EXPECT_FALSE(drive->IsResetPromptPending());
}

TEST_F(VexaAApplying, TheEngineeringModeAloneWritesTheBrakeAndTheBissStatus)
{
    Start({.eng = true});
    boxes.Answer(platform::MsgAnswer::kOk);
    Node().ApplyChanges();
    EXPECT_EQ(Writes(), (NameList{"CHP6030", "CHP6110"}));
    EXPECT_TRUE(drive->IsResetPromptPending());
}

TEST_F(VexaABApplying, ADriveModelTheDrivesListLacksIsNotWritten)
{
    link.drive.SetValue("SET702", "1305"); // a type without models: the copy keeps its list
    Start({.mfg = true, .zyn = true});
    ASSERT_TRUE(Copy("Drive Model").SetAsString("VXL-01S", TzValueOrigin::Given));
    boxes.Answer(platform::MsgAnswer::kOk);
    Node().ApplyChanges();
    const NameList writes = Writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), "ETC15");
    EXPECT_EQ(std::count_if(writes.begin(), writes.end(), [](const std::string& w) { return w.rfind("CHP700", 0) == 0; }),
              0);
    EXPECT_EQ(writes.back().rfind("CHP702", 0), 0u);
}

TEST_F(VexaAApplying, TheEngineeringModeOnLineOffersTheServiceRowsButNotTheFaultHistory)
{
    Start({.eng = true});
    EXPECT_EQ(service->Rows(), (std::vector<unsigned>{453, 32906}));
    EXPECT_EQ(service->Calibration(), kEngCalibration);
    const NameList page = NamesOf(*Node().GetProperties());
    EXPECT_EQ(page, (NameList{"Firmware Version", "Firmware Build Date", "Drive Model", "Product Revision", "OS Version",
                           "Product Type", "Motion Build Date", "Power Accumulated Time", "Serial Number",
                           "Serial Number 1", "Serial Number 2"}));
}

TEST_F(VexaAApplying, TheManufacturingCommandsSendTheirServiceCommands)
{
    for (const char* command : {"ETC09", "TAT07"})
        link.drive.AddUntilDone(std::string(command, 3));
    Start({.mfg = true});
    for (const auto& [id, sent] : {std::pair{32841u, "ETC09"}, std::pair{314u, "TAT07"}, std::pair{453u, "ETC19"}}) {
        link.Clear();
        Node().DoCommand(id);
        const NameList commands = link.Commands();
        ASSERT_FALSE(commands.empty()) << id;
        EXPECT_EQ(commands.front(), sent);
    }
}

}  // namespace
}  // namespace vexa_service_info_node_test
