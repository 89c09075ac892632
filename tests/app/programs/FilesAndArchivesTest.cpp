// The Galt drive's "Files" and "Archives" folders in the tree: PC files added within the
// size limit and the 8.3 names, replaced in place, programs dropped as generic files, a
// cancelled drop undone, the archive's listing and pasted projects, the drops refused,
// and folder resets that leave the drive alone.

#include "app/programs/GaltArchivesNodeMgr.h"
#include "app/programs/GaltArchivesProjectNodeMgr.h"
#include "app/programs/ProgramMenus.h"
#include "app/programs/TzFolder.h"
#include "app/programs/TzGenFileNodeMgr.h"
#include "app/programs/TzGenFolderNodeMgr.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProject.h"
#include "app/programs/TzVariablesNodeMgr.h"
#include "drives/programs/GaltArchiveFolder.h"
#include "drives/programs/TzVariable.h"
#include "drives/programs/TzVariablesList.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzStringEntry.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/programs/ProgramsTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace files_and_archives_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;

// A storage whose file reads cancel the progress (the copy of a large file the user stops).
class CancellingFiles : public FileStorage {
public:
    bool ReadFile(const std::string& path, Bytes& contents) override
    {
        TzProgress::Instance()->SetCancelled(true);
        return FileStorage::ReadFile(path, contents);
    }
};

// "big.bin" of 1000 bytes in the folder "Old" of another drive, whose storage is given, with
// its node in the tree.
struct BigFileElsewhere {
    TestDevice device;
    TzFolder folder;
    TzGenFileNodeMgr* node = nullptr;
    BigFileElsewhere(FileStorage& storage, LegacyWorkspace& workspace) : device(&storage, false)
    {
        folder.Init();
        folder.GetName()->SetValue("Old", TzValueOrigin::Given);
        folder.Attach(&device, -1, 0);
        auto* big = new TzFile;
        big->SetClass(TzFile::kGenericClass);
        big->Init();
        big->GetName()->SetValue("big.bin", TzValueOrigin::Given);
        folder.AddChild(big, true);
        storage.files["Old.dir/big.bin"] = Bytes(std::string(1000, 'z'));
        node = workspace.Show<TzGenFileNodeMgr>(big, "big.bin");
    }
    ~BigFileElsewhere() { folder.Detach(); }
    BigFileElsewhere(const BigFileElsewhere&) = delete;
    BigFileElsewhere& operator=(const BigFileElsewhere&) = delete;
};

struct DriveFolders : ::testing::Test {
    DriveFolders()
    {
        RegisterProgramMenus();
        TzClipboard::Instance()->Clear();
        files.Init();
        files.GetName()->SetValue("Files", TzValueOrigin::Given);
        files.SetClass(TzGenFolderNodeMgr::kFolderClass);
        files.Attach(&device, -1, 0);
        archive.Init();
        archive.SetClass(TzProject::kArchiveFolderClass);
    }
    ~DriveFolders() override
    {
        workspace.tree.OnDestroy();
        TzFileDialog::SetChooser({});
        TzClipboard::Instance()->Clear();
        files.Detach();
        archive.Detach();
    }
    // A PC file of that many bytes, chosen in the next file dialog.
    std::string PcFile(const std::string& name, std::size_t size, char fill = 'x')
    {
        const std::string path = pc.File(name);
        std::ofstream(path, std::ios::binary) << std::string(size, fill);
        TzFileDialog::SetChooser([path](const TzFileDialog::Request&) { return path; });
        return path;
    }
    // "big.bin" of the folder, holding "older" on the drive.
    TzFile* AddOlderBig()
    {
        auto* older = new TzFile;
        older->Init();
        older->GetName()->SetValue("big.bin", TzValueOrigin::Given);
        older->SetContents(Bytes("older"));
        files.AddChild(older, true);
        return older;
    }
    TzGenFolderNodeMgr* FilesNode()
    {
        if (!filesNode)
            filesNode = workspace.Show<TzGenFolderNodeMgr>(&files, "Files");
        return filesNode;
    }

    LegacyWorkspace workspace;
    TempDir pc;
    FileStorage drive;
    TestDevice device{&drive, false};
    TzFolder files;
    GaltArchiveFolder archive;
    TzGenFolderNodeMgr* filesNode = nullptr;
};

TEST_F(DriveFolders, AddNewTakesPcFilesUpTo400000Bytes)
{
    struct Case {
        std::size_t size;
        bool added;
    } const cases[] = {{400000, true}, {400001, false}};
    for (const Case& c : cases) {
        drive.files.clear();
        workspace.boxes.Clear();
        PcFile("data" + std::to_string(c.size % 2) + ".txt", c.size);
        FilesNode()->OnAddNew();
        const std::string path = "Files.dir/data" + std::to_string(c.size % 2) + ".txt";
        EXPECT_EQ(drive.files.count(path), c.added ? 1u : 0u) << c.size;
        if (c.added)
            EXPECT_EQ(drive.files[path].size(), c.size);
        else
            EXPECT_EQ(workspace.boxes.Texts(), Strings{"Files must be a size less than 400Kb."});
    }
    EXPECT_EQ(LegacyWorkspace::Children(*FilesNode()), Strings{"data0.txt"});
}

TEST_F(DriveFolders, ANameThatIsNot83IsOfferedForRenamingAndCancelAddsNothing)
{
    PcFile("longname.text", 10);
    std::vector<std::string> offered;
    DialogDriver cancel([&](QDialog& dialog) {
        offered.push_back(static_cast<TzStringEntry&>(dialog).m_strText);
        return int(QDialog::Rejected);
    });
    FilesNode()->OnAddNew();
    EXPECT_EQ(offered, Strings{"longname.text"});
    EXPECT_TRUE(drive.files.empty());
    EXPECT_TRUE(LegacyWorkspace::Children(*FilesNode()).empty());
}

TEST_F(DriveFolders, AnotherFileOfTheSameNameReplacesTheContentsInPlaceOnYes)
{
    PcFile("data1.txt", 5, 'a');
    FilesNode()->OnAddNew();
    ASSERT_EQ(FilesNode()->GetNode()->childCount(), 1);
    QTreeWidgetItem* first = FilesNode()->GetNode()->child(0);
    TzObject* object = TzWorkspaceView::NodeMgrOf(first)->GetObject();

    struct Case {
        int answer;
        std::string stored;
    } const cases[] = {{7, "aaaaa"}, {6, "bbb"}};
    for (const Case& c : cases) {
        PcFile("data1.txt", 3, 'b');
        workspace.boxes.Clear();
        workspace.boxes.Answer(c.answer);
        FilesNode()->OnAddNew();
        EXPECT_EQ(workspace.boxes.Texts(), Strings{"Overwrite existing file?"});
        EXPECT_EQ(Text(drive.files["Files.dir/data1.txt"]), c.stored) << c.answer;
        ASSERT_EQ(FilesNode()->GetNode()->childCount(), 1);
        EXPECT_EQ(FilesNode()->GetNode()->child(0), first) << "the node stays";
        EXPECT_EQ(TzWorkspaceView::NodeMgrOf(first)->GetObject(), object);
    }
}

TEST_F(DriveFolders, ADroppedProgramBecomesAGenericFileAndACancelledDropLeavesNothing)
{
    FileStorage elsewhere;
    TestDevice other(&elsewhere, false);
    TzFolder programs;
    programs.Init();
    programs.GetName()->SetValue("Programs", TzValueOrigin::Given);
    programs.Attach(&other, -1, 0);
    auto* program = new TzProgram;
    program->Init();
    program->GetName()->SetValue("Motor.exe", TzValueOrigin::Given);
    program->SetContents(Bytes("EXE\x01\x02"));
    programs.AddChild(program, true);
    auto* programNode = workspace.Show<TzGenFileNodeMgr>(program, "Motor.exe");

    TzTreeItem* target = nullptr;
    bool copy = false;
    bool ctrlCopy = true;
    FilesNode()->CanDrop(programNode->GetNode(), target, copy, ctrlCopy);
    ASSERT_EQ(target, FilesNode()->GetNode());
    EXPECT_TRUE(copy);
    EXPECT_FALSE(ctrlCopy) << "a drop with Ctrl moves";
    FilesNode()->DragCopy(programNode->GetNode());
    EXPECT_EQ(Text(drive.files["Files.dir/Motor.exe"]), "EXE\x01\x02");
    ASSERT_EQ(FilesNode()->GetNode()->childCount(), 1);
    EXPECT_EQ(TzWorkspaceView::NodeMgrOf(FilesNode()->GetNode()->child(0))->GetObject()->GetClass(),
              TzFile::kGenericClass);
    EXPECT_EQ(programs.GetChildren().size(), 1u) << "the program stays where it was";

    // A copy the user cancels while it reads the source.
    CancellingFiles slow;
    const BigFileElsewhere big(slow, workspace);
    FilesNode()->DragCopy(big.node->GetNode());
    TzProgress::Instance()->SetCancelled(false);
    EXPECT_EQ(drive.files.count("Files.dir/big.bin"), 0u);
    EXPECT_EQ(LegacyWorkspace::Children(*FilesNode()), Strings{"Motor.exe"});

    std::string report;
    FilesNode()->DoReport(report);
    EXPECT_EQ(report, "") << "the drive report leaves the files out";
    programs.Detach();
}

// A file of a drive whose link is lost while it is read, dropped on the folder over a file of
// its name: the folder gets no file (an empty one would take the name), the older file stays
// as it was, on the drive and in the tree, and the program says that the copy did not
// complete.
TEST_F(DriveFolders, AFileWhoseDriveIsLostWhileItIsReadIsNotCopiedAndThatIsSaid)
{
    TzFile* older = AddOlderBig();
    ASSERT_EQ(Text(drive.files["Files.dir/big.bin"]), "older");
    FilesNode();
    FileStorage lost;
    lost.loseLinkAtRead = true;
    const BigFileElsewhere big(lost, workspace);
    workspace.boxes.Clear();
    workspace.boxes.Answer(platform::MsgAnswer::kOk);
    FilesNode()->DragCopy(big.node->GetNode());
    EXPECT_EQ(workspace.boxes.Texts(),
              (Strings{"Child big.bin already exists, Replace it?",
                       "The copy did not complete: communications with the drive were lost.\nNothing was copied."}));
    EXPECT_EQ(Text(drive.files["Files.dir/big.bin"]), "older");
    EXPECT_EQ(LegacyWorkspace::Children(*FilesNode()), Strings{"big.bin"});
    EXPECT_EQ(files.GetChildren(), std::vector<TzObject*>{older});
}

// The same drop over the older file, the drive lost while the new file is written: the older
// file was deleted first and the new one is not kept, and the program says so.
TEST_F(DriveFolders, AFileLostWhileItIsWrittenSaysThatTheOlderFileWasDeleted)
{
    AddOlderBig();
    FilesNode();
    FileStorage elsewhere;
    const BigFileElsewhere big(elsewhere, workspace);
    drive.loseLinkAtWrite = true;
    workspace.boxes.Clear();
    workspace.boxes.Answer(platform::MsgAnswer::kOk);
    FilesNode()->DragCopy(big.node->GetNode());
    const Strings said = workspace.boxes.Texts();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(),
              "The copy did not complete: communications with the drive were lost.\nThe older file of that name was "
              "deleted.");
    EXPECT_EQ(drive.files.count("Files.dir/big.bin"), 0u);
    EXPECT_TRUE(LegacyWorkspace::Children(*FilesNode()).empty());
}

// A source file whose read ends in an error is not copied: the folder gets no file of stale
// contents, the older file of its name stays, and the error is said.
TEST_F(DriveFolders, AFileWhoseReadEndsInAnErrorIsNotCopied)
{
    TzFile* older = AddOlderBig();
    FilesNode();
    FileStorage failing;
    const BigFileElsewhere big(failing, workspace);
    // An earlier read gave the source's object contents; the drive's file has changed since.
    big.node->GetObject()->Refresh();
    failing.files["Old.dir/big.bin"] = Bytes("changed");
    failing.failRead = "Read File:  busy";
    workspace.boxes.Clear();
    workspace.boxes.Answer(platform::MsgAnswer::kOk);
    FilesNode()->DragCopy(big.node->GetNode());
    EXPECT_EQ(workspace.boxes.Texts(), (Strings{"Child big.bin already exists, Replace it?",
                                                "Error trying to read the file Old.dir/big.bin.\nRead File:  busy"}));
    EXPECT_EQ(Text(drive.files["Files.dir/big.bin"]), "older");
    EXPECT_EQ(files.GetChildren(), std::vector<TzObject*>{older});
}

// Export of a file to the PC, the drive lost or failing while the file is read: the PC file
// stays as it was and the program says that the export did not complete; read whole, the
// PC file takes the drive's bytes.
TEST_F(DriveFolders, AnExportThatDoesNotReadTheFileWholeLeavesThePcFileAsItWas)
{
    auto* file = new TzFile;
    file->SetClass(TzFile::kGenericClass);
    file->Init();
    file->GetName()->SetValue("data.bin", TzValueOrigin::Given);
    files.AddChild(file, true);
    drive.files["Files.dir/data.bin"] = Bytes("drive's bytes");
    auto* node = workspace.Show<TzGenFileNodeMgr>(file, "data.bin");
    const std::string path = pc.File("data.bin");
    TzFileDialog::SetChooser([path](const TzFileDialog::Request&) { return path; });
    struct Case {
        const char* failure; // the read's error; null: none
        bool lost;           // the link is lost at the read
        Strings said;
        std::string onPc;
    };
    const Case cases[] = {
        {nullptr, true,
         {"The export did not complete: communications with the drive were lost.\nThe file was not written."},
         "older"},
        {"Read File:  busy", false,
         {"Error trying to read the file Files.dir/data.bin.\nRead File:  busy",
          "The export did not complete: it stopped at an error.\nThe file was not written."},
         "older"},
        {nullptr, false, {}, "drive's bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure ? c.failure : c.lost ? "lost" : "whole");
        std::ofstream(path, std::ios::binary) << "older";
        drive.SetBroken(false);
        drive.failRead = c.failure;
        drive.loseLinkAtRead = c.lost;
        workspace.boxes.Clear();
        node->OnExport();
        EXPECT_EQ(workspace.boxes.Texts(), c.said);
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.onPc);
    }
    drive.SetBroken(false);
}

TEST_F(DriveFolders, TheArchiveListsProjectsThenSourcesAndHeadersOnly)
{
    drive.listedDirs = {"Motor1.prj", "Old.dir"};
    drive.listedFiles = {"main.c", "util.h", "notes.txt", "MAIN.C"};
    archive.Attach(&device, -1, 0);
    auto* node = workspace.Show<GaltArchivesNodeMgr>(&archive, "Archives");
    EXPECT_EQ(LegacyWorkspace::Children(*node), (Strings{"Motor1", "main.c", "util.h"}));
    EXPECT_NE(std::find(drive.listed.begin(), drive.listed.end(), "Archives.dir"), drive.listed.end());

    // Nothing is dropped on an archived project; generic files are not archived.
    auto* project = dynamic_cast<GaltArchivesProjectNodeMgr*>(TzWorkspaceView::NodeMgrOf(node->GetNode()->child(0)));
    ASSERT_NE(project, nullptr);
    auto* generic = new TzFile;
    generic->SetClass(TzFile::kGenericClass);
    generic->Init();
    generic->GetName()->SetValue("a.txt", TzValueOrigin::Given);
    files.AddChild(generic, true);
    QTreeWidgetItem* genericItem = FilesNode()->GetNode()->child(0);
    for (TzNodeMgr* on : std::initializer_list<TzNodeMgr*>{project, node}) {
        for (QTreeWidgetItem* dragged : {genericItem, node->GetNode()->child(1)}) {
            if (on == node && dragged != genericItem)
                continue;
            TzTreeItem* target = on->GetNode();
            bool copy = false;
            bool ctrlCopy = false;
            on->CanDrop(dragged, target, copy, ctrlCopy);
            EXPECT_EQ(target, nullptr) << dragged->text(0).toStdString();
        }
    }
}

TEST_F(DriveFolders, APastedProjectWritesItsSourcesHeadersAndSettingsButNotItsProgram)
{
    StoredProject stored({"main.c", "io.h"});
    auto* built = new TzProgram;
    built->Init();
    built->GetName()->SetValue("Motor1.exe", TzValueOrigin::Given);
    built->SetContents(Bytes("EXE"));
    stored.project->AddChild(built, true);
    auto* projectNode = workspace.Show<GaltArchivesProjectNodeMgr>(stored.project, "Motor1");
    archive.Attach(&device, -1, 0);
    auto* node = workspace.Show<GaltArchivesNodeMgr>(&archive, "Archives");
    ASSERT_TRUE(projectNode->Copy());
    drive.files.clear();
    node->OnPaste();
    Strings written;
    for (const auto& [path, bytes] : drive.files)
        written.push_back(path);
    EXPECT_EQ(written, (Strings{"Archives.dir/Motor1.prj/Settings.prj", "Archives.dir/Motor1.prj/io.h",
                                "Archives.dir/Motor1.prj/main.c"}));
    EXPECT_EQ(Text(drive.files["Archives.dir/Motor1.prj/main.c"]), "int x;\n");
    EXPECT_EQ(LegacyWorkspace::Children(*node), Strings{"Motor1"});
}

TEST_F(DriveFolders, ATreeResetLeavesTheDrivesFilesArchivesAndVariables)
{
    drive.listedDirs = {"Motor1.prj"};
    drive.listedFiles = {"main.c", "data.txt"};
    archive.Attach(&device, -1, 0);
    auto* archives = workspace.Show<GaltArchivesNodeMgr>(&archive, "Archives");
    TzFolder listed;
    listed.Init();
    listed.GetName()->SetValue("Files", TzValueOrigin::Given);
    listed.Attach(&device, -1, 0);
    auto* filesNode = workspace.Show<TzGenFolderNodeMgr>(&listed, "Files");
    TzVariablesList variables;
    variables.Init();
    variables.Attach(&device, -1, 0);
    auto* variable = new TzVariable;
    variable->Init();
    variable->GetName()->SetValue("Speed", TzValueOrigin::Given);
    variable->GetSizeAttribute()->SetInternalValue(2);
    variables.AddChild(variable, true);
    auto* variablesNode = workspace.Show<TzVariablesNodeMgr>(&variables, "Global Variables");
    ASSERT_EQ(LegacyWorkspace::Children(*variablesNode), Strings{"Speed"});
    ASSERT_FALSE(LegacyWorkspace::Children(*archives).empty());
    ASSERT_FALSE(LegacyWorkspace::Children(*filesNode).empty());

    const auto filesBefore = drive.files;
    const auto objectsBefore = drive.objects;
    drive.renames.clear();
    for (TzNodeMgr* node : std::initializer_list<TzNodeMgr*>{archives, filesNode, variablesNode}) {
        node->Reset();
        EXPECT_EQ(node->GetNode()->childCount(), 0);
        EXPECT_TRUE(node->GetObject()->GetChildren().empty());
    }
    EXPECT_EQ(drive.files, filesBefore);
    EXPECT_EQ(drive.objects, objectsBefore) << "no variable is deleted in the drive";
    EXPECT_TRUE(drive.renames.empty());
    listed.Detach();
    variables.Detach();
}

}  // namespace
}  // namespace files_and_archives_test
