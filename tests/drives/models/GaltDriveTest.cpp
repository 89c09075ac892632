// The Galt drive root and its device: its children and their hand-out, the DeviceNet
// option that follows the configuration array, the fault history and the enable toggle.

#include "app/factory/TzMasterFactory.h"
#include "drives/io/TzDeviceNetGalt.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzLumeqDevice.h"
#include "drives/models/TzSequencerFrame.h"
#include "drives/motion/TzJogGalt.h"
#include "drives/motion/TzMotion.h"
#include "drives/programs/GaltArchiveFolder.h"
#include "app/programs/TzProgramsFolder.h"
#include "drives/programs/TzVarValue.h"
#include "drives/programs/TzVariable.h"
#include "drives/programs/TzVariablesList.h"
#include "drives/motion/GaltAxis.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/MessageBox.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/OffLineFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace galt_drive_test {
namespace {

using namespace tztest;

struct GaltDriveTest : ::testing::Test {
    GaltDriveTest() { TzObject::SetFactory(&factory); }
    ~GaltDriveTest() override { TzObject::SetFactory(nullptr); }

    static std::unique_ptr<TzLumeq> NewRoot()
    {
        auto root = std::make_unique<TzLumeq>();
        root->Init();
        return root;
    }
    // A global array of the drive with the size.
    static TzVariable* AddArray(TzLumeq& root, const char* name, int size)
    {
        auto* array = new TzVariable;
        array->Init();
        array->GetName()->SetValue(name, TzValueOrigin::Given);
        array->SetSize(size);
        root.GetVariablesList()->AddChild(array, true);
        return array;
    }

    TzMasterFactory factory;
    MessageRecorder boxes;
};

// The little-endian bytes of a fault-history entry.
TzStorage::Bytes Entry(std::uint32_t seconds, std::uint32_t code)
{
    TzStorage::Bytes bytes;
    for (std::uint32_t word : {seconds, code})
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    return bytes;
}

TEST_F(GaltDriveTest, TheRootHasItsChildrenNamedAndHandsOutFourFrames)
{
    auto root = NewRoot();
    EXPECT_EQ(root->GetClass(), 16);
    EXPECT_EQ(root->GetVersion(), 8u);
    EXPECT_EQ(root->GetChildren().size(), 22u) << "16 pages, 4 frames, monitor and drive";
    EXPECT_EQ(root->GetArchiveFolder()->GetClass(), -182);
    EXPECT_EQ(root->GetFileFolder()->GetClass(), -194);
    EXPECT_EQ(root->GetDriverFolder()->GetClass(), -158);
    EXPECT_EQ(root->GetDriverFolder()->GetName()->GetValue(), "Drivers");
    EXPECT_EQ(root->GetAxis()->GetName()->GetValue(), "Tuning");
    EXPECT_EQ(root->GetFrame(2)->GetLoad().GetName(), "Frame 3 Load");
    EXPECT_EQ(root->GetFrame(3)->GetPeakLoad().GetName(), "Frame 4 Peak Load");

    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(root->GetChild(TzSequencerFrame::kClassId), root->GetFrame(k)) << k;
    EXPECT_EQ(root->GetChild(TzSequencerFrame::kClassId), nullptr);
    EXPECT_EQ(root->GetChild(15), root->GetAxis());
    // The axis hands out its three regulators, the same ones at every call.
    const GaltAxis* axis = root->GetAxis();
    const void* regulators[] = {axis->GetPReg(), axis->GetVReg(), axis->GetIReg()};
    EXPECT_TRUE(regulators[0] && regulators[1] && regulators[2]);
    EXPECT_TRUE(regulators[0] != regulators[1] && regulators[1] != regulators[2] && regulators[0] != regulators[2]);
    EXPECT_EQ(regulators[0], static_cast<const void*>(axis->GetPReg()));
    EXPECT_EQ(root->GetChild(12), nullptr) << "the drive object is not handed out";
    EXPECT_EQ(root->GetChild(99), nullptr);
    // The monitor resets the frames' peaks; off line it says so.
    EXPECT_FALSE(root->GetMonitor() == nullptr);
}

TEST_F(GaltDriveTest, TheDeviceNetPageComesWithAnArrayOfTenOnly)
{
    for (int size : {10, 9}) {
        OffLineFile file;
        TzLumeq* stored = file.Add(NewRoot().release());
        stored->GetName()->SetValue("Galt", TzValueOrigin::Given);
        ASSERT_TRUE(AddArray(*stored, "DNetConfigData", size)->GetElement(1)->SetValue(2, TzValueOrigin::Given));

        TzKestFolder& folder = file.SaveAndReopen();
        ASSERT_EQ(folder.GetChildren().size(), 1u);
        auto* root = dynamic_cast<TzLumeq*>(folder.GetChildren().front());
        ASSERT_NE(root, nullptr);
        if (size != 10) {
            EXPECT_EQ(root->GetDeviceNet(), nullptr);
            continue;
        }
        ASSERT_NE(root->GetDeviceNet(), nullptr);
        EXPECT_EQ(root->GetDeviceNet()->GetName()->GetValue(), "Device Net");
        EXPECT_EQ(root->GetDeviceNet()->GetElement(1)->GetAsString(), "500kps") << "element 1 of the array";
        // A choice on the page writes its element.
        ASSERT_TRUE(root->GetDeviceNet()->GetElement(1)->SetAsString("Autobaud", TzValueOrigin::Given));
        TzVariable* array = root->GetVariablesList()->FindVariable("DNetConfigData");
        array->GetElement(1)->Refresh(true);
        EXPECT_EQ(array->GetElement(1)->GetValue(), 3);
        // The array goes: the page leaves the children and is gone.
        root->RemoveDeviceNet();
        EXPECT_EQ(root->GetDeviceNet(), nullptr);
        EXPECT_EQ(std::count_if(root->GetChildren().begin(), root->GetChildren().end(),
                                [](TzObject* child) { return child->GetClass() == TzDeviceNetGalt::kClassId; }),
                  0);
    }
}

TEST_F(GaltDriveTest, OnLineTheRootIsNamedGetsItsAddressAndReadsTheFaultHistory)
{
    LumeqLine line;
    line.node = 7;
    TzLumeqDevice device(&line, false);
    auto root = NewRoot();
    std::vector<TzStorage::Bytes> entries{Entry(3 * 3600 + 4 * 60 + 5, 9), Entry(0, 0), Entry(59, 17)};
    line.service = [&](int classId, int, int service, std::optional<TzStorage::Bytes>& response) {
        if (classId != 16 || service != TzLumeq::kFaultHistoryEntry)
            return true;
        static std::size_t next = 0;
        if (next >= entries.size()) {
            next = 0;
            throw TzError(0, "no more entries");
        }
        response = entries[next++];
        return true;
    };
    root->AttachDevice(&device, 1);
    EXPECT_EQ(root->GetName()->GetValue(), "Drive");
    EXPECT_EQ(root->Attr("Drive Address").GetAsString(), "7");
    EXPECT_TRUE(root->GetSavePowerUpCommand().GetEnabled());
    EXPECT_FALSE(root->GetResetFaultHistoryCommand().GetEnabled());
    EXPECT_EQ(device.GetAxis(), root->GetAxis());
    EXPECT_EQ(root->GetPath(), "") << "the root directory of the drive";
    EXPECT_EQ(root->GetProgramsFolder()->GetPath(), "Programs.dir");

    std::string text;
    root->GetFaultHistoryText(text);
    EXPECT_EQ(text, " E09:     3:04:05\t\tBus Undervoltage Fault\r\n E17:     0:00:59\t\tExcessive Average Current Fault\r\n");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"no more entries"}) << "the failing read ends the text";
    root->Detach();
}

TEST_F(GaltDriveTest, TheFaultHistoryHasAtMostThirtyTwoEntriesAndSkipsCodeZero)
{
    LumeqLine line;
    TzLumeqDevice device(&line, false);
    auto root = NewRoot();
    int reads = 0;
    line.service = [&](int classId, int, int service, std::optional<TzStorage::Bytes>& response) {
        if (classId == 16 && service == TzLumeq::kFaultHistoryEntry)
            response = ++reads == 2 ? Entry(3725, 0) : Entry(3725, 4);
        return true;
    };
    root->AttachDevice(&device, 1);
    reads = 0;
    std::string text;
    root->GetFaultHistoryText(text);
    EXPECT_EQ(reads, 32);
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = text.find(" E04:     1:02:05\t\t", at)) != std::string::npos; ++at)
        ++lines;
    EXPECT_EQ(lines, 31u) << "one entry of code 0";
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 31);
    root->Detach();
}

TEST_F(GaltDriveTest, TheDriveTypeIsShownOnlyWhileTheServiceInfoVersionIsZero)
{
    LumeqLine line;
    TzLumeqDevice device(&line, false);
    auto root = NewRoot();
    line.Set(144, 2, 16, 1);
    root->AttachDevice(&device, 1);
    EXPECT_TRUE(root->Attr("Drive Type").IsHidden());
    EXPECT_FALSE(root->Attr("Drive Type").IsWritable());
    line.Set(144, 0, 16, 1);
    root->Attr("Service Info Version").Refresh(false);
    EXPECT_FALSE(root->Attr("Drive Type").IsHidden());
    EXPECT_TRUE(root->Attr("Drive Type").IsWritable());
    root->Detach();

    // Off line an empty name stays empty.
    auto offLine = NewRoot();
    LumeqLine file;
    TzLumeqDevice database(&file, true);
    offLine->AttachDevice(&database, 1);
    EXPECT_EQ(offLine->GetName()->GetValue(), "");
    EXPECT_FALSE(offLine->GetSavePowerUpCommand().GetEnabled());
}

TEST_F(GaltDriveTest, TheDeviceAsksBeforeEnablingAMovingDriveAndNamesTheRefusal)
{
    LumeqLine line;
    TzLumeqDevice device(&line, false);
    auto root = NewRoot();
    root->AttachDevice(&device, 1);
    std::vector<int> services;
    int refusal = 0;
    line.service = [&](int classId, int, int service, std::optional<TzStorage::Bytes>&) {
        if (classId == GaltAxis::kClassId)
            services.push_back(service);
        if (refusal)
            throw TzError(refusal, "refused");
        return true;
    };
    line.Set(129, 1, 1, 1); // the jog runs forward
    boxes.Answer(platform::MsgAnswer::kCancel);
    device.ToggleEnable();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Drive is in a state of motion. \nEnabling drive might cause "
                                                      "unexpected motion."});
    EXPECT_TRUE(services.empty()) << "Cancel enables nothing";

    boxes.Clear();
    boxes.Answer(platform::MsgAnswer::kOk);
    refusal = -44;
    device.ToggleEnable();
    EXPECT_EQ(services, std::vector<int>{GaltAxis::kEnableService});
    EXPECT_EQ(boxes.Texts().back(), "Can't Enable: Invalid Drive Type");

    // An enabled axis is disabled.
    refusal = 0;
    services.clear();
    line.Set(128, 1, GaltAxis::kClassId, 1);
    device.ToggleEnable();
    EXPECT_EQ(services, std::vector<int>{GaltAxis::kDisableService});
    root->Detach();
}

}  // namespace
}  // namespace galt_drive_test
