// A damaged ".tdb" through every path by which the program opens a database: the command
// line, the start-up choice, File > Open, a recent file and the load into the connected
// drives. Each time the program says that the file cannot be opened and why, goes on with
// its workspace (the on-line drives, and no off-line database), and leaves the file as it
// was.

#include "app/shell/TzInitFileDlg.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "platform/Database.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QRadioButton>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

namespace tavrin_damaged_file_test {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kInsertVexaA = 42541;
constexpr unsigned kInsertVexaND = 61606;

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class DamagedFile : public tztest::TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        MakePlant();
    }

    // A plant of a VexaA and a VexaN_D drive, saved by the program objects before the program
    // starts.
    void MakePlant()
    {
        TzObject::SetFactory(TzGlobalDataMgr::Instance()->GetObjectFactory());
        {
            TzWorkspaceView tree;
            TzMorvaneApp maker;
            maker.SetWorkspaceView(&tree);
            maker.OnFileNew();
            ASSERT_NE(maker.GetOffLineNodeMgr()->InsertDrive(kInsertVexaA), nullptr);
            ASSERT_NE(maker.GetOffLineNodeMgr()->InsertDrive(kInsertVexaND), nullptr);
            m_choose = m_plant;
            ASSERT_TRUE(maker.SaveDatabase());
            ASSERT_TRUE(maker.CloseDatabase());
        }
        TzObject::SetFactory(nullptr);
        TzGlobalDataMgr::DestroyInstance();
        m_messages.Clear();
        m_good = Bytes(m_plant);
        ASSERT_FALSE(m_good.empty());
    }

    // Every box since the last look that names the file as one that cannot be opened.
    std::vector<std::string> Refusals(const std::string& path)
    {
        std::vector<std::string> found;
        for (const std::string& text : m_messages.Texts())
            if (text.rfind("Unable to open " + path, 0) == 0 || text == "Failed to open " + path)
                found.push_back(text);
        m_messages.Clear();
        return found;
    }
    // The program runs on with the on-line drives in its tree and no database open.
    void ExpectRunningWithoutDatabase(const std::string& what)
    {
        ASSERT_TRUE(m_app && m_app->GetMainFrame()) << what;
        EXPECT_FALSE(m_app->IsDatabaseOpen()) << what;
        EXPECT_EQ(m_app->GetOffLineItem(), nullptr) << what;
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        ASSERT_NE(tree, nullptr) << what;
        ASSERT_EQ(tree->topLevelItemCount(), 1) << what;
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1) << what << ": the connected drive";
    }

    const std::string m_plant = m_install.File("plant.tdb");
    std::string m_good;
    std::string m_choose;  // what the file dialogs choose
    int m_startChoice = TzInitFileDlg::kOpenLast;
    tztest::DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* choice = dynamic_cast<TzInitFileDlg*>(&dialog)) {
            choice->ChoiceButton(m_startChoice)->setChecked(true);
            return int(QDialog::Accepted);
        }
        return tztest::AnswerNoOrSaveAs(dialog, m_choose);
    }};
};

TEST_F(DamagedFile, EveryOpenSaysWhyAndTheProgramGoesOnWithTheFileUnchanged)
{
    const auto same = [](const std::string& bytes) { return bytes; };
    const struct {
        const char* what;
        std::function<std::string(const std::string&)> damage;  // the good bytes to the damaged ones
        const char* sql;  // then run on the file, when given
        const char* why;  // the reason given after the refusal, when one is expected
    } cases[] = {
        {"a bit flipped in the object table", [](std::string bytes) {
             // The VexaN_D drive's set-up object (class -1228, instance 1) as the object table
             // stores it: the record header (size 4; a 2-byte integer, the constant 1 and the
             // row number's NULL), then the class. The flip makes the constant 0.
             const std::string record("\x04\x02\x09\x00\xFB\x34", 6);
             const std::size_t at = bytes.find(record);
             EXPECT_NE(at, std::string::npos);
             EXPECT_EQ(bytes.find(record, at + 1), std::string::npos) << "one such object";
             if (at != std::string::npos)
                 bytes[at + 2] ^= 0x01;
             return bytes;
         }, nullptr, "Object doesn't exist"},
        {"a truncated file", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }, nullptr,
         nullptr},
        {"not a database", [](const std::string&) { return std::string(4096, 'j'); }, nullptr, nullptr},
        {"values of the wrong type", same, "UPDATE Integers SET Value = 'abc'", nullptr},
        {"a link of the root to itself", same,
         "INSERT INTO Integers (Object, Attribute, Value) SELECT Object, -1, Object FROM Objects WHERE Class = -181",
         "The file links an object into itself."},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string damaged = m_install.File("damaged" + std::to_string(index++) + ".tdb");
        Write(damaged, c.damage(m_good));
        if (c.sql)
            platform::Database::Open(damaged).ExecScript(c.sql);
        const std::string bytes = Bytes(damaged);

        // The command line, then the start-up choice of the last file: the same file.
        SetUserValue("", "LastOpenFile", damaged);
        SetUserValue("Recent File List", "File1", damaged);
        m_startChoice = TzInitFileDlg::kOpenLast;
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin", damaged}));
        ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        const std::vector<std::string> atStart = Refusals(damaged);
        ASSERT_EQ(atStart.size(), 2u) << ::testing::PrintToString(atStart);
        if (c.why)
            EXPECT_NE(atStart.front().find(std::string("\n") + c.why), std::string::npos) << atStart.front();
        EXPECT_EQ(UserValue("", "LastOpenFile"), "") << "the last file is not offered again";
        ExpectRunningWithoutDatabase("start-up");

        // A recent file (which leaves the list), with the good plant open before.
        ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
        EXPECT_TRUE(m_app->OnRecentFile(TzMorvaneApp::kFirstRecentFile + 1)) << "the plant is the first now";
        EXPECT_EQ(Refusals(damaged).size(), 1u);
        EXPECT_EQ(m_app->GetRecentFiles(), std::vector<std::string>{m_plant});
        ExpectRunningWithoutDatabase("recent file");

        // File > Open from the main window, and the load into the connected drives.
        ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
        m_choose = damaged;
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileOpen);
        const std::vector<std::string> opened = Refusals(damaged);
        ASSERT_EQ(opened.size(), 2u) << ::testing::PrintToString(opened);
        EXPECT_EQ(opened.back(), "Failed to open " + damaged);
        ExpectRunningWithoutDatabase("File > Open");
        EXPECT_FALSE(m_app->LoadIntoConnectedDrives());
        EXPECT_EQ(Refusals(damaged).size(), 2u);
        ExpectRunningWithoutDatabase("load into the connected drives");

        // The program still opens a sound file, and the damaged one is as it was.
        m_choose = m_plant;
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileOpen);
        EXPECT_TRUE(m_app->IsDatabaseOpen());
        EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);
        EXPECT_EQ(Bytes(damaged), bytes);
        EXPECT_EQ(Bytes(m_plant), m_good);
        m_app->ExitInstance();
        m_app.reset();
        m_messages.Clear();
    }
}

}  // namespace
}  // namespace tavrin_damaged_file_test
