// The Galt fault and service-information nodes over the drive root's values: what they
// show and offer with and without the manufacturing mode, on line and off line, and the
// commands they send (Clear Faults, the service clock and history resets, the frames'
// peak resets); the Edit Service Info window and the service-information block its Apply
// Changes writes into the boot flash of a drive on the DF1 line.

#include "app/factory/TzMasterFactory.h"
#include "comm/PCCC.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzLumeqDevice.h"
#include "drives/service/TzFaultsGalt.h"
#include "drives/service/TzServiceInfoGalt.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/drives/service/ServiceNodeSupport.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimGaltObjects.h"
#include "tests/support/SimLegacyLink.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace galt_service_pages_test {
namespace {

using namespace tztest;

struct GaltPages : ::testing::Test {
    GaltPages() { TzObject::SetFactory(&factory); }
    ~GaltPages() override
    {
        root->Detach();
        TzObject::SetFactory(nullptr);
    }
    void Start(bool onLine, bool mfg)
    {
        modes = std::make_unique<ModeScope>(service_node::Modes{.mfg = mfg});
        root = std::make_unique<TzLumeq>();
        root->Init();
        device = std::make_unique<TzLumeqDevice>(&line, !onLine);
        line.service = [this](int classId, int instance, int service, std::optional<TzStorage::Bytes>&) {
            services.emplace_back(classId * 1000 + instance, service);
            return true;
        };
        root->AttachDevice(device.get(), 1);
        services.clear();
        boxes.Clear();
    }
    template <class Node, class Page>
    std::unique_ptr<Node> NodeOf(Page* page)
    {
        auto* item = new QTreeWidgetItem(&tree, {QStringLiteral("Page")});
        auto node = std::make_unique<Node>(page, item, &tree);
        node->SetupNode();
        return node;
    }
    static std::vector<unsigned> Rows(TzNodeMgr& node) { return CommandIds(node); }
    static bool Enabled(TzNodeMgr& node, unsigned command)
    {
        TzCmdUI ui;
        node.OnCmdMsg(command, &ui);
        return ui.enabled;
    }

    TzMasterFactory factory;
    MessageRecorder boxes;
    LumeqLine line;
    std::unique_ptr<ModeScope> modes;
    std::unique_ptr<TzLumeqDevice> device;
    std::unique_ptr<TzLumeq> root;
    TzWorkspaceView tree;
    std::vector<std::pair<int, int>> services; // (class * 1000 + instance, service)
};

TEST_F(GaltPages, TheFaultNodeShowsTheLimitsAndFlagsAndClearsTheFaults)
{
    Start(true, false);
    auto node = NodeOf<TzFaultsNodeMgrGalt>(root->GetFaults());
    EXPECT_EQ(NamesOf(*node->GetProperties()),
              (NameList{"User Current Fault", "User Current Fault Enable", "User Velocity Fault",
                     "User Velocity Fault Enable", "Velocity Error Limit", "Velocity Error Time",
                     "Following Error Limit", "Following Error Time"}));
    const NameList flags = NamesOf(*node->GetStatuses());
    ASSERT_EQ(flags.size(), 22u);
    EXPECT_EQ(flags.front(), "4:Motor Overtemp");
    EXPECT_EQ(flags[14], "29:Excessive Output Frequency");
    EXPECT_EQ(flags.back(), "Fault Count");
    EXPECT_EQ(Rows(*node), (std::vector<unsigned>{32837, 32855}));
    EXPECT_TRUE(node->HasCommands());
    node->DoCommand(TzFaultsNodeMgrGalt::kClearFaults);
    EXPECT_EQ(services, (std::vector<std::pair<int, int>>{{16001, 0x86}}));
}

TEST_F(GaltPages, OffLineThereIsNoFaultHistoryAndNoServiceCommand)
{
    Start(false, true);
    auto faults = NodeOf<TzFaultsNodeMgrGalt>(root->GetFaults());
    faults->DoCommand(TzFaultsNodeMgrGalt::kFaultHistory);
    EXPECT_EQ(boxes.Texts(), NameList{"No fault history available for off-line drive."});
    auto service = NodeOf<TzServiceInfoNodeMgrGalt>(root->GetServiceInfo());
    EXPECT_TRUE(Rows(*service).empty());
    EXPECT_FALSE(service->HasCommands());
    EXPECT_TRUE(NamesOf(*service->GetProperties()).empty()) << "the drive type only on line";
    for (unsigned command : {32840u, 32841u, 32906u, 32930u})
        EXPECT_FALSE(Enabled(*service, command)) << command;
}

TEST_F(GaltPages, WithoutTheManufacturingModeOnlyThePeakResetIsOffered)
{
    Start(true, false);
    auto service = NodeOf<TzServiceInfoNodeMgrGalt>(root->GetServiceInfo());
    EXPECT_EQ(Rows(*service), (std::vector<unsigned>{32930}));
    EXPECT_EQ(NamesOf(*service->GetProperties()), NameList{"Drive Type"});
    const NameList status = NamesOf(*service->GetStatuses());
    EXPECT_EQ(status, (NameList{"Drive Model", "Series", "PICS Number", "Firmware Version", "Boot Firmware Version",
                             "FPGA Version", "Rated Current", "Peak Current", "Service Clock"}));
    ASSERT_EQ(service->GetStatuses()->GetGroups().size(), 1u);
    EXPECT_EQ(NamesOf(*service->GetStatuses()->GetGroups().front()),
              (NameList{"Frame 1 Load", "Frame 2 Load", "Frame 3 Load", "Frame 4 Load", "Frame 1 Peak Load",
                     "Frame 2 Peak Load", "Frame 3 Peak Load", "Frame 4 Peak Load"}));
    for (unsigned command : {32840u, 32906u, 32907u})
        EXPECT_FALSE(Enabled(*service, command)) << command;
    EXPECT_EQ(service->FindEdit("Drive Model"), nullptr) << "no edit values without the mode";
    service->DoCommand(TzServiceInfoNodeMgrGalt::kResetPeakLoads);
    EXPECT_EQ(services.size(), 4u) << "each frame's peak reset";
}

TEST_F(GaltPages, TheManufacturingModeAddsTheServiceCommandsAndTheTrims)
{
    Start(true, true);
    auto service = NodeOf<TzServiceInfoNodeMgrGalt>(root->GetServiceInfo());
    EXPECT_EQ(Rows(*service), (std::vector<unsigned>{32840, 32841, 32906, 32930}));
    for (unsigned command : {32840u, 32906u, 32907u})
        EXPECT_TRUE(Enabled(*service, command)) << command;
    NameList groups;
    for (const auto& group : service->GetStatuses()->GetGroups())
        groups.push_back(group->GetName());
    // The trims of the two analog outputs and inputs come before the DeviceNet values.
    EXPECT_EQ(groups, (NameList{"Sequencer Loads", "DAC 0", "DAC 1", "ADC 0", "ADC 1", "DeviceNet"}));
    for (const auto& group : service->GetStatuses()->GetGroups())
        if (group->GetName().rfind("DAC ", 0) == 0 || group->GetName().rfind("ADC ", 0) == 0) {
            EXPECT_EQ(NamesOf(*group), (NameList{"Trim Gain", "Trim Offset"})) << group->GetName();
        }
    const NameList status = NamesOf(*service->GetStatuses());
    EXPECT_EQ(NameList(status.end() - 4, status.end()),
              (NameList{"Service Info Version", "Date Code", "Create Version", "Assembly Rev"}));
    service->DoCommand(TzServiceInfoNodeMgrGalt::kResetServiceClock);
    service->DoCommand(TzServiceInfoNodeMgrGalt::kResetFaultHistory);
    EXPECT_EQ(services, (std::vector<std::pair<int, int>>{{16001, 0x87}, {16001, 0x89}}));
}

// --- The service-information block -----------------------------------------------------

// "2050: 41 42 0" for a request: the address and the words in hexadecimal.
std::string Shown(std::uint32_t address, const std::vector<std::uint32_t>& words)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X:", address);
    std::string shown = text;
    for (std::uint32_t word : words) {
        std::snprintf(text, sizeof text, " %X", word);
        shown += text;
    }
    return shown;
}

TEST(GaltServiceBlock, TheDriveModelIsSplitAfterItsSixteenthCharacter)
{
    struct Case {
        std::string model;
        NameList requests; // those at 0x2050 and 0x2060
    };
    const std::string sixteen = "ABCDEFGHIJKLMNOP";
    const std::string words16 = " 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50";
    const Case cases[] = {
        {"", {"2050: 0"}},
        {sixteen, {"2050:" + words16 + " 0"}},
        {sixteen + "Q", {"2050:" + words16, "2060: 51 0"}},
        {sixteen + "QRST", {"2050:" + words16, "2060: 51 52 53 54 0"}},
    };
    for (const Case& c : cases) {
        galt_service::Block block;
        block.driveModel = c.model;
        NameList model;
        for (const auto& [address, words] : galt_service::BlockRequests(block))
            if (address == 0x2050 || address == 0x2060)
                model.push_back(Shown(address, words));
        EXPECT_EQ(model, c.requests) << c.model.size() << " characters";
    }
    // Characters above 127 are sign-extended, as the drive reads its texts.
    galt_service::Block block;
    block.assemblyRev = "\xE9";
    EXPECT_EQ(Shown(0x2010, galt_service::BlockRequests(block)[1].second), "2010: FFFFFFE9 0");
}

// A Galt drive on the DF1 line with its boot loader: the objects answer the reads of the
// window, the flash services are logged in order with the waits between them (recorded,
// never waited), the erase status and the image checksum are the drive's.
struct GaltServiceApply : ::testing::Test, SimGaltLink {
    static constexpr int kControl = 16;

    GaltServiceApply()
    {
        m_previousWait = boot_mode::SetWait([this](int ms) { Log("wait " + std::to_string(ms)); });
        objects.SetLong(kControl, 1, 1, 8);   // control version: services 0x90 and 0x91
        objects.SetLong(12, 1, 1, 4);         // the drive object tells its series
        objects.SetLong(kControl, 1, 130, 0x12345678);
        const SimGaltDrive::Handler inner = objects.Handler();
        drive.SetHandler([this, inner](const std::string& request) -> std::string {
            const int classId = static_cast<unsigned char>(request[0]);
            const int service = static_cast<unsigned char>(request[1]);
            if (classId == kControl && (service == 0x82 || service == 0x83)) {
                Log(service == 0x83 ? "enter" : "leave");
                return {};
            }
            if (classId == kControl && service == 0x90)
                Log("erase " + std::to_string(static_cast<unsigned char>(request[3])));
            if (classId == kControl && service == 0x91) {
                const auto word = [&request](std::size_t at) {
                    std::uint32_t value = 0;
                    for (int i = 3; i >= 0; --i)
                        value = value << 8 | static_cast<unsigned char>(request[at + static_cast<std::size_t>(i)]);
                    return value;
                };
                std::vector<std::uint32_t> words;
                for (int i = 0; i < static_cast<unsigned char>(request[7]); ++i)
                    words.push_back(word(8 + 4 * static_cast<std::size_t>(i)));
                Log("program " + Shown(word(3), words));
            }
            return inner(request);
        });
    }
    ~GaltServiceApply() override
    {
        if (node)
            LegacyWorkspace::Drop(node);
        root.Detach();
        boot_mode::SetWait(m_previousWait);
    }
    static std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
    void SetIdentity()
    {
        objects.SetLong(kControl, 1, 145, 20261219);         // Date Code
        objects.SetLong(kControl, 1, 146, 7);                // Create Version
        objects.SetText(kControl, 1, 147, "B");              // Assembly Rev
        objects.SetText(kControl, 1, 148, "PX-1");           // PICS Number
        objects.SetLong(kControl, 1, 133, 3);                // Drive Type
        objects.SetText(kControl, 1, 149, "ABCDEFGHIJKLMNOPQRST");
        objects.SetLong(kControl, 1, 160, 1);                // ASA Vendor ID
        objects.SetLong(kControl, 1, 161, static_cast<std::int32_t>(0xA1B2C3D4u));
        objects.SetLong(12, 1, 135, 2);                      // Series B
        for (int pin = 1; pin <= 2; ++pin) {                 // the two analog outputs
            objects.SetLong(23, pin, 144, static_cast<std::int32_t>(Bits(1.0f + pin)));
            objects.SetLong(23, pin, 145, static_cast<std::int32_t>(Bits(0.25f * pin)));
        }
        for (int channel = 1; channel <= 8; ++channel) {     // the ADC channels
            objects.SetLong(22, channel, 144, static_cast<std::int32_t>(Bits(static_cast<float>(channel))));
            objects.SetLong(22, channel, 145, static_cast<std::int32_t>(Bits(-0.5f * channel)));
        }
    }
    void Start(bool mfg)
    {
        modes = std::make_unique<ModeScope>(service_node::Modes{.mfg = mfg});
        root.Init();
        root.AttachDevice(&device, 1);
        root.AttachOnLineChildren();
        node = NewNode();
        Clear();
    }
    // The service node in the workspace tree, set up in the mode of the moment.
    TzServiceInfoNodeMgrGalt* NewNode()
    {
        auto* item = new QTreeWidgetItem(&space.tree, {QStringLiteral("Service Info")});
        auto* made = new TzServiceInfoNodeMgrGalt(root.GetServiceInfo(), item, &space.tree);
        TzWorkspaceView::SetNodeMgr(item, made);
        made->SetupNode();
        return made;
    }
    void Log(const std::string& line)
    {
        std::lock_guard lock(m_mutex);
        m_events.push_back(line);
    }
    NameList Events()
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_events.clear();
        space.boxes.Clear();
    }
    NameList WindowTitles() const
    {
        NameList titles;
        for (QMdiSubWindow* window : space.area->subWindowList())
            titles.push_back(window->windowTitle().toStdString());
        return titles;
    }

    std::mutex m_mutex;
    NameList m_events;
    std::function<void(int)> m_previousWait;
    SimGaltObjects objects;
    std::unique_ptr<ModeScope> modes;
    LegacyWorkspace space;
    PCCC pccc{master};
    LumeqStorage storage{&pccc, 1};
    TzLumeqDevice device{&storage, false};
    TzLumeq root;
    TzServiceInfoNodeMgrGalt* node = nullptr;
};

TEST_F(GaltServiceApply, TheWindowLoadsTheDriveAndApplyWritesTheBlockInOrder)
{
    SetIdentity();
    Start(true);
    node->DoCommand(TzServiceInfoNodeMgrGalt::kEditServiceInfo);
    EXPECT_EQ(WindowTitles(), NameList{"Drive - Edit Service Info"});
    EXPECT_TRUE(Events().empty()) << "opening reads, it does not write";
    EXPECT_EQ(node->FindEdit("Drive Model")->GetAsString(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(node->FindEdit("Series")->GetAsString(), "B");
    EXPECT_FALSE(node->FindEdit("ASA Vendor ID")->IsHidden());
    NameList groups;
    for (const auto& group : node->GetEditGroup().GetGroups())
        groups.push_back(group->GetName());
    EXPECT_EQ(groups, (NameList{"DAC 1", "DAC 2", "ADC-IFBU", "ADC-IFBW", "ADC-SINE", "ADC-COSINE", "ADC-VBUS",
                             "ADC-Analog Input 1", "ADC-Analog Input 2", "ADC-5 Volts", "DeviceNet"}));
    // The window opens with every group collapsed.
    for (const auto& group : node->GetEditGroup().GetGroups()) {
        ASSERT_NE(group->GetGroupRow(), nullptr) << group->GetName();
        EXPECT_TRUE(group->GetGroupRow()->IsCollapsed()) << group->GetName();
    }
    EXPECT_EQ(NamesOf(node->GetEditGroup()), (NameList{"Drive Type", "Drive Model", "Series", "PICS Number",
                                                    "Date Code", "Create Version", "Assembly Rev"}));
    // A second opening only brings the window to the front.
    node->DoCommand(TzServiceInfoNodeMgrGalt::kEditServiceInfo);
    EXPECT_EQ(WindowTitles().size(), 1u);

    // An edit reaches the block, not the drive's own value.
    ASSERT_TRUE(node->FindEdit("Create Version")->SetAsString("9", TzValueOrigin::Given));
    Clear();
    space.boxes.Answer(static_cast<int>(platform::MsgAnswer::kOk));
    node->DoCommand(TzServiceInfoNodeMgrGalt::kApplyChanges);
    EXPECT_EQ(space.boxes.Texts(), NameList{"Are you sure you want to overwrite the service information?"});
    const std::string models = " 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50";
    const auto hex = [](float value) { return Shown(0, {Bits(value)}).substr(2); };
    std::string adcGains;
    std::string adcOffsets;
    for (int channel = 1; channel <= 8; ++channel) {
        adcGains += hex(static_cast<float>(channel));
        adcOffsets += hex(-0.5f * channel);
    }
    EXPECT_EQ(Events(), (NameList{"enter", "wait 500", "erase 1", "wait 500",
                               "program 2000: 3 1352963 9 1 A1B2C3D4",
                               "program 2010: 42 0",
                               "program 2020: 50 58 2D 31 0",
                               "program 2040: 3",
                               "program 2041: 2",
                               "program 2050:" + models,
                               "program 2060: 51 52 53 54 0",
                               "program 2080:" + hex(2.0f) + hex(3.0f),
                               "program 2090:" + hex(0.25f) + hex(0.5f),
                               "program 20A0:" + adcGains,
                               "program 20B0:" + adcOffsets,
                               "program 2FFF: EDCBA987", "leave", "wait 500"}));
    EXPECT_EQ(objects.GetLong(kControl, 1, 146), 7) << "the drive's value is not written directly";
}

TEST_F(GaltServiceApply, CancelSendsNothingAndAFailedEraseStopsTheWrite)
{
    SetIdentity();
    Start(true);
    node->DoCommand(TzServiceInfoNodeMgrGalt::kEditServiceInfo);
    Clear();
    space.boxes.Answer(static_cast<int>(platform::MsgAnswer::kCancel));
    node->DoCommand(TzServiceInfoNodeMgrGalt::kApplyChanges);
    EXPECT_TRUE(Events().empty());

    objects.SetLong(kControl, 1, 128, 1); // the flash reports a failed erase
    Clear();
    space.boxes.Answer(static_cast<int>(platform::MsgAnswer::kOk));
    node->DoCommand(TzServiceInfoNodeMgrGalt::kApplyChanges);
    EXPECT_EQ(space.boxes.Texts(),
              (NameList{"Are you sure you want to overwrite the service information?", "Failed to erase block"}));
    EXPECT_EQ(Events(), (NameList{"enter", "wait 500", "erase 1"})) << "nothing programmed, the drive left as it is";
}

TEST_F(GaltServiceApply, FirmwareWithoutTheDeviceNetValuesHidesThemAndNoModeOffersNoWindow)
{
    objects.SetLong(kControl, 1, 1, 3);
    objects.SetLong(12, 1, 1, 3);
    Start(true);
    node->DoCommand(TzServiceInfoNodeMgrGalt::kEditServiceInfo);
    ASSERT_EQ(WindowTitles().size(), 1u);
    for (const char* name : {"ASA Vendor ID", "ASA Serial Number", "Series"})
        EXPECT_TRUE(node->FindEdit(name)->IsHidden()) << name;
    EXPECT_FALSE(node->FindEdit("Drive Model")->IsHidden());

    modes = std::make_unique<ModeScope>(service_node::Modes{.mfg = false});
    auto* plain = NewNode();
    EXPECT_EQ(LegacyWorkspace::RowTexts(*plain), NameList{"Reset Peak Loads"});
    Clear();
    space.boxes.Answer(static_cast<int>(platform::MsgAnswer::kOk));
    plain->DoCommand(TzServiceInfoNodeMgrGalt::kEditServiceInfo);
    plain->DoCommand(TzServiceInfoNodeMgrGalt::kApplyChanges);
    EXPECT_EQ(WindowTitles().size(), 1u) << "no window of its own";
    EXPECT_TRUE(space.boxes.Texts().empty());
    EXPECT_TRUE(Events().empty());
    LegacyWorkspace::Drop(plain);
}

}  // namespace
}  // namespace galt_service_pages_test
