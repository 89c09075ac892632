// The programs of a Galt drive on a simulated drive (DF1 on a pseudo-terminal): the
// listing of the Programs folder, Run, Stop and Kill through the program's node with the
// waits and questions they bring, and the run-state icon.

#include "app/programs/TzProgram.h"
#include "app/programs/TzProgramNodeMgr.h"
#include "app/programs/TzProgramsFolder.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "comm/DF1Master.h"
#include "comm/PCCC.h"
#include "comm/SerialComm.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzLumeqDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/SimGaltPrograms.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace program_node_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;
using Service = SimGaltPrograms::Service;

// Runs the program node's commands from end to end: SimGaltPrograms holds the programs and their
// states, SimGaltDrive answers for it on a simulated serial line, and the real port, DF1 master,
// PCCC, storage and device sit on top. The folder lists the programs through that chain, and
// ListAndShow puts a node on the first one. A test sets a state in sim, sends the node a command,
// then compares the service codes that reached the simulation and the message texts collected by
// the workspace. Both records pile up, so loops over cases clear them before each command.
struct DrivePrograms : ::testing::Test {
    DrivePrograms()
    {
        // The answering side is wired up before the port opens the line's path and the master uses
        // it, so the first request already finds a responder.
        drive.SetHandler(sim.Handler());
        line.SetResponder(drive.Responder());
        port.Init(line.Path(), 19200);
        master->Init(&port);
        DF1Master::Timeouts timeouts;
        // Short limits, so that a reply that fails to come costs a test little time.
        timeouts.messageTotal = 2000;
        timeouts.messageResponse = 100;
        timeouts.checkResponse = 100;
        master->SetTimeouts(timeouts);
        master->RefreshNode(1);
        folder.Init();
        folder.SetDevice(&device);
        // The wait between polls is a static hook of the node manager. An empty function makes the
        // Run loop poll without sleeping; the destructor resets the hook so that it does not
        // outlive this fixture.
        TzProgramNodeMgr::SetPollWait([](int) {});
    }
    ~DrivePrograms() override
    {
        TzProgramNodeMgr::SetPollWait({});
        // The tree goes first because its node was made for a child of the folder, then the folder
        // lets go of its children, and the master comes last because the device's storage was
        // built on it.
        workspace.tree.OnDestroy();
        folder.Detach();
        delete master;
    }
    // The folder's listing, then a node for the first program.
    TzProgramNodeMgr* ListAndShow()
    {
        folder.AttachOnLineChildren();
        if (folder.GetChildren().empty())
            return nullptr;
        return workspace.Show<TzProgramNodeMgr>(folder.GetChildren().front(), "a.exe");
    }
    // Only requests to the program class count; other traffic on the line, such as the listing's,
    // stays out of the comparisons.
    std::vector<Service> ProgramServices() { return sim.Services(TzProgram::kClassId); }

    ScopedConfigHome home;
    LegacyWorkspace workspace;
    SimGaltPrograms sim;
    SimGaltDrive drive;
    SimDrive line{SimFraming::Df1};
    SerialComm port;
    // Members are constructed in the order of declaration, and each of the next ones takes the
    // address of the one before: master, pccc, storage, device. Moving one up would hand over an
    // object that is not built yet.
    DF1Master* master = DF1Master::Instance();
    PCCC pccc{master};
    LumeqStorage storage{&pccc, 1};
    TzLumeqDevice device{&storage, false};
    TzProgramsFolder folder;
};

TEST_F(DrivePrograms, TheFolderListsOnlyTheProgramsOfItsOwnDirectory)
{
    // Only 1 and 3 belong to the folder. A leading slash is accepted and does not show in the
    // name; 2 lies in another directory, 4 one level deeper, 5 is no file name, and 6 only shares
    // the beginning of the directory's name.
    sim.AddProgram(1, "Programs.dir/a.exe");
    sim.AddProgram(2, "Drivers.dir/b.out");
    sim.AddProgram(3, "/Programs.dir/c.exe");
    sim.AddProgram(4, "Programs.dir/sub/d.exe");
    sim.AddProgram(5, "Programs.dir/..");
    sim.AddProgram(6, "Programs.dirx/e.exe");
    folder.AttachOnLineChildren();
    Strings names;
    for (TzObject* child : folder.GetChildren()) {
        names.push_back(child->GetName()->GetValue());
        auto* program = dynamic_cast<TzProgram*>(child);
        ASSERT_NE(program, nullptr);
        EXPECT_TRUE(program->GetRun().GetEnabled() && program->GetStop().GetEnabled() && program->GetKill().GetEnabled());
    }
    EXPECT_EQ(names, (Strings{"a.exe", "c.exe"}));
    EXPECT_TRUE(workspace.boxes.Texts().empty());
}

TEST_F(DrivePrograms, RunStartsAStoppedProgramAndWaitsUntilItRunsOrStops)
{
    struct Case {
        const char* what;
        int state;
        // The states read after the start, in turn. The last one stays, which is how a script of
        // just {1} keeps a program starting for good.
        std::deque<int> script;
        int fault;
        std::vector<int> answers;
        std::vector<int> services;
        Strings messages;
    };
    const std::string fault12 = "Program Fault: " + LumeqStorage::GetErrorText(-12);
    // States are 0 stopped, 1 starting, 2 running and 3 stopping; services are 128 run, 129 stop
    // and 130 kill. In the last case the program is stopping, the answer is OK, so 130 goes out,
    // then 128, and the script's 2 ends the wait. With Cancel nothing is sent at all.
    const Case cases[] = {
        {"starts and runs", 0, {1, 1, 2}, 0, {}, {128}, {}},
        {"ends at once", 0, {0}, 0, {}, {128}, {}},
        {"ends with an invalid symbol", 0, {1, 0}, -24, {}, {128},
         {"Program Fault: Invalid symbol\nProgram may be targeted for firmware newer than drive contains."}},
        {"ends with a drive error", 0, {0}, -12, {}, {128}, {fault12}},
        {"stops at once", 0, {3}, 0, {}, {128}, {"Internal error!, Program Stopping."}},
        {"already runs", 2, {}, 0, {}, {}, {"Error: Program already starting."}},
        {"stopping, not killed", 3, {}, 0, {platform::MsgAnswer::kCancel}, {},
         {"Program stopping. Kill program and continue?"}},
        {"stopping, killed and run", 3, {2}, 0, {platform::MsgAnswer::kOk}, {130, 128},
         {"Program stopping. Kill program and continue?"}},
    };
    sim.AddProgram(1, "Programs.dir/a.exe");
    TzProgramNodeMgr* node = ListAndShow();
    ASSERT_NE(node, nullptr);
    for (const Case& c : cases) {
        // All cases share one program and one node, so state, script, recorded requests and
        // messages are set afresh for each.
        sim.programs[1].state = c.state;
        sim.Script(1, c.script, c.fault);
        sim.Forget();
        workspace.boxes.Clear();
        // Answers are queued before the command, since the question is asked inside OnCmdMsg.
        for (int answer : c.answers)
            workspace.boxes.Answer(answer);
        node->OnCmdMsg(TzProgramNodeMgr::kRun, nullptr);
        std::vector<int> sent;
        for (const Service& service : ProgramServices())
            sent.push_back(service.service);
        EXPECT_EQ(sent, c.services) << c.what;
        EXPECT_EQ(workspace.boxes.Texts(), c.messages) << c.what;
    }
}

TEST_F(DrivePrograms, RunGivesUpOnAProgramThatNeverLeavesTheStartingState)
{
    platform::Settings user(platform::Settings::Scope::User);
    // Sets the limit of the wait to one second and writes it out before Run is called; the same 1
    // appears in the expected message.
    user.SetInt(TzProgramNodeMgr::kRunWaitSection, TzProgramNodeMgr::kRunWaitKey, 1);
    user.Sync();
    sim.AddProgram(1, "Programs.dir/a.exe");
    sim.Script(1, {1});
    TzProgramNodeMgr* node = ListAndShow();
    ASSERT_NE(node, nullptr);
    node->OnRun();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"The program has not started after 1 seconds."});
    // More than two reads show that Run kept polling until the limit instead of giving up at the
    // first state it saw.
    EXPECT_GT(sim.Reads(1, TzProgram::kRunStateId), 2);
}

TEST_F(DrivePrograms, StopAsksARunningProgramOnlyAndKillAsksAlways)
{
    struct Case {
        int state;
        std::vector<int> services;
        Strings messages;
    };
    // A program that is still starting counts as running here: states 1 and 2 both send 129
    // without a message, while 0 and 3 send nothing and say why.
    const Case cases[] = {
        {0, {}, {"Program isn't running"}},
        {1, {129}, {}},
        {2, {129}, {}},
        {3, {}, {"Program already stopping"}},
    };
    sim.AddProgram(1, "Programs.dir/a.exe");
    TzProgramNodeMgr* node = ListAndShow();
    ASSERT_NE(node, nullptr);
    for (const Case& c : cases) {
        sim.programs[1].state = c.state;
        sim.Forget();
        workspace.boxes.Clear();
        node->OnCmdMsg(TzProgramNodeMgr::kStop, nullptr);
        std::vector<int> sent;
        for (const Service& service : ProgramServices())
            sent.push_back(service.service);
        EXPECT_EQ(sent, c.services) << c.state;
        EXPECT_EQ(workspace.boxes.Texts(), c.messages) << c.state;
    }
    // The last case left the program in state 3, where Stop sends nothing; Kill goes out all the
    // same, exactly once.
    sim.Forget();
    node->OnCmdMsg(TzProgramNodeMgr::kKill, nullptr);
    EXPECT_EQ(ProgramServices(), (std::vector<Service>{{8, 130, 1}}));
}

TEST_F(DrivePrograms, ARunningProgramsIconCyclesThroughSixImagesAndStaysWhenItStops)
{
    sim.AddProgram(1, "Programs.dir/a.exe", 2);
    TzProgramNodeMgr* node = ListAndShow();
    ASSERT_NE(node, nullptr);
    node->GetNode()->setData(0, TzOffLineDBNodeMgr::kImageRole, TzProgramNodeMgr::kFirstRunImage);
    auto tick = [&] {
        TzUpdate update(TzUpdate::TimerTick);
        // The node takes its ticks as updates from the tree, so the test plays the timer by
        // passing the tree as the sender.
        node->OnUpdate(static_cast<TzMvcModel*>(&workspace.tree), &update);
        return node->GetImage();
    };
    std::vector<int> images;
    for (int k = 0; k < 13; ++k)
        images.push_back(tick());
    // The sixth tick makes the first read and finds state 2, and the image moves from the seventh
    // on: 19 to 23, then back to 18 on the twelfth tick, which makes the second read.
    EXPECT_EQ(images, (std::vector<int>{18, 18, 18, 18, 18, 18, 19, 20, 21, 22, 23, 18, 19}));
    EXPECT_EQ(sim.Reads(1, TzProgram::kRunStateId), 2) << "every sixth tick reads the state";

    // The state read next (the sixth tick on) says it stopped: the image stays.
    sim.programs[1].state = 0;
    // Thirteen ticks are gone and the state is read on multiples of six, so the next read falls on
    // the 18th, the fifth of this loop. Four more images pass, 20 to 23, and then 23 stays where a
    // running program would go back to 18.
    std::vector<int> after;
    for (int k = 0; k < 12; ++k)
        after.push_back(tick());
    EXPECT_EQ(after, (std::vector<int>{20, 21, 22, 23, 23, 23, 23, 23, 23, 23, 23, 23}));
}

}  // namespace
}  // namespace program_node_test
