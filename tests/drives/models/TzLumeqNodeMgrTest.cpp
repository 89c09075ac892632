// The tree node of a Galt drive root: its pages and command rows, the "Device Net" node
// that follows the configuration array, and the reset sequences on the line.

#include "app/online/TzOnLineStorage.h"
#include "comm/TzCommError.h"
#include "drives/io/TzDeviceNetGalt.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzLumeqDevice.h"
#include "drives/models/TzLumeqNodeMgr.h"
#include "drives/motor/TzEncoderNodeMgrGalt.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "drives/programs/TzVariable.h"
#include "drives/programs/TzVariablesList.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/LegacyLineDoubles.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

namespace tz_lumeq_node_mgr_test {
namespace {

using namespace tztest;
using platform::MsgAnswer::kYes;

// Runs the node manager of a Galt drive root against two doubles. LumeqLine stands behind the
// device, recording formats and busy marks, while the hooks given to SetResetLine take the reset's
// sends, refreshes, waits and rescans and write each into steps. A test can so compare a whole
// sequence, pauses included, without real time passing. The answer to the confirming question has
// to be queued before each command that is meant to run. The hooks belong to the node manager
// class, not to one node, so the destructor empties them for the next test.
struct GaltNode : ::testing::Test {
    GaltNode()
    {
        // The hooks capture this fixture, so they must not stay installed after it is gone.
        TzLumeqNodeMgr::SetResetLine({.send = [this](unsigned char node, const unsigned char* bytes,
                                                     unsigned char length) {
                                          // The step is written down before failSend may throw, so
                                          // a failed send still appears in the list. An empty
                                          // failSend means that the sends succeed.
                                          steps.push_back("send " + std::to_string(node) + ":" + Hex(bytes, length));
                                          if (failSend)
                                              failSend();
                                      },
                                      .refresh = [this](unsigned char node) {
                                          steps.push_back("refresh " + std::to_string(node));
                                      },
                                      .wait = [this](int ms) { steps.push_back("wait " + std::to_string(ms)); },
                                      .rescan = [this] { steps.push_back("rescan"); }});
        root->Init();
        root->GetName()->SetValue("Galt", TzValueOrigin::Given);
    }
    ~GaltNode() override
    {
        TzLumeqNodeMgr::SetResetLine({});
        // The root lets go of the device while both still exist. This also runs for tests that
        // never attached it.
        root->Detach();
    }
    // Writes the bytes as decimal numbers with one blank between them: 0x10, 0x83, 0x01 become "16
    // 131 1". A length of zero gives an empty text.
    static std::string Hex(const unsigned char* bytes, unsigned char length)
    {
        std::string text;
        for (int i = 0; i < length; ++i)
            text += (i ? " " : "") + std::to_string(bytes[i]);
        return text;
    }
    // The device is attached before the node is shown, so the node is built for a connected drive.
    // The 1 passed here is not the node number on the frames, which carry 3.
    TzLumeqNodeMgr* OnLineNode()
    {
        root->AttachDevice(&device, 1);
        return workspace.Show<TzLumeqNodeMgr>(root.get());
    }
    // The root must react to the array as it is added, so its name and size are complete before
    // AddChild. The list holds the array afterwards; a test that wants it gone calls Remove first
    // and then deletes it.
    TzVariable* AddArray(int size)
    {
        auto* array = new TzVariable;
        array->Init();
        array->GetName()->SetValue("DNetConfigData", TzValueOrigin::Given);
        array->SetSize(size);
        root->GetVariablesList()->AddChild(array, true);
        return array;
    }

    // The order of these members matters: device takes the address of line, and root gets attached
    // to device. Destruction runs backwards, so root goes before device and device before line.
    LegacyWorkspace workspace;
    LumeqLine line;
    TzLumeqDevice device{&line, false};
    std::unique_ptr<TzLumeq> root = std::make_unique<TzLumeq>();
    std::vector<std::string> steps;
    std::function<void()> failSend;
};

TEST_F(GaltNode, ThePositionLimitRowsNeedTheRegulatorsCommands)
{
    // Version 3 has three command rows more than version 2, seven against four.
    for (const auto& [version, rows] : {std::pair{3, 7u}, std::pair{2, 4u}}) {
        auto drive = std::make_unique<TzLumeq>();
        drive->Init();
        // The version is put on the line before the drive is attached and its node built, since
        // the rows depend on it.
        line.Set(1, version, 9, 1); // the position regulator's version
        drive->AttachDevice(&device, 1);
        auto* node = workspace.Show<TzLumeqNodeMgr>(drive.get());
        EXPECT_EQ(LegacyWorkspace::RowTexts(*node).size(), rows) << version;
        LegacyWorkspace::Drop(node);
        drive->Detach();
    }
}

TEST_F(GaltNode, TheDeviceNetNodeFollowsTheConfigurationArray)
{
    auto* node = workspace.Show<TzLumeqNodeMgr>(root.get());
    // Reads the tree afresh at each call. The names vector is only a snapshot and has to be taken
    // again after every change of the array.
    const auto children = [&] { return LegacyWorkspace::Children(*node); };
    std::vector<std::string> names = children();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Device Net"), 0);
    EXPECT_EQ(names.size(), 16u) << "every page but the DeviceNet option";

    // One element short, with the right name: the size has to match as well.
    TzVariable* small = AddArray(9);
    EXPECT_EQ(root->GetDeviceNet(), nullptr) << "size 9 is not the configuration";
    // Taken out of the list before it is freed, so the list never holds a dead pointer.
    small->Remove();
    delete small;

    TzVariable* array = AddArray(10);
    // The object exists as soon as AddArray returns; the node was already shown, so its tree has
    // to grow as well.
    ASSERT_NE(root->GetDeviceNet(), nullptr);
    names = children();
    // The new page belongs directly after "Faults", not at the end of the tree. The two assertions
    // keep the iterator valid for the lines that follow.
    auto faults = std::find(names.begin(), names.end(), "Faults");
    ASSERT_NE(faults, names.end());
    ASSERT_NE(faults + 1, names.end());
    EXPECT_EQ(*(faults + 1), "Device Net");

    // The array goes: the node and the object go with it.
    array->Remove();
    delete array;
    EXPECT_EQ(root->GetDeviceNet(), nullptr);
    names = children();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Device Net"), 0);
    // Besides the getter, the root's own child list is searched by class, so an object merely
    // forgotten by the getter but still a child would be found.
    EXPECT_EQ(std::count_if(root->GetChildren().begin(), root->GetChildren().end(),
                            [](TzObject* child) { return child->GetClass() == TzDeviceNetGalt::kClassId; }),
              0);
    LegacyWorkspace::Drop(node);
}

TEST_F(GaltNode, ResetSendsBothUpgradeModeBytesThenRefreshesTheNode)
{
    auto* node = OnLineNode();
    workspace.boxes.Answer(kYes);
    node->OnResetDrive();
    // The two frames differ in the middle byte, 131 and then 130, with a pause after each. The
    // node refreshed is the one the frames went to, 3.
    EXPECT_EQ(steps, (std::vector<std::string>{"send 3:16 131 1", "wait 500", "send 3:16 130 1", "wait 1000",
                                               "refresh 3"}));
    // The storage is marked busy once for the whole sequence and freed once at its end, not around
    // each frame.
    EXPECT_EQ(line.busyMarks, (std::vector<bool>{true, false}));

    // A drive that stops answering still gets the second bytes; anything else stops the
    // reset with its message, and the storage is free again.
    steps.clear();
    line.busyMarks.clear();
    // The hook throws at both sends. All five steps still appear, so a missing response is passed
    // over each time.
    failSend = [] { throw TzCommError(TzCommError::NoResponse, "silent"); };
    workspace.boxes.Answer(kYes);
    node->OnResetDrive();
    EXPECT_EQ(steps.size(), 5u);
    steps.clear();
    line.busyMarks.clear();
    // Another kind of exception ends the sequence at the first send: one step, no wait, no
    // refresh.
    failSend = [] { throw std::runtime_error("port gone"); };
    workspace.boxes.Answer(kYes);
    // The same command by way of the dispatcher; the null state means that it is to be carried
    // out, not queried.
    node->OnCmdMsg(TzLumeqNodeMgr::kResetDrive, nullptr);
    EXPECT_EQ(steps, std::vector<std::string>{"send 3:16 131 1"});
    EXPECT_EQ(workspace.boxes.Texts().back(), "Failed to reset the drive.");
    // The busy mark is taken back on the failing path too, otherwise the storage would stay
    // blocked after the message.
    EXPECT_EQ(line.busyMarks, (std::vector<bool>{true, false}));
    EXPECT_FALSE(line.busy);
    LegacyWorkspace::Drop(node);
}

// The reset's frames share the serial line with the exchanges of other threads (a Solt
// jog worker): each send and the refresh hold the program's line lock, the waits do not.
TEST_F(GaltNode, TheResetsFramesHoldTheLineAgainstOtherThreads)
{
    // The lock is tried from a second thread because the question is whether others can get in;
    // the calling thread may hold it itself. A lock that is obtained is given back at once by the
    // thread that took it, and the join makes the result ready to read.
    const auto lineFree = [] {
        bool free = false;
        std::thread other([&] {
            auto& lock = TzOnLineStorage::LineLock();
            free = lock.try_lock();
            if (free)
                lock.unlock();
        });
        other.join();
        return free;
    };
    // These replace the fixture's hooks. A step gets a longer text when the lock is not as it
    // should be, so a failed comparison names the step at fault.
    TzLumeqNodeMgr::SetResetLine({.send = [&](unsigned char, const unsigned char*, unsigned char) {
                                      steps.push_back(lineFree() ? "send, line free" : "send");
                                  },
                                  .refresh = [&](unsigned char) {
                                      steps.push_back(lineFree() ? "refresh, line free" : "refresh");
                                  },
                                  .wait = [&](int) { steps.push_back(lineFree() ? "wait" : "wait, line held"); },
                                  .rescan = [&] { steps.push_back(lineFree() ? "rescan" : "rescan, line held"); }});
    auto* node = OnLineNode();
    workspace.boxes.Answer(kYes);
    node->OnResetDrive();
    EXPECT_EQ(steps, (std::vector<std::string>{"send", "wait", "send", "wait", "refresh"}));
    EXPECT_TRUE(lineFree());

    steps.clear();
    workspace.boxes.Answer(kYes);
    node->OnFactoryReset();
    // The same four steps as the plain reset, but the end is a rescan, which must run with the
    // line free.
    EXPECT_EQ(steps, (std::vector<std::string>{"send", "wait", "send", "wait", "rescan"}));
    EXPECT_TRUE(lineFree());
    LegacyWorkspace::Drop(node);
}

TEST_F(GaltNode, FactoryResetFormatsResetsAndRescansKeepingTheStorageBusy)
{
    auto* node = OnLineNode();
    workspace.boxes.Answer(kYes);
    node->OnFactoryReset();
    // The format goes through the storage and not through the hooks, so it is counted separately
    // from the steps.
    EXPECT_EQ(line.formats, 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"send 3:16 131 1", "wait 500", "send 3:16 130 1", "wait 1000",
                                               "rescan"}));
    EXPECT_TRUE(line.busy) << "the rescan makes a new storage";

    // A refused format ends it before anything is sent, and frees nothing it did not take.
    steps.clear();
    // The first run left the storage busy on purpose, so the mark is cleared by hand before the
    // second.
    line.busy = false;
    line.busyMarks.clear();
    line.formatError = "flash busy";
    workspace.boxes.Answer(kYes);
    node->OnCmdMsg(TzLumeqNodeMgr::kFactoryReset, nullptr);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(workspace.boxes.Texts().back(), "Format:  flash busy");
    // Busy is marked only after a successful format, so a refusal has nothing to undo.
    EXPECT_TRUE(line.busyMarks.empty());

    // Off line both answer that the drive is off line.
    LegacyWorkspace::Drop(node);
    // The device is switched before a new node is shown for it. No answer is queued for the two
    // commands that follow.
    device.SetOffLine(true);
    node = workspace.Show<TzLumeqNodeMgr>(root.get());
    node->OnFactoryReset();
    node->OnResetDrive();
    EXPECT_EQ(workspace.boxes.Texts().back(), "The Drive is Offline");
    LegacyWorkspace::Drop(node);
}

// The "Encoders" page gathers the drive's feedback input states under each channel (the
// motor feedback's I, A, B, S1, S2, S3 and the master feedback's I, A, B, each its own bit
// of the input word) and the gearing ratchet's settings and state.
TEST_F(GaltNode, TheEncodersPageShowsEachChannelsFeedbackInputsAndTheRatchet)
{
    auto* node = workspace.Show<TzLumeqNodeMgr>(root.get());
    TzEncoderNodeMgrGalt* encoders = nullptr;
    for (int i = 0; i < node->GetNode()->childCount(); ++i)
        if (node->GetNode()->child(i)->text(0) == QStringLiteral("Encoders"))
            encoders = dynamic_cast<TzEncoderNodeMgrGalt*>(TzWorkspaceView::NodeMgrOf(node->GetNode()->child(i)));
    ASSERT_NE(encoders, nullptr);
    // A group that is not shown yields an empty list here, so it appears below as a plain
    // mismatch.
    std::map<std::string, std::vector<std::string>> shown;
    for (const auto& group : encoders->GetStatuses()->GetGroups())
        for (TzAttribute* attribute : group->GetProperties()) {
            // The inputs of both channels share attribute 176 and partly their names, so the bit
            // number is added: "I/22" is the motor's and "I/16" the master's. Other attributes
            // keep the bare name.
            std::string name = attribute->GetName();
            if (auto* bit = dynamic_cast<TzBoolAttribute*>(attribute); bit && attribute->GetAttribute() == 176)
                name += "/" + std::to_string(bit->GetBitPosition());
            shown[group->GetName()].push_back(name);
        }
    EXPECT_EQ(shown["Motor Encoder"], (std::vector<std::string>{"Output", "Fault State", "I/22", "A/24", "B/23",
                                                               "S1/21", "S2/20", "S3/19"}));
    EXPECT_EQ(shown["Master Encoder"], (std::vector<std::string>{"Output", "Fault State", "I/16", "A/18", "B/17"}));
    EXPECT_EQ(shown["Ratchet Settings"],
              (std::vector<std::string>{"Ratchet Buffer", "Ratchet Output", "Current Position", "Current Velocity"}));
    // The group "Ratchet Settings" exists among the statuses and among the properties; these are
    // the latter. The number after the slash is the attribute, shared by the four choices of one
    // direction: 129 for negative, 130 for positive input.
    std::vector<std::string> settings;
    for (const auto& group : encoders->GetProperties()->GetGroups())
        if (group->GetName() == "Ratchet Settings")
            for (TzAttribute* attribute : group->GetProperties())
                settings.push_back(attribute->GetName() + "/" + std::to_string(attribute->GetAttribute()));
    EXPECT_EQ(settings, (std::vector<std::string>{"Ignore Negative Input/129", "Negate Negative Input/129",
                                                  "Buffer Negative Input/129", "Unbuffer Negative Input/129",
                                                  "Ignore Positive Input/130", "Negate Positive Input/130",
                                                  "Buffer Positive Input/130", "Unbuffer Positive Input/130"}));
    LegacyWorkspace::Drop(node);
}

}  // namespace
}  // namespace tz_lumeq_node_mgr_test
