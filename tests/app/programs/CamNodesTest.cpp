// The Galt drive's cam folder and cam files in the tree: the cam file object on a drive
// (exchange text, refresh, save), the folder's listing, new tables and their names, ".cam"
// and ".csv" imports, the camming commands, "Load In Memory", the cam file node's
// questions about unsaved edits, and a reset that leaves the drive's cams alone.

#include "app/programs/ProgramMenus.h"
#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamFileNodeMgr.h"
#include "app/programs/TzCamGalt.h"
#include "app/programs/TzCamNodeMgrGalt.h"
#include "app/programs/TzCamTable.h"
#include "app/programs/TzCamUpdate.h"
#include "drives/motion/TzMotion.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzStringEntry.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/programs/ProgramsTestSupport.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace tztest;

namespace {

using Strings = std::vector<std::string>;
constexpr int kYes = 6;
constexpr int kNo = 7;

// The services the drive was asked to run: (class, service).
using Services = std::vector<std::pair<int, int>>;

TzCamProfile::Bytes DefaultCam()
{
    TzCamProfile::Bytes bytes;
    TzCamProfile().EncodeContents(bytes);
    return bytes;
}

struct CamFolder : ::testing::Test {
    CamFolder()
    {
        RegisterProgramMenus();
        TzClipboard::Instance()->Clear();
        drive.service = [this](int classId, int, int number, std::optional<TzStorage::Bytes>&) {
            services.emplace_back(classId, number);
            return true;
        };
        motion.Init();
    }
    ~CamFolder() override
    {
        workspace.tree.OnDestroy();
        TzFileDialog::SetChooser({});
        TzClipboard::Instance()->Clear();
        motion.Detach();
    }
    // On line; the names the drive does not keep are not asked about.
    void Connect()
    {
        motion.Attach(&device, 1, 0);
        workspace.boxes.Clear();
    }
    TzCamGalt& Cam() { return *motion.GetCam(); }
    TzCamNodeMgrGalt* CamNode()
    {
        if (!camNode)
            camNode = workspace.Show<TzCamNodeMgrGalt>(&Cam(), "Cam");
        return camNode;
    }
    TzCamFileNodeMgr* FileNode(int index)
    {
        return dynamic_cast<TzCamFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(CamNode()->GetNode()->child(index)));
    }
    std::string CamPath(const std::string& name) { return Cam().GetPath() + "/" + name; }
    // A PC file with these bytes, chosen in the next file dialog.
    std::string PcFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = pc.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        TzFileDialog::SetChooser([path](const TzFileDialog::Request&) { return path; });
        return path;
    }
    // The enabled state of each entry of the node's context menu, by text.
    std::map<std::string, bool> MenuStates(TzNodeMgr& node)
    {
        std::map<std::string, bool> states;
        workspace.tree.setCurrentItem(node.GetNode());
        QMenu* menu = workspace.tree.PrepareContextMenu(node.GetNode());
        if (!menu)
            return states;
        std::function<void(QMenu*)> walk = [&](QMenu* at) {
            for (QAction* action : at->actions()) {
                if (action->menu())
                    walk(action->menu());
                else if (!action->isSeparator())
                    states[action->text().toStdString()] = action->isEnabled();
            }
        };
        walk(menu);
        return states;
    }

    LegacyWorkspace workspace;
    TempDir pc;
    FileStorage drive;
    TestDevice device{&drive, false};
    TzMotion motion;
    TzCamNodeMgrGalt* camNode = nullptr;
    Services services;
};

TEST_F(CamFolder, EveryListedFileIsACamFile)
{
    drive.listedFiles = {"Profile.cam", "notes.txt", "..", "a/b"};
    Connect();
    Strings names;
    for (TzObject* child : Cam().GetChildren()) {
        EXPECT_EQ(child->GetClass(), TzCamFile::kClassId);
        EXPECT_EQ(child->GetInstance(), -1);
        names.push_back(child->GetName()->GetValue());
    }
    EXPECT_EQ(names, (Strings{"Profile.cam", "notes.txt"}));
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), (Strings{"Profile.cam", "notes.txt"}));
}

TEST_F(CamFolder, InsertTableAddsDefaultCamsWithUniqueNames)
{
    Connect();
    for (int k = 0; k < 3; ++k)
        CamNode()->OnInsertTable();
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), (Strings{"Table.cam", "Table1.cam", "Table2.cam"}));
    for (const char* name : {"Table.cam", "Table1.cam", "Table2.cam"}) {
        ASSERT_EQ(drive.files.count(CamPath(name)), 1u) << name;
        EXPECT_EQ(drive.files[CamPath(name)], DefaultCam()) << name;
    }
    // The base is cut so that base and counter fit the length; a cut name may be free at once.
    CamNode()->OnInsertTable();
    struct Case {
        int maximum;
        const char* made;
    } const cases[] = {{0, "Table4.cam"}, {8, "Table4.cam"}, {6, "Table4.cam"}, {5, "Tabl1.cam"}, {1, "1.cam"}};
    for (const Case& c : cases) {
        std::string name = "Table.cam";
        EXPECT_TRUE(CamNode()->MakeUnique(name, TzCamFile::kClassId, c.maximum)) << c.maximum;
        EXPECT_EQ(name, c.made) << c.maximum;
    }
}

TEST_F(CamFolder, TheCammingCommandsRunOnLineOnly)
{
    const std::map<std::string, bool> offLine = MenuStates(*CamNode());
    for (const char* command : {"Enable Cam", "Disable Cam", "Unload Table"})
        EXPECT_FALSE(offLine.at(command)) << command;
    EXPECT_TRUE(offLine.at("Insert Table"));
    EXPECT_TRUE(offLine.at("Import CSV file..."));

    LegacyWorkspace::Drop(camNode);
    camNode = nullptr;
    Connect();
    const std::map<std::string, bool> onLine = MenuStates(*CamNode());
    for (const char* command : {"Enable Cam", "Disable Cam", "Unload Table"})
        EXPECT_TRUE(onLine.at(command)) << command;
    EXPECT_EQ(LegacyWorkspace::RowTexts(*CamNode()), (Strings{"Unload Table", "Enable Cam", "Disable Cam"}));
    for (unsigned command : {TzCamNodeMgrGalt::kEnableCam, TzCamNodeMgrGalt::kDisableCam,
                             TzCamNodeMgrGalt::kLoadTable, TzCamNodeMgrGalt::kUnloadTable})
        CamNode()->DoCommand(command);
    EXPECT_EQ(services, (Services{{18, 128}, {18, 129}, {27, 146}, {27, 147}}));
}

TEST_F(CamFolder, ImportedCamFilesMustBeBelow400KbAndDecode)
{
    Connect();
    struct Case {
        const char* file;
        std::size_t size;
        bool added;
        Strings boxes;
    } const cases[] = {
        {"big.cam", 400001, false, {"Cam files must be a size less than 400Kb."}},
        {"full.cam", 400000, true, {}},
    };
    for (const Case& c : cases) {
        workspace.boxes.Clear();
        std::string bytes = Text(DefaultCam());
        bytes.resize(c.size, '\0');
        PcFile(c.file, bytes);
        CamNode()->OnImportCam();
        EXPECT_EQ(drive.files.count(CamPath(c.file)), c.added ? 1u : 0u) << c.file;
        EXPECT_EQ(workspace.boxes.Texts(), c.boxes) << c.file;
    }
    EXPECT_EQ(drive.files[CamPath("full.cam")].size(), 400000u);

    // Bytes of another version are said and not added.
    workspace.boxes.Clear();
    TzCamProfile::Bytes other = DefaultCam();
    other[4] = 2;
    PcFile("other.cam", std::string(other.begin(), other.end()));
    CamNode()->OnImportCam();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Unrecognized cam file version. Unable to open."});
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), Strings{"full.cam"});
}

TEST_F(CamFolder, ANameThatIsNotAShortCamNameIsOfferedForCorrection)
{
    Connect();
    for (const char* file : {"PROFILE1.TXT", "PROFILE.CAM"}) {
        std::vector<std::string> offered;
        workspace.boxes.Clear();
        workspace.answerDialog = [&](QDialog& dialog) {
            offered.push_back(static_cast<TzStringEntry&>(dialog).m_strText);
            return int(QDialog::Rejected);
        };
        PcFile(file, Text(DefaultCam()));
        CamNode()->OnImportCam();
        EXPECT_EQ(offered, Strings{std::string(file) + ".cam"}) << file;
        EXPECT_EQ(workspace.boxes.Texts(),
                  Strings{"File name not valid. File name must be 8 characters max with a \".cam\" extension."});
    }
    // A corrected name without the extension gets it.
    workspace.answerDialog = [&](QDialog& dialog) {
        static_cast<TzStringEntry&>(dialog).m_strText = "P1";
        return int(QDialog::Accepted);
    };
    PcFile("PROFILE1.TXT", Text(DefaultCam()));
    CamNode()->OnImportCam();
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), Strings{"P1.cam"});
}

TEST_F(CamFolder, ImportingOverAnExistingCamReplacesItOnYes)
{
    Connect();
    CamNode()->OnInsertTable();
    TzCamProfile edited;
    std::string message;
    ASSERT_TRUE(edited.ImportCsv("0,0\n300,40\n600,0", message));
    TzCamProfile::Bytes bytes;
    ASSERT_TRUE(edited.EncodeContents(bytes));
    for (int answer : {kNo, kYes}) {
        workspace.boxes.Answer(answer);
        PcFile("Table.cam", std::string(bytes.begin(), bytes.end()));
        CamNode()->OnImportCam();
        EXPECT_EQ(drive.files[CamPath("Table.cam")], answer == kYes ? bytes : DefaultCam()) << answer;
    }
    EXPECT_EQ(workspace.boxes.Texts(), (Strings{"Overwrite existing file?", "Overwrite existing file?"}));
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), Strings{"Table.cam"});
    EXPECT_EQ(FileNode(0)->GetCamFile()->GetCount(), 3);
}

TEST_F(CamFolder, ACsvFileBecomesANewTableOrSaysWhyNot)
{
    Connect();
    PcFile("profile.csv", "0,0\r\n100,50\r\n200,0\r\n");
    CamNode()->OnImportCsv();
    ASSERT_EQ(LegacyWorkspace::Children(*CamNode()), Strings{"Table.cam"});
    TzCamProfile stored;
    stored.DecodeContents(drive.files.at(CamPath("Table.cam")));
    EXPECT_EQ(stored.GetCount(), 3);
    EXPECT_EQ(stored.GetLength(), 200);
    EXPECT_EQ(stored.GetPositionScale(), 100.0);
    EXPECT_EQ(stored.GetPosition(1), 50.0);

    PcFile("broken.csv", "0,0\n\n200,0");
    CamNode()->OnImportCsv();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"CSV Import failed:\nLine 2: Must be at least two columns of data"});
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), Strings{"Table.cam"});
    EXPECT_EQ(drive.files.size(), 1u);
}

TEST_F(CamFolder, LoadInMemoryNeedsCammingDisabled)
{
    Connect();
    CamNode()->OnInsertTable();
    TzCamFileNodeMgr* file = FileNode(0);
    ASSERT_NE(file, nullptr);
    const int cam = Cam().GetInstance();
    const int table = motion.GetCamTable()->GetInstance();
    drive.objects[{18, cam}][128] = std::int32_t(1);
    drive.objects[{27, table}][130] = std::string("/old.cam");
    file->OnLoadInMemory();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Cam must be disabled before a cam file can be loaded"});
    EXPECT_TRUE(services.empty());
    EXPECT_EQ(std::get<std::string>(drive.objects[{27, table}][130]), "/old.cam");

    workspace.boxes.Clear();
    drive.objects[{18, cam}][128] = std::int32_t(0);
    file->OnLoadInMemory();
    EXPECT_TRUE(workspace.boxes.Texts().empty());
    EXPECT_EQ(std::get<std::string>(drive.objects[{27, table}][130]), "/" + CamPath("Table.cam"));
    EXPECT_EQ(services, (Services{{27, 146}}));
}

TEST_F(CamFolder, AnEditThatCannotBeEncodedIsNeitherSavedNorLoaded)
{
    Connect();
    CamNode()->OnInsertTable();
    TzCamFile* cam = FileNode(0)->GetCamFile();
    cam->InsertPoint(500, 10);
    cam->SetPoint(1, 1000, 10);
    ASSERT_TRUE(cam->IsModified());
    drive.objects[{18, Cam().GetInstance()}][128] = std::int32_t(0);
    const TzCamProfile::Bytes before = cam->GetContents();
    FileNode(0)->OnLoadInMemory();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Failed to calculate segment 2 curve!"});
    EXPECT_EQ(drive.files[CamPath("Table.cam")], DefaultCam());
    EXPECT_EQ(cam->GetContents(), before);
    EXPECT_TRUE(cam->IsModified());
    EXPECT_TRUE(services.empty());
}

TEST_F(CamFolder, UnsavedEditsAreOfferedBeforeTheCamLeaves)
{
    Connect();
    CamNode()->OnInsertTable();
    TzCamFileNodeMgr* node = FileNode(0);
    TzCamFile* cam = node->GetCamFile();

    // Copy: Yes writes the edit; No leaves the drive's file, and the copy reads that.
    cam->InsertPoint(500, 300);
    workspace.boxes.Answer(kYes);
    node->OnCopy();
    TzCamProfile stored;
    stored.DecodeContents(drive.files[CamPath("Table.cam")]);
    EXPECT_EQ(stored.GetCount(), 3);
    EXPECT_FALSE(cam->IsModified());
    cam->InsertPoint(700, 30);
    workspace.boxes.Answer(kNo);
    node->OnCopy();
    EXPECT_EQ(workspace.boxes.Texts(),
              (Strings{"Save changes to cam before copying?", "Save changes to cam before copying?"}));
    stored.DecodeContents(drive.files[CamPath("Table.cam")]);
    EXPECT_EQ(stored.GetCount(), 3);
    ASSERT_NE(TzClipboard::Instance()->GetObject(), nullptr);
    EXPECT_EQ(static_cast<TzCamFile*>(TzClipboard::Instance()->GetObject())->GetContents(),
              drive.files[CamPath("Table.cam")]);

    // Export: the stored copy leaves, the unsaved edit is dropped.
    workspace.boxes.Clear();
    cam->InsertPoint(250, 100);
    workspace.boxes.Answer(kNo);
    const std::string path = pc.File("out.cam");
    TzFileDialog::SetChooser([path](const TzFileDialog::Request&) { return path; });
    node->OnExport();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Save changes to cam before exporting?"});
    std::ifstream in(path, std::ios::binary);
    const std::string exported((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Bytes(exported), drive.files[CamPath("Table.cam")]);
    EXPECT_EQ(cam->GetCount(), 3);
    EXPECT_FALSE(cam->IsModified());

    // Delete: OK removes the drive's file.
    workspace.boxes.Clear();
    workspace.boxes.Answer(1);
    node->OnDelete();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Warning: This will permanently delete this file. Continue?"});
    EXPECT_EQ(drive.files.count(CamPath("Table.cam")), 0u);
    EXPECT_TRUE(LegacyWorkspace::Children(*CamNode()).empty());
}

TEST_F(CamFolder, ACamFileNodeOffersItsCommands)
{
    Connect();
    CamNode()->OnInsertTable();
    const std::map<std::string, bool> states = MenuStates(*FileNode(0));
    const std::map<std::string, bool> expected = {{"Cut", true},
                                                  {"Copy", true},
                                                  {"Delete", true},
                                                  {"Load In Memory", true},
                                                  {"Export Cam File...", true},
                                                  {"Properties...", false}};
    EXPECT_EQ(states, expected);
    std::string label = "Motion";
    EXPECT_TRUE(FileNode(0)->EditName(label));
    EXPECT_EQ(FileNode(0)->GetCamFile()->GetName()->GetValue(), "Motion.cam");
    EXPECT_EQ(drive.renames.back(), std::make_pair(CamPath("Table.cam"), CamPath("Motion.cam")));
}

TEST_F(CamFolder, AResetKeepsTheDrivesCams)
{
    Connect();
    CamNode()->OnInsertTable();
    CamNode()->OnInsertTable();
    FileNode(0)->GetCamFile()->InsertPoint(10, 10);
    CamNode()->Reset();
    EXPECT_TRUE(LegacyWorkspace::Children(*CamNode()).empty());
    EXPECT_TRUE(Cam().GetChildren().empty());
    EXPECT_EQ(drive.files.size(), 2u);
}

// ---- the cam file on a drive ------------------------------------------------------------------

TEST_F(CamFolder, TheExchangeTextCarriesTheStoredBytesInHex)
{
    Connect();
    CamNode()->OnInsertTable();
    TzCamFile* cam = FileNode(0)->GetCamFile();
    // The stored copy has a byte 0x0A; the unsaved edit is not exported.
    TzCamProfile::Bytes stored = DefaultCam();
    stored[20] = 0x0A;
    drive.files[CamPath("Table.cam")] = stored;
    cam->InsertPoint(500, 7);
    std::ostringstream out;
    cam->Export(out);
    const std::string text = out.str();
    const std::size_t begin = text.find("BeginCam:\n");
    ASSERT_NE(begin, std::string::npos);
    EXPECT_EQ(text.substr(begin + 10, 8), " 1 0 0 0");
    EXPECT_NE(text.find(" a 0 0 0"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 8), "EndCam:\n");

    // Read back into a new cam: the same bytes, not yet decoded.
    std::istringstream in(text);
    TzCamFile copy;
    copy.Init();
    ASSERT_TRUE(copy.Import(in));
    EXPECT_EQ(copy.GetContents(), stored);
    EXPECT_EQ(copy.GetCount(), 2);

    // Without the block the import is corrupted.
    const std::string cut = text.substr(0, begin);
    std::istringstream broken(cut + "EndCam:\n");
    TzCamFile other;
    other.Init();
    workspace.boxes.Clear();
    EXPECT_FALSE(other.Import(broken));
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Import file is corrupted. Unable to complete import."});
}

TEST_F(CamFolder, RefreshDecodesTheDrivesFileAndDropsTheEdits)
{
    Connect();
    CamNode()->OnInsertTable();
    TzCamFile* cam = FileNode(0)->GetCamFile();
    std::vector<int> kinds;
    struct Watch : platform::Observer {
        std::vector<int>* kinds;
        void OnUpdate(platform::Subject*, platform::Message* message) override
        {
            if (const TzCamUpdate* hint = TzCamUpdate::Of(message))
                kinds->push_back(hint->kind);
        }
    } watch;
    watch.kinds = &kinds;
    cam->AddObserver(&watch);
    cam->InsertPoint(500, 300);
    EXPECT_EQ(kinds, (std::vector<int>{0, 6}));
    cam->Refresh();
    EXPECT_EQ(cam->GetCount(), 2);
    EXPECT_FALSE(cam->IsModified());

    // Saving after the encode writes the edit and clears the flag.
    cam->SetLength(2000);
    ASSERT_TRUE(cam->EncodeContents());
    cam->SaveAll();
    EXPECT_FALSE(cam->IsModified());
    TzCamProfile stored;
    stored.DecodeContents(drive.files[CamPath("Table.cam")]);
    EXPECT_EQ(stored.GetLength(), 2000);
    cam->RemoveObserver(&watch);

    // A drive file of another version is said; the cam keeps what it had.
    TzCamProfile::Bytes other = DefaultCam();
    other[4] = 2;
    drive.files[CamPath("Table.cam")] = other;
    workspace.boxes.Clear();
    cam->Refresh();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Unrecognized cam file version. Unable to open."});
    EXPECT_EQ(cam->GetLength(), 2000);
}

} // namespace
