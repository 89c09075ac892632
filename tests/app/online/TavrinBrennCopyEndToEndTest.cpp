// Tavrin as a user starts it, with Brenn drives found by the serial line's scan, none of
// whose pages is opened before a copy: the tuning settings of firmware 1.30.0 and 1.32.0
// ("Moving Average Filter" of parameter 123, "Vff" of parameter 119, a damping frequency)
// go over as the drive holds them, by "Copy to Offline and Save" and a paste of the reopened
// file onto the drive holding other values, and by Copy and Paste between two drives on the
// line. Onto a drive of firmware 1.19.0 the copy also gives parameter 6 the motor
// identification the source's model decides, in one write, and starts the high error output
// offset, which the source lacks, from 0; its homing page, whose method list is the shorter
// one there, takes the source's "Homing Type" in one write. A drive dropped on another, from
// the line or from a saved file, is only read: nothing is written to it.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/tuning/BrennTuning.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <QTreeWidgetItem>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavrin_brenn_copy_end_to_end_test {
namespace {

using namespace tztest;
using Frames = std::vector<std::string>;

constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

// The tuning settings the source holds and the other values of the drive that takes them.
const std::map<std::string, std::string> kHeld = {{"SET123", "110"}, {"SET119", "44"}, {"SET309", "1234"}};
const std::map<std::string, std::string> kOther = {{"SET123", "300"}, {"SET119", "9"}, {"SET309", "999"}};

// A simulated Brenn drive at the firmware holding the values; its index table holds new
// entries ("0001").
void SetBrenn(SimAsciiDrive& drive, const char* firmware, const std::map<std::string, std::string>& values)
{
    drive.SetValue("SET702", "200");
    SetSerialDriveValues(drive, firmware);
    for (int entry = 0; entry < 64; ++entry)
        drive.SetValue(platform::FormatC("XET%04d", 200 + entry), "0001");
    for (const auto& [read, value] : values)
        drive.SetValue(read, value);
}

// The tuning page's setting of that name, as the page reads it.
std::string Held(TzObject& drive, const char* name)
{
    auto* page = dynamic_cast<BrennTuning*>(drive.GetChild(-108));
    if (!page)
        return "no tuning page";
    TzAttribute& setting = page->Attr(name);
    setting.Refresh(false);
    return setting.GetInternalAsString();
}

class TavrinBrennCopy : public TavrinProgram {
protected:
    // The node's Copy, then the other node's Paste, which asks first (answered OK).
    void CopyAndPaste(TzNodeMgr& from, TzNodeMgr& to)
    {
        const std::string question = "Are you sure you want to replace the " + to.GetObject()->GetName()->GetValue() + "?";
        m_sim.ClearLog();
        m_messages.Clear();
        ASSERT_TRUE(from.OnCmdMsg(TzCommandId::kCopy, nullptr));
        TzCmdUI paste;
        ASSERT_TRUE(to.OnCmdMsg(TzCommandId::kPaste, &paste));
        ASSERT_TRUE(paste.enabled);
        ASSERT_TRUE(to.OnCmdMsg(TzCommandId::kPaste, nullptr));
        const Frames asked = m_messages.Texts();
        ASSERT_TRUE(std::find(asked.begin(), asked.end(), question) != asked.end()) << ::testing::PrintToString(asked);
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

// "Copy to Offline and Save" keeps the settings in the file; the drive given other values,
// the reopened file's drive pasted onto it writes each setting once, as the file holds it.
TEST_F(TavrinBrennCopy, TheTuningSettingsGoThroughTheFileAndItsPasteAsTheDriveHoldsThem)
{
    m_drive.SetValue("SET702", "0"); // no drive of the analog line at startup
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    SetBrenn(m_drive, "1.39.5", kHeld);
    TzObject* connected = nullptr;
    std::string message;
    online.ScanNode(1, connected, message, 4);
    ASSERT_NE(dynamic_cast<BrennDrive*>(connected), nullptr) << message;
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, connected));
    ASSERT_NE(node, nullptr);

    TzObject* stored = CopySaveAndReopen(*node, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Brenn.tdb", false);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Held(*stored, "Moving Average Filter"), "110");
    EXPECT_EQ(Held(*stored, "Vff"), "44");
    EXPECT_EQ(Held(*stored, "1st Damping Frequency"), "1234");

    // The file's drive as it was opened: its pages not read again before the paste.
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
    stored = m_app->GetOffLineRoot()->GetChildren().front();
    for (const auto& [read, value] : kOther)
        m_drive.SetValue(read, value);
    TzNodeMgr* storedNode = nullptr;
    for (int i = 0; i < m_app->GetOffLineItem()->childCount(); ++i)
        if (TzNodeMgr* child = TzWorkspaceView::NodeMgrOf(m_app->GetOffLineItem()->child(i));
            child && child->GetObject() == stored)
            storedNode = child;
    ASSERT_NE(storedNode, nullptr);
    CopyAndPaste(*storedNode, *node);
    for (const auto& [read, value] : kHeld) {
        const std::string head = "CHP" + read.substr(3);
        EXPECT_EQ(CommandsTo(m_sim, 1, head), Frames{head + value});
        EXPECT_EQ(m_drive.Value(read), value) << read;
    }
}

// Two drives on the line, at nodes 2 and 3 (a drive at node 1 ends the scan): the first at
// 1.39.5, the second at the case's firmware.
struct Pair {
    const char* firmware;
    // What the second drive receives of parameters 123, 119, 309 and 6.
    Frames p123, p119, p309, p006;
};

void PrintTo(const Pair& pair, std::ostream* out)
{
    *out << pair.firmware;
}

class TavrinBrennOnLineCopy : public TavrinBrennCopy, public ::testing::WithParamInterface<Pair> {
protected:
    void SetUp() override
    {
        TavrinBrennCopy::SetUp();
        SetVexaAValues(m_first);
        SetVexaAValues(m_second);
        SetBrenn(m_first, "1.39.5", kHeld);
        SetBrenn(m_second, GetParam().firmware, kOther);
        m_first.SetValue("SET951", "Drive-2");
        m_second.SetValue("SET951", "Drive-3");
        // Motor identification on, and a model whose code has it off.
        m_first.SetValue("SET006", "1111");
        m_second.SetValue("SET006", "0000");
        // "Homing Type": the source's "To Home Sensor/Back to Marker", the other's a method of
        // either list.
        m_first.SetValue("XET0100", "1");
        m_second.SetValue("XET0100", "3");
        m_sim.SetResponder([this](const std::string& frame) {
            std::string answer = m_first.Respond(frame);
            return answer.empty() ? m_second.Respond(frame) : answer;
        });
        SetUserValue(TzScanInfo::kSection, "ScanBrenn", "1");
        SetUserValue(TzScanInfo::kSection, "BrennNodeFrom", "2");
        SetUserValue(TzScanInfo::kSection, "BrennNodeTo", "3");
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinBrennCopy::TearDown();
    }
    // The program started and its scan done: the two drives, by node; the reset question
    // answered No.
    std::vector<TzObject*> Start()
    {
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance({"Tavrin"}));
        m_app->GetMainFrame()->resize(1280, 800);
        TzOnLine& online = m_app->GetOnLine();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 30000));
        std::vector<TzObject*> drives = online.GetChildren();
        EXPECT_EQ(drives.size(), 2u) << ::testing::PrintToString(m_messages.Texts());
        std::sort(drives.begin(), drives.end(),
                  [](TzObject* a, TzObject* b) { return a->GetNodeNum() < b->GetNodeNum(); });
        m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);
        return drives.size() == 2u ? drives : std::vector<TzObject*>{};
    }

    SimAsciiDrive m_first{2, "200"};
    SimAsciiDrive m_second{3, "200"};
};

TEST_P(TavrinBrennOnLineCopy, CopiedAndPastedOntoTheOtherDriveEachSettingIsWrittenOnceAsHeld)
{
    const Pair& pair = GetParam();
    const std::vector<TzObject*> drives = Start();
    ASSERT_EQ(drives.size(), 2u);
    TzNodeMgr* from = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, drives[0]));
    TzNodeMgr* to = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, drives[1]));
    ASSERT_TRUE(from && to);

    CopyAndPaste(*from, *to);
    EXPECT_EQ(CommandsTo(m_sim, 3, "CHP123"), pair.p123);
    EXPECT_EQ(CommandsTo(m_sim, 3, "CHP119"), pair.p119);
    EXPECT_EQ(CommandsTo(m_sim, 3, "CHP309"), pair.p309);
    EXPECT_EQ(CommandsTo(m_sim, 3, "CHP006"), pair.p006);
    EXPECT_EQ(CommandsTo(m_sim, 3, "XHP0100"), Frames{"XHP01001"}) << "the homing method once, as the source holds it";
    EXPECT_EQ(CommandsTo(m_sim, 2, "CHP"), Frames{}) << "the source is only read";
    EXPECT_EQ(CommandsTo(m_sim, 2, "XHP"), Frames{}) << "the source is only read";
    EXPECT_EQ(m_second.Value("SET006"), pair.p006.front().substr(6));
}

// The first drive dropped on the second: the copy reads its source, the connected drive
// itself, and writes nothing to it; the second drive gets parameter 6 as the paste gives it.
TEST_P(TavrinBrennOnLineCopy, DroppedOntoTheOtherDriveItWritesNothingToItsSource)
{
    const Pair& pair = GetParam();
    const std::vector<TzObject*> drives = Start();
    ASSERT_EQ(drives.size(), 2u);
    QTreeWidgetItem* from = OnLineItemOf(*m_app, drives[0]);
    QTreeWidgetItem* to = OnLineItemOf(*m_app, drives[1]);
    ASSERT_TRUE(from && to);

    m_sim.ClearLog();
    m_messages.Clear();
    Drag(from, to, false);
    const Frames asked = m_messages.Texts();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "Are you sure you want to replace the Drive-3?");
    EXPECT_EQ(CommandsTo(m_sim, 3, "CHP006"), pair.p006);
    EXPECT_EQ(CommandsTo(m_sim, 2, "CHP"), Frames{}) << "the source is only read";
    EXPECT_EQ(m_first.Value("SET006"), "1111");

    // From the file of a "Copy to Offline and Save" of the first drive, opened again: the file's
    // drive dropped on the second drive, then File > Save; the file keeps parameter 6 as it held it.
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    TzObject* stored = CopySaveAndReopen(*TzWorkspaceView::NodeMgrOf(from), VexaANodeMgr::kCopyToOffLineAndSave,
                                         m_saveAs, std::string("Brenn") + pair.firmware + ".tdb", false);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 1);
    m_second.SetValue("SET006", "0000");
    m_sim.ClearLog();
    Drag(m_app->GetOffLineItem()->child(0), to, false);
    EXPECT_EQ(CommandsTo(m_sim, 3, "CHP006"), pair.p006);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileSave);
    ASSERT_TRUE(m_app->CloseDatabase());
    DBStorage tables(m_install.File("tables"));
    tables.OpenDB(m_saveAs);
    std::vector<std::int32_t> instances;
    tables.GetInstanceList(BrennDrive::kClassId, instances);
    ASSERT_EQ(instances.size(), 1u);
    std::string held;
    tables.ReadString(BrennDrive::kClassId, instances.front(), 6, held);
    EXPECT_EQ(held, "1111") << "the file's drive as it was";
}

const Pair kPairs[] = {
    {"1.39.5", {"CHP123110"}, {"CHP11944"}, {"CHP3091234"}, {"CHP0061111"}},
    // No filter, damping or "Vff" there; parameter 119 is the high error output offset,
    // which starts from 0; the source's model code (0) turns the motor identification off.
    {"1.19.0", {}, {"CHP1190"}, {}, {"CHP0061110"}},
};

INSTANTIATE_TEST_SUITE_P(Firmwares, TavrinBrennOnLineCopy, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<Pair>& info) {
                             std::string name = info.param.firmware;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return "To_" + name;
                         });

} // namespace
} // namespace tavrin_brenn_copy_end_to_end_test
