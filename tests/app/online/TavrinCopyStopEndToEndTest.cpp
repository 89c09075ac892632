// Tavrin as a user starts it, with a simulated drive whose line goes silent in the middle of a
// copy; the user gives the drive up (Cancel to the question to retry). "Copy to Offline and
// Save" and File > Save's copy of the on-line data save nothing: the workspace file on disk
// stays as it was, the workspace keeps the drive's older copy and gains none, no file dialog
// comes, and the program says that the copy did not complete. A paste onto a connected drive
// that goes silent says so too. The same "Copy to Offline and Save" on a drive of each other
// protocol: the Solt protocol, the Kest protocol (Fenn) and DF1 (Galt).

#include "app/online/TzOnLine.h"
#include "app/shell/TzChoicesNoshow.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/TzLumeq.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/LineProgramFixture.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/SilentLine.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoDrivesOnLine.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/support/SimGaltObjects.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QTreeWidgetItem>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin_copy_stop_end_to_end_test {
namespace {

using namespace tztest;

using Texts = std::vector<std::string>;

constexpr unsigned kCopyToOffLineAndSave = 32946;
constexpr const char* kRetryQuestion = "Communications have been lost with the drive, Retry?";
constexpr const char* kLost = "Communications have been lost with node 1";

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message of a copy that the lost line stopped, and what became of it.
std::string NotDone(const std::string& outcome)
{
    return "The copy did not complete: communications with the drive were lost.\n" + outcome;
}
constexpr const char* kNothingCopied = "Nothing was copied.";

// ---- the VexaA drive of the program's line ------------------------------------------------

class TavrinCopyStop : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        // A drive that holds every parameter the program asks for, and its scope's settings
        // and scaling (composites 958 and 959) in their lengths.
        m_drive.AnswerEveryRead("0000");
        m_drive.SetValue("SET958", kLinearScopeSettings);
        m_drive.SetValue("SET959", std::string(64, '0'));
        m_sim.SetResponder(m_line.Responder());
        // The user lets a copy replace the older one and gives the silent drive up.
        m_messages.AnswerAlways(kRetryQuestion, platform::MsgAnswer::kCancel);
    }
    // The program with its drive, whose copy is saved as a ".tdb" ("Copy to Offline and
    // Save"): the drive's node; the frames of that copy in `frames`.
    TzNodeMgr* StartAndSave(int& frames)
    {
        m_connected = StartWithOneDrive();
        if (!m_connected)
            return nullptr;
        m_name = m_connected->GetName()->GetValue();
        m_messages.AnswerAlways("Child " + m_name + " already exists, Replace it?", platform::MsgAnswer::kOk);
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, m_connected));
        m_saveAs = m_install.File("plant.tdb");
        const int before = m_line.Frames();
        EXPECT_TRUE(node && node->OnCmdMsg(kCopyToOffLineAndSave, nullptr));
        frames = m_line.Frames() - before;
        EXPECT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_EQ(OffLineDrives().size(), 1u);
        return std::filesystem::exists(m_saveAs) ? node : nullptr;
    }
    std::vector<TzObject*> OffLineDrives() const
    {
        TzKestFolder* root = m_app->GetOffLineRoot();
        return root ? root->GetChildren() : std::vector<TzObject*>{};
    }
    // Runs the program until the drive given up is gone from the workspace; its message.
    void ExpectTheDriveRemoved()
    {
        ASSERT_TRUE(RunEventsUntil([&] { return m_app->GetOnLine().GetChildren().empty(); }, 30000));
        EXPECT_EQ(m_messages.Texts().back(), "Removing drive " + m_name + " from workspace...");
    }

    SilentLine m_line{m_drive.Responder()};
    TzObject* m_connected = nullptr;
    std::string m_name;
    int m_fileDialogs = 0;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        // The question whether to copy the on-line data before saving: Yes.
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return static_cast<int>(TzChoicesNoshow::IDYES);
        if (qobject_cast<QFileDialog*>(&dialog))
            ++m_fileDialogs;
        return AnswerNoOrSaveAs(dialog, m_saveAs);
    }};
};

// How the user asks for the copy and the save of the connected drive.
struct SaveCommand {
    const char* name;
    std::function<void(TzMorvaneApp&, TzNodeMgr&)> run;
};

void PrintTo(const SaveCommand& command, std::ostream* out)
{
    *out << command.name;
}

class TavrinCopyStopSaves : public TavrinCopyStop, public ::testing::WithParamInterface<SaveCommand> {};

TEST_P(TavrinCopyStopSaves, ALineSilentMidCopyLeavesTheFileAndTheWorkspaceAsTheyWereAndSaysSo)
{
    int frames = 0;
    TzNodeMgr* node = StartAndSave(frames);
    ASSERT_NE(node, nullptr);
    ASSERT_GT(frames, 100);
    const std::string before = FileBytes(m_saveAs);
    TzObject* older = OffLineDrives().front();
    const int fileDialogs = m_fileDialogs;

    // Silent halfway through the same copy again.
    m_messages.Clear();
    m_line.SilentAfter(frames / 2);
    GetParam().run(*m_app, *node);
    EXPECT_EQ(m_messages.Texts(), (Texts{"Child " + m_name + " already exists, Replace it?", kRetryQuestion, kLost,
                                         NotDone(kNothingCopied)}));
    EXPECT_EQ(m_fileDialogs, fileDialogs) << "no file asked for";
    EXPECT_EQ(FileBytes(m_saveAs), before) << "the file on disk as it was";
    EXPECT_EQ(OffLineDrives(), std::vector<TzObject*>{older}) << "the older copy stays, alone";
    EXPECT_FALSE(m_app->IsDatabaseModified());
    ExpectTheDriveRemoved();
    EXPECT_EQ(FileBytes(m_saveAs), before);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TavrinCopyStopSaves,
    ::testing::Values(SaveCommand{"CopyToOfflineAndSave",
                                  [](TzMorvaneApp&, TzNodeMgr& node) { node.OnCmdMsg(kCopyToOffLineAndSave, nullptr); }},
                      SaveCommand{"FileSave",
                                  [](TzMorvaneApp& app, TzNodeMgr&) {
                                      app.GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileSave);
                                  }}),
    [](const ::testing::TestParamInfo<SaveCommand>& info) { return std::string(info.param.name); });

// The saved copy pasted back onto the drive, whose line goes silent after its first frames.
TEST_F(TavrinCopyStop, APasteOntoADriveThatGoesSilentSaysThatItDidNotComplete)
{
    int frames = 0;
    ASSERT_NE(StartAndSave(frames), nullptr);
    QTreeWidgetItem* storedItem = m_app->GetOffLineItem()->child(0);
    TzNodeMgr* stored = TzWorkspaceView::NodeMgrOf(storedItem);
    TzNodeMgr* connected = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, m_connected));
    ASSERT_TRUE(stored && connected);
    ASSERT_TRUE(stored->OnCmdMsg(TzCommandId::kCopy, nullptr));

    m_messages.Clear();
    const int before = m_line.Frames();
    m_line.SilentAfter(20);
    ASSERT_TRUE(connected->OnCmdMsg(TzCommandId::kPaste, nullptr));
    EXPECT_EQ(m_messages.Texts(), (Texts{"Are you sure you want to replace the " + m_name + "?", kRetryQuestion,
                                         kLost, NotDone("What was copied before it stopped stays.")}));
    EXPECT_GT(m_line.Frames() - before, 20) << "the silence came in the middle of the paste";
    ExpectTheDriveRemoved();
}

// ---- two drives, the second one's copy cut off ---------------------------------------------

// Two VexaA drives on the line (nodes 2 and 3), both copied into the saved workspace; File >
// Save copies both again, and the line goes silent halfway through the second one's copy:
// the first drive's new copy has taken its older copy's place in the workspace, which the
// program says, and the file on disk stays as it was.
class TavrinCopyStopTwoDrives : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drives.Install(m_sim, "VexaA", [](SimAsciiDrive& drive) {
            drive.AnswerEveryRead("0000");
            drive.SetValue("SET958", kLinearScopeSettings);
            drive.SetValue("SET959", std::string(64, '0'));
        });
        m_sim.SetResponder(m_line.Responder());
        m_messages.AnswerAlways(kRetryQuestion, platform::MsgAnswer::kCancel);
        for (const char* name : {"Drive-2", "Drive-3"})
            m_messages.AnswerAlways(std::string("Child ") + name + " already exists, Replace it?",
                                    platform::MsgAnswer::kOk);
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
    }
    // The frames File > Save sent to the node.
    int FramesTo(int node) const
    {
        const std::string digits = node == 2 ? "02" : "03";
        int count = 0;
        for (const std::string& frame : m_sim.Frames())
            count += frame.size() > 3 && frame.compare(1, 2, digits) == 0 ? 1 : 0;
        return count;
    }

    TwoDrivesOnLine m_drives;
    SilentLine m_line{[this](const std::string& frame) {
        std::string answer = m_drives.first->Respond(frame);
        return answer.empty() ? m_drives.second->Respond(frame) : answer;
    }};
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return static_cast<int>(TzChoicesNoshow::IDYES);
        return AnswerNoOrSaveAs(dialog, m_saveAs);
    }};
};

TEST_F(TavrinCopyStopTwoDrives, AFileSaveCutOffInItsSecondCopySaysThatTheFirstOneStays)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    const std::vector<TzObject*> drives = TwoDrivesOnLine::Found(*m_app, m_messages);
    ASSERT_EQ(drives.size(), 2u);
    m_saveAs = m_install.File("plant.tdb");
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileSave);
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_EQ(root->GetChildren().size(), 2u);
    m_sim.ClearLog();
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileSave);
    const int first = FramesTo(2);
    const int second = FramesTo(3);
    ASSERT_GT(second, 100);
    const std::string before = FileBytes(m_saveAs);
    const std::vector<TzObject*> older = root->GetChildren();

    m_messages.Clear();
    m_line.SilentAfter(first + second / 2);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileSave);
    EXPECT_EQ(m_messages.Texts(),
              (Texts{"Child Drive-2 already exists, Replace it?", "Child Drive-3 already exists, Replace it?",
                     kRetryQuestion, "Communications have been lost with node 3",
                     NotDone("What was copied before it stopped stays.")}));
    EXPECT_EQ(FileBytes(m_saveAs), before) << "the file on disk as it was";
    ASSERT_EQ(root->GetChildren().size(), 2u);
    EXPECT_NE(root->GetChildren(), older) << "the first drive's new copy stays in the workspace";
    EXPECT_TRUE(std::find(root->GetChildren().begin(), root->GetChildren().end(), older.back()) !=
                root->GetChildren().end())
        << "the second drive's older copy stays";
    m_line.SilentAfter(-1);
}

// ---- a drive of each other protocol ------------------------------------------------------

// A family on a line of its own protocol: the framing, the scan type that finds it (0: a
// Solt drive, which no scan looks for, attached to the program's port).
struct Protocol {
    const char* name;
    SimFraming framing;
    int scanType;
};

void PrintTo(const Protocol& protocol, std::ostream* out)
{
    *out << protocol.name;
}

class TavrinCopyStopProtocols : public LineProgram, public ::testing::WithParamInterface<Protocol> {
protected:
    void SetUp() override
    {
        LineProgram::SetUp();
        SetSoltValues(m_solt);
        m_fenn.SetValue("0020", "0133"); // firmware 1.51
        m_fenn.SetValue("1790", "01");
        m_fenn.SetValue("0000", "00000002"); // without indexing
        m_objects.SetLong(TzLumeq::kClassId, 1, 1, 5);
        m_objects.SetLong(TzLumeq::kClassId, 1, 177, 0x1200);
        m_galt.SetHandler(m_objects.Handler());
        m_messages.AnswerAlways(kRetryQuestion, platform::MsgAnswer::kCancel);
    }
    // The program with the family's drive on line and a new workspace: the drive.
    TzObject* Start()
    {
        const Protocol& protocol = GetParam();
        const SimDrive::Responder drive = protocol.framing == SimFraming::Ascii  ? m_solt.Responder()
                                          : protocol.framing == SimFraming::Kest ? m_fenn.Responder()
                                                                                 : m_galt.Responder();
        m_silent = std::make_unique<SilentLine>(drive);
        if (protocol.scanType != 0)
            return StartAndScan(protocol.framing, m_silent->Responder(), 1, protocol.scanType);
        return StartOnLine(protocol.framing, m_silent->Responder()) ? AttachSoltDrive(m_app->GetOnLine()) : nullptr;
    }

    SimAsciiDrive m_solt;
    SimKestDrive m_fenn{1};
    SimGaltObjects m_objects;
    SimGaltDrive m_galt;
    std::unique_ptr<SilentLine> m_silent;
    int m_fileDialogs = 0;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (qobject_cast<QFileDialog*>(&dialog))
            ++m_fileDialogs;
        return AnswerNoOrSaveAs(dialog, m_install.File("never.tdb"));
    }};
};

TEST_P(TavrinCopyStopProtocols, ALineSilentMidCopyToOfflineAndSaveSavesNothingAndSaysSo)
{
    TzObject* drive = Start();
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, drive));
    ASSERT_NE(node, nullptr);
    m_messages.Clear();
    m_silent->SilentAfter(10);
    ASSERT_TRUE(node->OnCmdMsg(kCopyToOffLineAndSave, nullptr));
    const Texts said = m_messages.Texts();
    ASSERT_GE(said.size(), 3u) << ::testing::PrintToString(said);
    EXPECT_EQ(Texts(said.end() - 3, said.end()), (Texts{kRetryQuestion, kLost, NotDone(kNothingCopied)}));
    EXPECT_EQ(m_fileDialogs, 0) << "no file asked for";
    EXPECT_FALSE(std::filesystem::exists(m_install.File("never.tdb")));
    ASSERT_NE(m_app->GetOffLineRoot(), nullptr);
    EXPECT_TRUE(m_app->GetOffLineRoot()->GetChildren().empty()) << "no half copy in the workspace";
    EXPECT_EQ(m_app->GetOffLineItem()->childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Protocols, TavrinCopyStopProtocols,
                         ::testing::Values(Protocol{"Solt", SimFraming::Ascii, 0},
                                           Protocol{"FennKest", SimFraming::Kest, TzOnLine::kFennScanType},
                                           Protocol{"GaltDf1", SimFraming::Df1, TzOnLine::kGaltScanType}),
                         [](const ::testing::TestParamInfo<Protocol>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrin_copy_stop_end_to_end_test
