// What the scan, the attach of the VexaA drive it finds and the drive's parameter window
// send over the line: each value once per fill. The node check reads the model code
// before the drive's storage exists, and the scan then reads it once more through the
// storage; every other value goes out once until something is written.

#include "app/online/TzOnLine.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QDialog>
#include <QTreeWidgetItem>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vexa_a_reads_test {
namespace {

using namespace tztest;

bool IsRead(const std::string& command)
{
    for (const char* read : {"SET", "XET", "MDM", "MDE", "STE", "STS", "TYP", "VER"})
        if (command.rfind(read, 0) == 0)
            return true;
    return false;
}

// The reads sent again although nothing but reads went out since the first time.
std::vector<std::string> RepeatedReads(const std::vector<std::string>& commands)
{
    std::vector<std::string> repeated;
    std::set<std::string> read;
    for (const std::string& command : commands) {
        if (!IsRead(command))
            read.clear();
        else if (!read.insert(command).second)
            repeated.push_back(command);
    }
    return repeated;
}

class VexaAReads : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.AnswerEveryRead("0");
    }
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> commands;
        for (const std::string& frame : m_sim.Frames())
            commands.push_back(frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : frame);
        return commands;
    }

    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_F(VexaAReads, TheScanTheAttachAndTheParameterWindowReadEachValueOnce)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 20000));
    ASSERT_EQ(online.GetChildren().size(), 1u);

    const std::vector<std::string> scan = Commands();
    ASSERT_GE(scan.size(), 3u);
    EXPECT_EQ(scan[0], "LIV");
    EXPECT_EQ(scan[1], "SET702") << "the node check";
    EXPECT_EQ(std::count(scan.begin(), scan.end(), "SET702"), 2);
    EXPECT_EQ(std::count(scan.begin(), scan.end(), "VER"), 1);
    EXPECT_EQ(RepeatedReads({scan.begin() + 2, scan.end()}), std::vector<std::string>{});

    TzNodeMgr* onLineNode = m_app->GetOnLineNodeMgr();
    ASSERT_NE(onLineNode, nullptr);
    ASSERT_EQ(onLineNode->GetNode()->childCount(), 1);
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(onLineNode->GetNode()->child(0));
    ASSERT_NE(driveNode, nullptr);
    m_sim.ClearLog();
    driveNode->ShowProperties();
    const std::vector<std::string> window = Commands();
    EXPECT_GT(window.size(), 30u) << "the window shows the drive's values";
    EXPECT_EQ(RepeatedReads(window), std::vector<std::string>{});
}

}  // namespace
}  // namespace vexa_a_reads_test
