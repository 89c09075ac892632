// Tavrin as a user starts it, with two simulated drives on one line, at 9600 and at 115200
// baud: a copy into a connected drive lets the window's events run, but the program is not
// idle meanwhile; the idle work (the scan, the page polls, the reset question) waits for the
// copy. A VexaNV drive dragged onto another one asks the reset question once, after the
// copy's last write, and the drive then gets only what the answer sends. An Ostrel axis takes
// a saved workspace's axis, another connected axis, or "Replace (All Axes)" and is reset
// with "SF2" after its last write, without a question.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/IdleRounds.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tavrin_copy_reset_end_to_end_test {
namespace {

using namespace tztest;

constexpr unsigned kCopyToOffLineAndSave = 32946;
constexpr unsigned kFileSave = 32821;
constexpr unsigned kReplaceAllAxes = 32792;
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

std::vector<std::size_t> PositionsOf(const std::vector<std::string>& commands, const std::string& head)
{
    std::vector<std::size_t> found;
    for (std::size_t k = 0; k < commands.size(); ++k)
        if (commands[k].rfind(head, 0) == 0)
            found.push_back(k);
    return found;
}

// Stands in for the user at the message boxes: a replace question is answered OK, the reset
// question with the answer given; each box is kept with the number of frames each node had
// received when it came.
class AtTheBoxes : public platform::MessagePresenter {
public:
    struct Box {
        std::string text;
        std::vector<std::size_t> framesOf;  // by node
    };
    AtTheBoxes(const SimDrive& sim, int resetAnswer) : m_sim(sim), m_resetAnswer(resetAnswer) {}
    int Present(const std::string& text, unsigned type, unsigned) override
    {
        Box box{text, {}};
        for (int node = 0; node <= 3; ++node)
            box.framesOf.push_back(CommandsTo(m_sim, node).size());
        boxes.push_back(box);
        if (text.rfind("Are you sure you want to replace", 0) == 0 || text.rfind("All online drives", 0) == 0)
            return platform::MsgAnswer::kOk;
        if (text == kResetQuestion)
            return m_resetAnswer;
        return platform::DefaultAnswer(type);
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Box& box : boxes)
            texts.push_back(box.text);
        return texts;
    }
    std::vector<Box> boxes;

private:
    const SimDrive& m_sim;
    int m_resetAnswer;
};

// The line rate, in baud.
class TavrinCopyReset : public TavrinProgram, public ::testing::WithParamInterface<int> {
protected:
    // Two drives of the family on the line, at `nodes`; the scan looks for that family only.
    void SetUp(const char* family, int firstNode, int secondNode)
    {
        m_first = std::make_unique<SimAsciiDrive>(firstNode, "310");
        m_second = std::make_unique<SimAsciiDrive>(secondNode, "310");
        m_sim.SetResponder([this](const std::string& frame) {
            std::string answer = m_first->Respond(frame);
            return answer.empty() ? m_second->Respond(frame) : answer;
        });
        for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + TzScanInfo::Rows()[i].word, "0");
        SetUserValue(TzScanInfo::kSection, std::string("Scan") + family, "1");
        SetUserValue(TzScanInfo::kSection, std::string(family) + "NodeFrom", std::to_string(firstNode));
        SetUserValue(TzScanInfo::kSection, std::string(family) + "NodeTo", std::to_string(secondNode));
        SetUserValue("Serial Port", "Baud Rate", std::to_string(GetParam()));
        m_boxes = std::make_shared<AtTheBoxes>(m_sim, platform::MsgAnswer::kYes);
        m_previousBoxes = platform::SetMessagePresenter(m_boxes);
    }
    void TearDown() override
    {
        m_sim.SetLineRate(0);
        if (m_previousBoxes)
            platform::SetMessagePresenter(m_previousBoxes);
        TavrinProgram::TearDown();
    }

    // Starts the program and waits for the scan; the two drives by node, in order.
    std::vector<TzObject*> StartWithTwoDrives()
    {
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance({"Tavrin"}));
        TzOnLine& online = m_app->GetOnLine();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 30000));
        std::vector<TzObject*> drives = online.GetChildren();
        EXPECT_EQ(drives.size(), 2u) << ::testing::PrintToString(m_boxes->Texts());
        std::sort(drives.begin(), drives.end(),
                  [](TzObject* a, TzObject* b) { return a->GetNodeNum() < b->GetNodeNum(); });
        m_app->GetMainFrame()->resize(1280, 800);
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        EXPECT_TRUE(m_app->IsDatabaseOpen());
        return drives;
    }
    TzNodeMgr& NodeOf(TzObject* drive) { return *TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, drive)); }

    // The copy the step makes, at the line rate under test, with nothing left over from before
    // (two idle rounds run first);
    // the idle notifications while it ran. What each node received by its end is kept.
    int Copying(const std::function<void()>& step)
    {
        EXPECT_TRUE(IdleRounds().RunFor(2));
        m_sim.ClearLog();
        m_boxes->boxes.clear();
        m_sim.SetLineRate(GetParam());
        IdleRounds idle;
        step();
        for (int node = 0; node <= 3; ++node)
            m_copied[static_cast<std::size_t>(node)] = CommandsTo(m_sim, node).size();
        return idle.Count();
    }
    // Lets the program run until the node has been reset with `reset` and its link checked
    // again ("LIV"), or the time is up, and two idle rounds more.
    void RunUntilResetOf(int node, const std::string& reset)
    {
        RunEventsUntil(
            [&] {
                const std::vector<std::string> sent = CommandsTo(m_sim, node);
                const std::vector<std::size_t> resets = PositionsOf(sent, reset);
                const std::vector<std::size_t> checks = PositionsOf(sent, "LIV");
                return !resets.empty() && !checks.empty() && checks.back() > resets.back();
            },
            60000);
        EXPECT_TRUE(IdleRounds().RunFor(2));
    }

    // The node was written by the copy, then reset once with `reset` (after the save that
    // goes with it), and written no more.
    void ExpectResetOnceAfterTheCopy(int node, const std::string& reset)
    {
        SCOPED_TRACE("node " + std::to_string(node));
        const std::vector<std::string> sent = CommandsTo(m_sim, node);
        const std::size_t copied = m_copied[static_cast<std::size_t>(node)];
        const std::vector<std::size_t> writes = PositionsOf(sent, "CHP");
        EXPECT_GT(std::count_if(writes.begin(), writes.end(), [&](std::size_t k) { return k < copied; }), 100);
        const std::vector<std::size_t> resets = PositionsOf(sent, reset);
        ASSERT_EQ(resets.size(), 1u) << ::testing::PrintToString(sent);
        EXPECT_GE(resets.front(), copied) << "reset during the copy, " << copied - resets.front() << " frames before its end";
        const std::vector<std::string> after(sent.begin() + static_cast<std::ptrdiff_t>(resets.front()), sent.end());
        EXPECT_TRUE(PositionsOf(after, "CHP").empty()) << "written after the reset: " << ::testing::PrintToString(after);
    }

    std::unique_ptr<SimAsciiDrive> m_first;
    std::unique_ptr<SimAsciiDrive> m_second;
    std::shared_ptr<AtTheBoxes> m_boxes;
    std::shared_ptr<platform::MessagePresenter> m_previousBoxes;
    std::size_t m_copied[4] = {};
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

class TavrinVexaCopyReset : public TavrinCopyReset {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        TavrinCopyReset::SetUp("VexaNV", 2, 3);
        for (SimAsciiDrive* drive : {m_first.get(), m_second.get()}) {
            SetVexaNVValues(*drive);
            drive->SetValue("STE", " P00000READY0");  // disabled: a drop may overwrite it
            drive->AddAcknowledged("ETC16");
        }
        m_first->SetValue("SET951", "Drive-B");
        m_second->SetValue("SET951", "Drive-C");
    }
};

// The drive dragged onto the other: the reset question comes once, when the copy has written
// its last value; answered Yes, the reset is the last the drive gets; the source gets no write.
TEST_P(TavrinVexaCopyReset, ADriveDroppedOnAnotherAsksForTheResetOnceAfterTheLastWrite)
{
    const std::vector<TzObject*> drives = StartWithTwoDrives();
    ASSERT_EQ(drives.size(), 2u);
    QTreeWidgetItem* source = OnLineItemOf(*m_app, drives[0]);
    QTreeWidgetItem* target = OnLineItemOf(*m_app, drives[1]);
    ASSERT_TRUE(source && target);
    int cursor = 0;
    const int idle = Copying([&] { cursor = Drag(source, target, false); });
    EXPECT_EQ(cursor, TzWorkspaceView::kCursorCopy);
    EXPECT_EQ(idle, 0) << "idle notifications during the copy";
    const std::vector<std::string> during = m_boxes->Texts();
    EXPECT_EQ(std::count(during.begin(), during.end(), std::string(kResetQuestion)), 0)
        << "asked during the copy";
    RunUntilResetOf(3, "ETC16");
    const std::vector<std::string> asked = m_boxes->Texts();
    ASSERT_EQ(std::count(asked.begin(), asked.end(), std::string(kResetQuestion)), 1) << ::testing::PrintToString(asked);
    const auto question = std::find(asked.begin(), asked.end(), std::string(kResetQuestion));
    // Asked once the copy had written everything (the drive's state read first).
    const std::size_t askedAt = m_boxes->boxes[static_cast<std::size_t>(question - asked.begin())].framesOf[3];
    EXPECT_GE(askedAt, m_copied[3]) << "the question came before the copy's end";
    const std::vector<std::string> sent = CommandsTo(m_sim, 3);
    const std::vector<std::string> between(sent.begin() + static_cast<std::ptrdiff_t>(std::min(m_copied[3], sent.size())),
                                           sent.begin() + static_cast<std::ptrdiff_t>(std::min(askedAt, sent.size())));
    EXPECT_TRUE(PositionsOf(between, "CHP").empty()) << ::testing::PrintToString(between);
    ExpectResetOnceAfterTheCopy(3, "ETC16");
    EXPECT_TRUE(PositionsOf(CommandsTo(m_sim, 2), "CHP").empty()) << "the source was written";
    EXPECT_TRUE(PositionsOf(CommandsTo(m_sim, 2), "ETC16").empty()) << "the source was reset";
}

INSTANTIATE_TEST_SUITE_P(LineRates, TavrinVexaCopyReset, ::testing::Values(9600, 115200),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

class TavrinOstrelCopyReset : public TavrinCopyReset {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        TavrinCopyReset::SetUp("Ostrel", 1, 2);
        for (SimAsciiDrive* drive : {m_first.get(), m_second.get()}) {
            SetLinearDriveValues(*drive, "600", "1.18");
            drive->AnswerEveryRead("0");
        }
        m_second->SetValue("SET951", "Drive-B");
    }

    // The axis copied into `into` by the node's copy and the axis node's paste.
    void Paste(TzNodeMgr& from, TzNodeMgr& into)
    {
        ASSERT_TRUE(from.OnCmdMsg(TzCommandId::kCopy, nullptr));
        TzCmdUI paste;
        ASSERT_TRUE(into.OnCmdMsg(TzCommandId::kPaste, &paste));
        ASSERT_TRUE(paste.enabled);
        ASSERT_TRUE(into.OnCmdMsg(TzCommandId::kPaste, nullptr));
    }
    // The copies into the axes at `nodes` ran without an idle notification; each axis was
    // then reset with "SF2" after its last write, without the reset question.
    void ExpectEachAxisResetAfterItsCopy(int idle, std::initializer_list<int> nodes)
    {
        EXPECT_EQ(idle, 0) << "idle notifications during the copy";
        for (int node : nodes) {
            const std::vector<std::string> sent = CommandsTo(m_sim, node);
            EXPECT_EQ(PositionsOf(sent, "SF1"), std::vector<std::size_t>{0}) << "node " << node;
            EXPECT_TRUE(PositionsOf(sent, "SF2").empty()) << "reset during the copy, node " << node;
        }
        for (int node : nodes)
            RunUntilResetOf(node, "SF2");
        for (int node : nodes)
            ExpectResetOnceAfterTheCopy(node, "SF2");
        const std::vector<std::string> asked = m_boxes->Texts();
        EXPECT_EQ(std::count(asked.begin(), asked.end(), std::string(kResetQuestion)), 0)
            << ::testing::PrintToString(asked);
    }
};

TEST_P(TavrinOstrelCopyReset, AnAxisPastedFromASavedWorkspaceIsResetAfterItsLastWrite)
{
    const std::vector<TzObject*> drives = StartWithTwoDrives();
    ASSERT_EQ(drives.size(), 2u);
    TzObject* stored = CopySaveAndReopen(NodeOf(drives[0]), kCopyToOffLineAndSave, m_saveAs, "Axis.tdb", false);
    ASSERT_NE(stored, nullptr);
    TzNodeMgr* storedNode = nullptr;
    QTreeWidgetItem* offline = m_app->GetOffLineItem();
    for (int i = 0; offline && i < offline->childCount(); ++i)
        if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(offline->child(i)); node && node->GetObject() == stored)
            storedNode = node;
    ASSERT_NE(storedNode, nullptr);
    const int idle = Copying([&] { Paste(*storedNode, NodeOf(drives[1])); });
    ExpectEachAxisResetAfterItsCopy(idle, {2});
    EXPECT_TRUE(CommandsTo(m_sim, 1).empty()) << "the other axis was written";
}

TEST_P(TavrinOstrelCopyReset, AnAxisPastedFromAnotherConnectedAxisIsResetAfterItsLastWrite)
{
    const std::vector<TzObject*> drives = StartWithTwoDrives();
    ASSERT_EQ(drives.size(), 2u);
    const int idle = Copying([&] { Paste(NodeOf(drives[0]), NodeOf(drives[1])); });
    ExpectEachAxisResetAfterItsCopy(idle, {2});
    EXPECT_TRUE(PositionsOf(CommandsTo(m_sim, 1), "CHP").empty()) << "the source was written";
    EXPECT_TRUE(PositionsOf(CommandsTo(m_sim, 1), "SF").empty()) << "the source was reset";
}

TEST_P(TavrinOstrelCopyReset, ReplaceAllAxesResetsEachAxisAfterItsLastWrite)
{
    const std::vector<TzObject*> drives = StartWithTwoDrives();
    ASSERT_EQ(drives.size(), 2u);
    // Both axes into a new workspace by "Save", which is saved, closed and opened again.
    ASSERT_TRUE(m_app->CloseDatabase());
    m_saveAs = m_install.File("Axes.tdb");
    m_app->GetMainFrame()->OnCommand(kFileSave);
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs)) << ::testing::PrintToString(m_boxes->Texts());
    ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);
    const int idle = Copying([&] { m_app->GetMainFrame()->OnCommand(kReplaceAllAxes); });
    EXPECT_FALSE(m_boxes->boxes.empty());
    ExpectEachAxisResetAfterItsCopy(idle, {1, 2});
}

INSTANTIATE_TEST_SUITE_P(LineRates, TavrinOstrelCopyReset, ::testing::Values(9600, 115200),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace tavrin_copy_reset_end_to_end_test
