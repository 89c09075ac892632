// The Galt fault and service-information nodes over the drive root's values: what they
// show and offer with and without the manufacturing mode, on line and off line, and the
// commands they send (Clear Faults, the service clock and history resets, the frames'
// peak resets).

#include "app/factory/TzMasterFactory.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzLumeqDevice.h"
#include "drives/service/TzFaultsGalt.h"
#include "drives/service/TzServiceInfoGalt.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/drives/service/ServiceNodeSupport.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace tztest;

namespace {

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
              (Names{"User Current Fault", "User Current Fault Enable", "User Velocity Fault",
                     "User Velocity Fault Enable", "Velocity Error Limit", "Velocity Error Time",
                     "Following Error Limit", "Following Error Time"}));
    const Names flags = NamesOf(*node->GetStatuses());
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
    EXPECT_EQ(boxes.Texts(), Names{"No fault history available for off-line drive."});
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
    EXPECT_EQ(NamesOf(*service->GetProperties()), Names{"Drive Type"});
    const Names status = NamesOf(*service->GetStatuses());
    EXPECT_EQ(status, (Names{"Drive Model", "Series", "PICS Number", "Firmware Version", "Boot Firmware Version",
                             "FPGA Version", "Rated Current", "Peak Current", "Service Clock"}));
    ASSERT_EQ(service->GetStatuses()->GetGroups().size(), 1u);
    EXPECT_EQ(NamesOf(*service->GetStatuses()->GetGroups().front()),
              (Names{"Frame 1 Load", "Frame 2 Load", "Frame 3 Load", "Frame 4 Load", "Frame 1 Peak Load",
                     "Frame 2 Peak Load", "Frame 3 Peak Load", "Frame 4 Peak Load"}));
    EXPECT_FALSE(Enabled(*service, 32840));
    service->DoCommand(TzServiceInfoNodeMgrGalt::kResetPeakLoads);
    EXPECT_EQ(services.size(), 4u) << "each frame's peak reset";
}

TEST_F(GaltPages, TheManufacturingModeAddsTheServiceCommandsAndTheTrims)
{
    Start(true, true);
    auto service = NodeOf<TzServiceInfoNodeMgrGalt>(root->GetServiceInfo());
    EXPECT_EQ(Rows(*service), (std::vector<unsigned>{32840, 32841, 32930}));
    EXPECT_TRUE(Enabled(*service, 32840));
    EXPECT_FALSE(Enabled(*service, 32906)) << "the boot-flash edit window is not offered";
    Names groups;
    for (const auto& group : service->GetStatuses()->GetGroups())
        groups.push_back(group->GetName());
    // The trims of the two analog outputs and inputs come before the DeviceNet values.
    EXPECT_EQ(groups, (Names{"Sequencer Loads", "DAC 0", "DAC 1", "ADC 0", "ADC 1", "DeviceNet"}));
    for (const auto& group : service->GetStatuses()->GetGroups())
        if (group->GetName().rfind("DAC ", 0) == 0 || group->GetName().rfind("ADC ", 0) == 0)
            EXPECT_EQ(NamesOf(*group), (Names{"Trim Gain", "Trim Offset"})) << group->GetName();
    const Names status = NamesOf(*service->GetStatuses());
    EXPECT_EQ(Names(status.end() - 4, status.end()),
              (Names{"Service Info Version", "Date Code", "Create Version", "Assembly Rev"}));
    service->DoCommand(TzServiceInfoNodeMgrGalt::kResetServiceClock);
    service->DoCommand(TzServiceInfoNodeMgrGalt::kResetFaultHistory);
    EXPECT_EQ(services, (std::vector<std::pair<int, int>>{{16001, 0x87}, {16001, 0x89}}));
}

} // namespace
