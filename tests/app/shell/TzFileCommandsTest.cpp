// The off-line database file commands against real ".tdb" and ".uxf" files, with the file
// dialogs and message boxes answered by the test.
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/Database.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QFileDialog>
#include <QTreeWidgetItem>

#include <deque>
#include <fstream>
#include <iterator>

namespace tz_file_commands_test {
namespace {

namespace fs = std::filesystem;
using platform::MsgAnswer::kCancel;
using platform::MsgAnswer::kNo;
using platform::MsgAnswer::kYes;

constexpr unsigned kInsertVexaA = 42541;
// The refusal, with the engine's reason on a line of its own.
std::string NotADatabase(const std::string& path)
{
    return "Unable to open " + path + ".  It may not be in a recognizable format, or the file may be corrupt.\n"
           "file is encrypted or is not a database";
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> ChildTexts(QTreeWidgetItem* item)
{
    std::vector<std::string> texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts.push_back(item->child(i)->text(0).toStdString());
    return texts;
}

// The user's cache folder, which holds the working copies, in memory where it can be:
// the working copy is synced at every write, which on a disk makes each drive insert slow.
class MemoryCacheHome {
public:
    MemoryCacheHome()
    {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "tzfiles-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary directory");
        m_path = pattern;
        const char* old = std::getenv("XDG_CACHE_HOME");
        m_old = old ? old : "";
        ::setenv("XDG_CACHE_HOME", m_path.c_str(), 1);
    }
    ~MemoryCacheHome()
    {
        ::setenv("XDG_CACHE_HOME", m_old.c_str(), 1);
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
    std::string m_old;
};

class FileCommands : public tztest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        TzObject::SetFactory(TzGlobalDataMgr::Instance()->GetObjectFactory());
        app->SetWorkspaceView(&tree);
    }
    void TearDown() override
    {
        app.reset();
        TzObject::SetFactory(nullptr);
        ShellTest::TearDown();
    }

    // The next file dialogs choose these files (an empty name cancels).
    void Choose(std::initializer_list<std::string> files) { chosen.insert(chosen.end(), files); }
    std::string File(const std::string& name) const { return (m_memory.Path() / "work" / name).string(); }
    std::string RootLabel() const
    {
        return app->GetOffLineItem() ? app->GetOffLineItem()->text(0).toStdString() : "<none>";
    }
    TzOffLineDBNodeMgr* Node() const { return app->GetOffLineNodeMgr(); }
    VexaADrive* InsertVexaA() { return dynamic_cast<VexaADrive*>(Node()->InsertDrive(kInsertVexaA)); }
    // A new workspace with two drives, saved as the file.
    void SavedPlant(const std::string& path)
    {
        app->OnFileNew();
        InsertVexaA();
        InsertVexaA();
        Choose({path});
        ASSERT_TRUE(app->SaveDatabase());
        m_messages.Clear();
    }

    MemoryCacheHome m_memory;
    TzWorkspaceView tree;
    std::unique_ptr<TzMorvaneApp> app = std::make_unique<TzMorvaneApp>();
    std::deque<std::string> chosen;
    tztest::DialogDriver dialogs{[this](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files || chosen.empty())
            return int(QDialog::Rejected);
        const std::string file = chosen.front();
        chosen.pop_front();
        if (file.empty())
            return int(QDialog::Rejected);
        files->selectFile(QString::fromStdString(file));
        return int(QDialog::Accepted);
    }};
    void MakeWorkFolder() { fs::create_directories(m_memory.Path() / "work"); }
};

TEST_F(FileCommands, NewInsertSaveAsAndReopenShowTheSameTree)
{
    MakeWorkFolder();
    app->OnFileNew();
    ASSERT_TRUE(app->IsDatabaseOpen());
    EXPECT_EQ(RootLabel(), "Off-Line : Unsaved");
    InsertVexaA();
    InsertVexaA();
    EXPECT_EQ(ChildTexts(app->GetOffLineItem()), (std::vector<std::string>{"Drive", "Drive1"}));
    // The drive's node shows its pages and the monitor node.
    const std::vector<std::string> pages = ChildTexts(app->GetOffLineItem()->child(0));
    ASSERT_NE(std::find(pages.begin(), pages.end(), "Monitor"), pages.end());

    Choose({File("plant")});
    app->OnFileSave(); // never saved: asks for the name
    const std::string plant = File("plant.tdb");
    ASSERT_TRUE(fs::is_regular_file(plant));
    EXPECT_EQ(app->GetFilePath(), plant);
    EXPECT_EQ(app->GetOffLineRoot()->GetName()->GetValue(), "plant.tdb");
    EXPECT_EQ(RootLabel(), "Off-line: plant.tdb");
    EXPECT_EQ(UserValue("", "LastOpenFile"), plant);
    EXPECT_FALSE(app->GetDBStorage()->IsModified());

    ASSERT_TRUE(app->CloseDatabase());
    EXPECT_FALSE(app->IsDatabaseOpen());
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    ASSERT_TRUE(app->OpenDocumentFile(plant));
    EXPECT_EQ(RootLabel(), "Off-Line : plant.tdb");
    EXPECT_EQ(ChildTexts(app->GetOffLineItem()), (std::vector<std::string>{"Drive", "Drive1"}));
    EXPECT_EQ(ChildTexts(app->GetOffLineItem()->child(0)), pages);
    EXPECT_EQ(app->GetOffLineRoot()->GetChildren().at(1)->GetClass(), VexaADrive::kClassId);
    EXPECT_EQ(app->GetRecentFiles(), std::vector<std::string>{plant});
    EXPECT_TRUE(m_messages.Boxes().empty()) << m_messages.Texts().front();

    // The same name again saves in place; a name without the extension gets it.
    Choose({File("plant")});
    app->OnFileSaveAs();
    EXPECT_EQ(app->GetFilePath(), plant);
    EXPECT_FALSE(fs::exists(File("plant.tdb.tdb")));
}

TEST_F(FileCommands, SavingNothingOrToAnUnusableTargetLeavesTheFiles)
{
    MakeWorkFolder();
    const std::string plant = File("plant.tdb");
    SavedPlant(plant);
    const std::string saved = Bytes(plant);

    // All drives deleted: nothing to save, the file stays as it was.
    while (!ChildTexts(app->GetOffLineItem()).empty()) {
        TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(app->GetOffLineItem()->child(0));
        ASSERT_TRUE(driveNode->Delete());
        delete driveNode;
    }
    app->OnFileSave();
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"No data to save"});
    EXPECT_EQ(Bytes(plant), saved);
    InsertVexaA();
    m_messages.Clear();

    // A target that cannot be replaced is left alone, and so are the name and the file.
    fs::create_directory(File("taken.tdb"));
    Choose({File("taken.tdb")});
    app->OnFileSaveAs();
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Can not overwrite existing file."});
    EXPECT_TRUE(fs::is_directory(File("taken.tdb")));
    EXPECT_EQ(app->GetFilePath(), plant);

    // A save that fails keeps the root's name; the file in use stays the old one.
    m_messages.Clear();
    const std::string blocked = File("plain-file/inside.tdb");
    std::ofstream(File("plain-file")) << "x";
    Choose({blocked});
    app->OnFileSaveAs();
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Unable to create repository directory"});
    EXPECT_EQ(app->GetOffLineRoot()->GetName()->GetValue(), "plant.tdb");
    EXPECT_EQ(RootLabel(), "Off-line: plant.tdb");
    EXPECT_EQ(app->GetFilePath(), plant);
    EXPECT_EQ(UserValue("", "LastOpenFile"), plant);
    EXPECT_EQ(Bytes(plant), saved);
}

TEST_F(FileCommands, AFileThatIsNoDatabaseLeavesNoneOpen)
{
    MakeWorkFolder();
    const std::string junk = File("junk.tdb");
    std::ofstream(junk) << std::string(4096, 'j');
    app->OnFileNew();
    InsertVexaA();
    m_messages.Answer(kNo); // do not save the new workspace
    EXPECT_FALSE(app->OpenDocumentFile(junk));
    EXPECT_FALSE(app->IsDatabaseOpen());
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    const std::vector<std::string> expected = {"Save changes to Unsaved?", NotADatabase(junk)};
    EXPECT_EQ(m_messages.Texts(), expected);

    // From the Open dialog the failure is also said in short.
    m_messages.Clear();
    Choose({junk});
    app->OnFileOpen();
    EXPECT_EQ(m_messages.Texts().back(), "Failed to open " + junk);
    EXPECT_FALSE(app->IsDatabaseOpen());

    // A database whose root cannot be written is not opened either.
    const std::string locked = File("locked.tdb");
    {
        DBStorage db((m_memory.Path() / "scratch").string());
        db.OpenDB(locked);
        db.SaveDB();
    }
    platform::Database::Open(locked).ExecScript(
        "CREATE TRIGGER refuse BEFORE INSERT ON Objects BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    m_messages.Clear();
    EXPECT_FALSE(app->OpenDocumentFile(locked));
    EXPECT_FALSE(app->IsDatabaseOpen());
    EXPECT_EQ(m_messages.Texts().size(), 1u);

    m_messages.Clear();
    EXPECT_FALSE(app->OpenDocumentFile(File("gone.tdb")));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"The database file " + File("gone.tdb") + " does not exist."});
}

TEST_F(FileCommands, ADatabaseWithoutItsRootGetsOneNamedAfterTheFile)
{
    MakeWorkFolder();
    const std::string line3 = File("Line3.tdb");
    {
        DBStorage db((m_memory.Path() / "scratch").string());
        db.OpenDB(line3);
        db.SaveDB();
    }
    ASSERT_TRUE(app->OpenDocumentFile(line3));
    EXPECT_EQ(app->GetOffLineRoot()->GetName()->GetValue(), "Line3.tdb");
    EXPECT_EQ(RootLabel(), "Off-Line : Line3.tdb");
    int object = 0;
    EXPECT_TRUE(app->GetDBStorage()->FindInstance(TzKestFolder::kClassId, TzKestFolder::kInstance, object));
    std::string stored;
    app->GetDBStorage()->ReadString(TzKestFolder::kClassId, TzKestFolder::kInstance, TzKestFolder::kNameAttribute,
                                    stored);
    EXPECT_EQ(stored, "Line3.tdb");
}

TEST_F(FileCommands, CloseKeepsTheDatabaseUnlessItsChangesAreSavedOrDropped)
{
    MakeWorkFolder();
    app->OnFileNew();
    InsertVexaA();
    m_messages.Answer(kCancel);
    EXPECT_FALSE(app->CloseDatabase());
    EXPECT_TRUE(app->IsDatabaseOpen());

    // Yes, then the name is not given: the save did not happen, so nothing is closed.
    m_messages.Answer(kYes);
    Choose({""});
    EXPECT_FALSE(app->CloseDatabase());
    EXPECT_TRUE(app->IsDatabaseOpen());

    m_messages.Answer(kYes);
    Choose({File("kept")});
    EXPECT_TRUE(app->CloseDatabase());
    EXPECT_TRUE(fs::is_regular_file(File("kept.tdb")));

    app->OnFileNew();
    InsertVexaA();
    m_messages.Answer(kNo);
    EXPECT_TRUE(app->CloseDatabase());
    EXPECT_FALSE(app->IsDatabaseOpen());
}

TEST_F(FileCommands, AnExportedDriveImportsWithItsValues)
{
    MakeWorkFolder();
    app->OnFileNew();
    VexaADrive* drive = InsertVexaA();
    ASSERT_NE(drive, nullptr);
    ASSERT_TRUE(drive->Attr("Baud Rate").SetAsString("115200 bps", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("Modbus Enable").SetAsString("Enable", TzValueOrigin::Given));
    drive->GetName()->SetValue("Line A", TzValueOrigin::Given);
    std::vector<std::string> values;
    for (TzAttribute* attribute : drive->GetProperties())
        values.push_back(attribute->GetName() + "=" + attribute->GetAsString());
    const std::string exchange = File("drive.uxf");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(app->GetOffLineItem()->child(0));
    ASSERT_TRUE(driveNode->Export(exchange.c_str()));

    m_messages.Answer(kNo);
    app->OnFileNew();
    Node()->ImportFile(exchange);
    ASSERT_EQ(ChildTexts(app->GetOffLineItem()), std::vector<std::string>{"Line A"});
    auto* imported = dynamic_cast<VexaADrive*>(app->GetOffLineRoot()->GetChildren().at(0));
    ASSERT_NE(imported, nullptr);
    std::vector<std::string> read;
    for (TzAttribute* attribute : imported->GetProperties())
        read.push_back(attribute->GetName() + "=" + attribute->GetAsString());
    EXPECT_EQ(read, values);

    // The import may be done twice: the second copy gets a name of its own; other
    // file kinds import nothing.
    Node()->ImportFile(exchange);
    Node()->ImportFile(File("drive.txt"));
    EXPECT_EQ(ChildTexts(app->GetOffLineItem()), (std::vector<std::string>{"Line A", "Line A1"}));
}

TEST_F(FileCommands, TheMenuCommandsReachTheDatabase)
{
    MakeWorkFolder();
    TzCmdUI closeState;
    EXPECT_TRUE(app->OnUpdateCommand(TzMorvaneApp::kCmdFileClose, closeState));
    EXPECT_FALSE(closeState.enabled);
    EXPECT_TRUE(app->OnCommand(TzMorvaneApp::kCmdFileNew));
    ASSERT_TRUE(app->IsDatabaseOpen());
    EXPECT_TRUE(app->OnCommand(kInsertVexaA));
    EXPECT_EQ(ChildTexts(app->GetOffLineItem()), std::vector<std::string>{"Drive"});
    Choose({File("menu")});
    EXPECT_TRUE(app->OnCommand(TzMorvaneApp::kCmdFileSave));
    EXPECT_TRUE(fs::is_regular_file(File("menu.tdb")));
    EXPECT_TRUE(app->OnCommand(TzMorvaneApp::kCmdFileClose));
    EXPECT_FALSE(app->IsDatabaseOpen());
    // Saving under a name leaves the recent files; an opened file is their first entry.
    EXPECT_TRUE(app->GetRecentFiles().empty());
    ASSERT_TRUE(app->OpenDocumentFile(File("menu.tdb")));
    ASSERT_TRUE(app->CloseDatabase());
    EXPECT_TRUE(app->OnCommand(TzMorvaneApp::kFirstRecentFile));
    EXPECT_EQ(app->GetFilePath(), File("menu.tdb"));
    EXPECT_FALSE(app->OnCommand(12345));
}

TEST_F(FileCommands, SelfTestsNameTheImportFile)
{
    MakeWorkFolder();
    app->OnFileNew();
    InsertVexaA();
    const std::string exchange = File("drive.uxf");
    ASSERT_TRUE(TzWorkspaceView::NodeMgrOf(app->GetOffLineItem()->child(0))->Export(exchange.c_str()));
    TzTestEx::s_bRunningTests = true;
    TzTestEx::Instance()->AddResponseToQue(exchange);
    Node()->OnCmdMsg(TzOffLineDBNodeMgr::kImport, nullptr);
    // A number where the name belongs is reported (the box takes that answer), then the
    // dialog asks (cancelled here).
    TzTestEx::Instance()->AddResponseToQue(std::uint32_t{1});
    Choose({""});
    Node()->OnCmdMsg(TzOffLineDBNodeMgr::kImport, nullptr);
    TzTestEx::Instance()->EmptyRespQue();
    TzTestEx::s_bRunningTests = false;
    EXPECT_EQ(ChildTexts(app->GetOffLineItem()), (std::vector<std::string>{"Drive", "Drive1"}));
    EXPECT_TRUE(chosen.empty());
}

TEST_F(FileCommands, SaveWithoutADatabaseCopiesTheConnectedDrivesIntoANewOne)
{
    MakeWorkFolder();
    TzObject online;
    auto* drive = new VexaADrive;
    drive->Init();
    drive->GetName()->SetValue("Axis 1", TzValueOrigin::Given);
    online.AddChild(drive, false);
    app->SetOnLineRoot(&online);
    Choose({""}); // the name of the new file is not given
    EXPECT_FALSE(app->SaveWithOnLineCopy(false));
    ASSERT_TRUE(app->IsDatabaseOpen());
    EXPECT_TRUE(app->GetFilePath().empty());
    EXPECT_EQ(ChildTexts(app->GetOffLineItem()), std::vector<std::string>{"Axis 1"});
    EXPECT_EQ(m_messages.Texts().at(0).rfind("All online drives will be copied to offline", 0), 0u);
    app->SetOnLineRoot(nullptr);
}

// A connected drive of the given class that records what it was asked to copy.
class CopyRecorder : public TzObject {
public:
    explicit CopyRecorder(int classId) { SetClass(classId); }
    void Copy(TzObject* source, bool withChildren) override
    {
        sources.push_back(source);
        children = withChildren;
    }
    std::vector<TzObject*> sources;
    bool children = true;
};

// Replace (All Axes) with stand-ins for the Quen and Ostrel drives.
TEST_F(FileCommands, ReplaceAllAxesGivesTheOffLineDrivesInOrderToTheMultiAxisDrivesOnly)
{
    constexpr int kQuenDrive = -1000;
    constexpr int kOstrelDrive = -1200;
    MakeWorkFolder();
    TzObject online;
    auto* quen = new CopyRecorder(kQuenDrive);
    auto* vexa = new CopyRecorder(VexaADrive::kClassId);
    auto* ostrel = new CopyRecorder(kOstrelDrive);
    auto* last = new CopyRecorder(kQuenDrive);
    for (TzObject* drive : std::initializer_list<TzObject*>{quen, vexa, ostrel, last})
        online.AddChild(drive, false);
    app->SetOnLineRoot(&online);
    EXPECT_FALSE(app->ReplaceAllAxes()) << "no database: nothing to pair";

    app->OnFileNew();
    TzObject* first = InsertVexaA();
    TzObject* second = InsertVexaA();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(app->ReplaceAllAxes());
    EXPECT_EQ(quen->sources, std::vector<TzObject*>{first});
    EXPECT_TRUE(vexa->sources.empty());
    EXPECT_EQ(ostrel->sources, std::vector<TzObject*>{second});
    EXPECT_TRUE(last->sources.empty()) << "the off-line drives ran out";
    EXPECT_FALSE(quen->children) << "the drive alone, without its pages";
    // Four connected drives: the single-drive replace has none to choose.
    EXPECT_FALSE(app->ReplaceSingleDrive());

    TzObject none;
    app->SetOnLineRoot(&none);
    EXPECT_FALSE(app->ReplaceAllAxes());
    EXPECT_FALSE(app->ReplaceSingleDrive());
    app->SetOnLineRoot(nullptr);
}

}  // namespace
}  // namespace tz_file_commands_test
