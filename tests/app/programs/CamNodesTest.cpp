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
#include "app/programs/TzCamPlotView.h"
#include "app/programs/TzCamPositionView.h"
#include "app/programs/TzCamPropsView.h"
#include "app/programs/TzCamTableView.h"
#include "app/programs/TzCamUpdate.h"
#include "app/programs/TzCamVelocityView.h"
#include "app/programs/TzCamAccelView.h"
#include "app/programs/TzCamView.h"
#include "app/programs/ProgramNodes.h"
#include "drives/motion/TzMotion.h"
#include "framework/model/TzClipboard.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzStringEntry.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/programs/ProgramsTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QLineEdit>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QTest>
#include <QValueAxis>
#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace cam_nodes_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;
// Answers queued for message boxes. Tests that loop over both run kNo first where the stored file
// must still be the untouched one when Yes replaces it.
constexpr int kYes = 6;
constexpr int kNo = 7;

// The services the drive was asked to run: (class, service).
using Services = std::vector<std::pair<int, int>>;

// Bytes of a newly constructed profile, encoded. Tests compare them with the drive's files: a new
// table must equal them, and a refused import or save must leave them as they were. Tests also
// change single bytes of them to build files the decoder treats differently.
TzCamProfile::Bytes DefaultCam()
{
    TzCamProfile::Bytes bytes;
    TzCamProfile().EncodeContents(bytes);
    return bytes;
}

// A simulated drive with a motion object, shown in a workspace tree. The motion object starts off
// line; a test sets what the drive should hold, calls Connect(), and only then asks for CamNode(),
// which builds the folder's node on first use. Message boxes and dialogs are answered by the
// workspace, files land in drive.files, and services in the list below.
struct CamFolder : ::testing::Test {
    CamFolder()
    {
        RegisterProgramMenus();
        TzClipboard::Instance()->Clear();
        // Each service request is recorded and reported as successful. The instance is ignored, so
        // tests compare class and service number only, in the order the requests came.
        drive.service = [this](int classId, int, int number, std::optional<TzStorage::Bytes>&) {
            services.emplace_back(classId, number);
            return true;
        };
        motion.Init();
    }
    ~CamFolder() override
    {
        // The tree goes first, while the objects its nodes show still exist; the motion object is
        // detached after that. The file chooser and the clipboard are shared by the whole process,
        // so both are emptied or the next test would start with this one's state.
        workspace.tree.OnDestroy();
        TzFileDialog::SetChooser({});
        TzClipboard::Instance()->Clear();
        motion.Detach();
    }
    // On line; the names the drive does not keep are not asked about.
    void Connect()
    {
        // Boxes raised while attaching are dropped here, so a later comparison with Texts() sees
        // only what the test itself caused.
        motion.Attach(&device, 1, 0);
        workspace.boxes.Clear();
    }
    TzCamGalt& Cam() { return *motion.GetCam(); }
    // The folder's node, built on the first call and kept. Whoever drops the node from the
    // workspace must also set camNode to null, as the tests that rebuild it do; otherwise the next
    // call hands out the dropped node.
    TzCamNodeMgrGalt* CamNode()
    {
        if (!camNode)
            camNode = workspace.Show<TzCamNodeMgrGalt>(&Cam(), "Cam");
        return camNode;
    }
    // The manager of the folder's child at this position in the tree, or null when that child is
    // not a cam file node. The index follows the tree's order, so it shifts when children are
    // added or removed; tests with one cam use 0.
    TzCamFileNodeMgr* FileNode(int index)
    {
        return dynamic_cast<TzCamFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(CamNode()->GetNode()->child(index)));
    }
    std::string CamPath(const std::string& name) { return Cam().GetPath() + "/" + name; }
    // A PC file with these bytes, chosen in the next file dialog.
    std::string PcFile(const std::string& name, const std::string& bytes)
    {
        // The temporary stream is closed at the end of its own statement, so the bytes are on disk
        // before any import opens the file. The chooser stays set after one use: every later
        // dialog gets the same path until another chooser is installed, and it holds its own copy
        // of the path.
        const std::string path = pc.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        TzFileDialog::SetChooser([path](const TzFileDialog::Request&) { return path; });
        return path;
    }
    // The enabled state of each entry of the node's context menu, by text.
    std::map<std::string, bool> MenuStates(TzNodeMgr& node)
    {
        // States are keyed by text, so two entries with the same text would share one slot and the
        // later one would win. A node without a menu gives an empty map, and a lookup with at()
        // then throws and fails the test.
        std::map<std::string, bool> states;
        workspace.tree.setCurrentItem(node.GetNode());
        QMenu* menu = workspace.tree.PrepareContextMenu(node.GetNode());
        if (!menu)
            return states;
        // Submenus are walked recursively and only their entries are recorded, not their titles.
        // The walker is a std::function because the lambda has to name itself to recurse.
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

    // The order of these members matters: they are destroyed from the last to the first, so the
    // motion object goes before the device it was attached to, and the device before the storage
    // it points at.
    LegacyWorkspace workspace;
    TempDir pc;
    FileStorage drive;
    TestDevice device{&drive, false};
    TzMotion motion;
    TzCamNodeMgrGalt* camNode = nullptr;
    // Filled by the drive's service callback, one entry for each request.
    Services services;
};

TEST_F(CamFolder, EveryListedFileIsACamFile)
{
    // Four names are listed and two survive. "notes.txt" shows that the extension does not decide,
    // while ".." and "a/b" are left out because they do not name a plain file in this folder.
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
    // Each insert has to see the names already taken: the first gets the bare base "Table", the
    // next ones count up from 1.
    for (int k = 0; k < 3; ++k)
        CamNode()->OnInsertTable();
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), (Strings{"Table.cam", "Table1.cam", "Table2.cam"}));
    for (const char* name : {"Table.cam", "Table1.cam", "Table2.cam"}) {
        ASSERT_EQ(drive.files.count(CamPath(name)), 1u) << name;
        EXPECT_EQ(drive.files[CamPath(name)], DefaultCam()) << name;
    }
    // The base is cut so that base and counter fit the length; a cut name may be free at once.
    CamNode()->OnInsertTable();
    // With a fourth table inserted, Table to Table3 are taken, so the next free name is Table4.
    // The maximum counts characters without the extension, and 0 sets no limit. "Table4" has six
    // characters and fits 6; at 5 the base is cut to "Tabl" and "Tabl1" is free; at 1 nothing of
    // the base is left and the name is just "1".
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
    // Taken before Connect(), so this node is built off line. Commands that ask the drive for a
    // service are disabled, while adding a table or importing a CSV stays possible.
    const std::map<std::string, bool> offLine = MenuStates(*CamNode());
    for (const char* command : {"Enable Cam", "Disable Cam", "Unload Table"})
        EXPECT_FALSE(offLine.at(command)) << command;
    EXPECT_TRUE(offLine.at("Insert Table"));
    EXPECT_TRUE(offLine.at("Import CSV file..."));

    // The node built off line is thrown away and the pointer cleared, so that CamNode() builds a
    // fresh one after the drive is connected.
    LegacyWorkspace::Drop(camNode);
    camNode = nullptr;
    Connect();
    const std::map<std::string, bool> onLine = MenuStates(*CamNode());
    for (const char* command : {"Enable Cam", "Disable Cam", "Unload Table"})
        EXPECT_TRUE(onLine.at(command)) << command;
    EXPECT_EQ(LegacyWorkspace::RowTexts(*CamNode()), (Strings{"Unload Table", "Enable Cam", "Disable Cam"}));
    // The property group holds the cycle limit; the status groups the cam and its table.
    ASSERT_EQ(CamNode()->GetProperties()->GetCountProperties(), 1);
    const auto& groups = CamNode()->GetStatuses()->GetGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->GetCountProperties(), 9);
    EXPECT_EQ(groups[1]->GetCountProperties(), 7);
    // The order of the commands fixes the order of the expected requests. Enable and disable go to
    // class 18, the cam, as services 128 and 129; load and unload go to class 27, the cam table,
    // as 146 and 147.
    for (unsigned command : {TzCamNodeMgrGalt::kEnableCam, TzCamNodeMgrGalt::kDisableCam,
                             TzCamNodeMgrGalt::kLoadTable, TzCamNodeMgrGalt::kUnloadTable})
        CamNode()->DoCommand(command);
    EXPECT_EQ(services, (Services{{18, 128}, {18, 129}, {27, 146}, {27, 147}}));
}

TEST_F(CamFolder, ImportedCamFilesMustBeBelow400KbAndDecode)
{
    // The two sizes sit on either side of the limit: 400000 bytes are still taken, 400001 are
    // refused with a box and leave no file on the drive.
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
        // The valid cam is padded with zeros to the wanted size, so only the size differs between
        // the cases. The decoder has to accept the surplus bytes after the cam, and the size check
        // after the loop shows that they are stored too, not trimmed.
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
    // Changing this one byte is enough for the decoder to report another version. The rest is
    // still the default cam, so nothing else can be the reason for the refusal.
    other[4] = 2;
    PcFile("other.cam", std::string(other.begin(), other.end()));
    CamNode()->OnImportCam();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Unrecognized cam file version. Unable to open."});
    // One child remains out of three imports, so neither the oversized file nor the one of another
    // version left a node behind.
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), Strings{"full.cam"});
}

TEST_F(CamFolder, ANameThatIsNotAShortCamNameIsOfferedForCorrection)
{
    Connect();
    // Both names are refused and offered again with ".cam" added. "PROFILE.CAM" becomes
    // "PROFILE.CAM.cam": the upper-case extension does not count as the required one.
    for (const char* file : {"PROFILE1.TXT", "PROFILE.CAM"}) {
        std::vector<std::string> offered;
        workspace.boxes.Clear();
        // The callback refers to a vector that lives for one round only. Each round, and the code
        // after the loop, installs a new callback before the next import, so the old one is never
        // run after its vector is gone.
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
        // The user's correction is simulated by writing into the dialog before accepting it. "P1"
        // comes back as "P1.cam", and since it is the only child in the end, the two rejected
        // dialogs above added nothing.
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
    // Three points make this cam differ from the default one, which has two. The point count can
    // therefore tell at the end whether the node shows the replaced file.
    ASSERT_TRUE(edited.ImportCsv("0,0\n300,40\n600,0", message));
    TzCamProfile::Bytes bytes;
    ASSERT_TRUE(edited.EncodeContents(bytes));
    // No comes first, while the drive still holds the default cam, and must leave it there; Yes
    // then replaces it. In the other order, the No round could not be told from one that did
    // nothing.
    for (int answer : {kNo, kYes}) {
        workspace.boxes.Answer(answer);
        PcFile("Table.cam", std::string(bytes.begin(), bytes.end()));
        CamNode()->OnImportCam();
        EXPECT_EQ(drive.files[CamPath("Table.cam")], answer == kYes ? bytes : DefaultCam()) << answer;
    }
    EXPECT_EQ(workspace.boxes.Texts(), (Strings{"Overwrite existing file?", "Overwrite existing file?"}));
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), Strings{"Table.cam"});
    // The existing node is kept and its cam now has the imported three points, so the replacement
    // reaches the object in the tree as well as the drive's file.
    EXPECT_EQ(FileNode(0)->GetCamFile()->GetCount(), 3);
}

TEST_F(CamFolder, ACsvFileBecomesANewTableOrSaysWhyNot)
{
    Connect();
    // The new table is named like an inserted one, not after the CSV file. The last input, 200,
    // becomes the length; the position scale is 100 although the highest position is 50.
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
    // The drive's objects are keyed by class and instance, then by attribute. Attribute 128 of the
    // cam says whether camming is enabled, and attribute 130 of the cam table holds the path of
    // the file to load. An old path is put there so that an unwanted write would show.
    drive.objects[{18, cam}][128] = std::int32_t(1);
    drive.objects[{27, table}][130] = std::string("/old.cam");
    file->OnLoadInMemory();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Cam must be disabled before a cam file can be loaded"});
    EXPECT_TRUE(services.empty());
    EXPECT_EQ(std::get<std::string>(drive.objects[{27, table}][130]), "/old.cam");

    workspace.boxes.Clear();
    // The same command with camming disabled now writes the new path, with a slash in front of the
    // folder's path, and asks the cam table for its load service, 146.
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
    // These two calls go straight to the cam object, past the checks of the editor's table, and
    // leave a second segment for which no curve can be calculated. Encoding must then fail.
    cam->InsertPoint(500, 10);
    cam->SetPoint(1, 1000, 10);
    ASSERT_TRUE(cam->IsModified());
    // Camming is marked as disabled, so the load gets past that check and the only thing left to
    // stop it is the failed encoding.
    drive.objects[{18, Cam().GetInstance()}][128] = std::int32_t(0);
    const TzCamProfile::Bytes before = cam->GetContents();
    FileNode(0)->OnLoadInMemory();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Failed to calculate segment 2 curve!"});
    EXPECT_EQ(drive.files[CamPath("Table.cam")], DefaultCam());
    // A failed encoding must not leave half-written contents: the bytes stay as they were, the
    // edit stays marked as unsaved, and the drive sees neither a write nor a service request.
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
    // The answer has to be queued before the command, because the box is answered while the
    // command runs.
    workspace.boxes.Answer(kYes);
    node->OnCopy();
    TzCamProfile stored;
    stored.DecodeContents(drive.files[CamPath("Table.cam")]);
    // Two points of the default cam plus the inserted one. Saving also clears the modified flag,
    // so the next edit raises a question of its own.
    EXPECT_EQ(stored.GetCount(), 3);
    EXPECT_FALSE(cam->IsModified());
    // This edit is declined, so the stored file keeps three points. The clipboard's cam must hold
    // those stored bytes and not the edited ones.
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
    // This chooser stays in place for the second export below, which therefore aims at the file
    // the first one wrote.
    TzFileDialog::SetChooser([path](const TzFileDialog::Request&) { return path; });
    node->OnExport();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Save changes to cam before exporting?"});
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as the
    // declaration of a function.
    const std::string exported((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Bytes(exported), drive.files[CamPath("Table.cam")]);
    // Answering No also resets the cam in memory: it is back to the three stored points and no
    // longer counts as modified.
    EXPECT_EQ(cam->GetCount(), 3);
    EXPECT_FALSE(cam->IsModified());

    // Exported again with the drive lost while the cam is read: the PC file stays as it was.
    workspace.boxes.Clear();
    // The cam has no unsaved edit now, so no question comes first and the only box is the failure
    // message. Comparing the PC file with the earlier export shows that a read broken off half way
    // does not empty or shorten an existing file.
    drive.loseLinkAtRead = true;
    node->OnExport();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"The export did not complete: communications with the drive were "
                                               "lost.\nThe file was not written."});
    std::ifstream again(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), exported);
    // Both the trigger and the broken state it left are undone, since the delete that follows has
    // to reach the drive.
    drive.loseLinkAtRead = false;
    drive.SetBroken(false);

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
    // The whole map is compared, so an extra entry fails the test just as a missing or disabled
    // one does.
    const std::map<std::string, bool> expected = {{"Cut", true},
                                                  {"Copy", true},
                                                  {"Delete", true},
                                                  {"Load In Memory", true},
                                                  {"Export Cam File...", true},
                                                  {"Properties...", true}};
    EXPECT_EQ(states, expected);
    // The label is typed without an extension; the rename adds ".cam" and reaches the drive as a
    // rename of the full path, so the file is not written again under a new name.
    std::string label = "Motion";
    EXPECT_TRUE(FileNode(0)->EditName(label));
    EXPECT_EQ(FileNode(0)->GetCamFile()->GetName()->GetValue(), "Motion.cam");
    EXPECT_EQ(drive.renames.back(), std::make_pair(CamPath("Table.cam"), CamPath("Motion.cam")));
}

TEST_F(CamFolder, AnOwnCamDroppedOnTheFolderIsCopiedUnderANewNameAndNotMoved)
{
    Connect();
    CamNode()->OnInsertTable();
    // The cam is edited, encoded and saved first, so its file differs from the default one. The
    // comparison of the two files below can then tell a true copy from a newly made default table.
    FileNode(0)->GetCamFile()->InsertPoint(500, 40);
    ASSERT_TRUE(FileNode(0)->GetCamFile()->EncodeContents());
    FileNode(0)->GetCamFile()->SaveAll();
    QTreeWidgetItem* table = CamNode()->GetNode()->child(0);
    // All three start with the opposite of the expected result, so the checks hold only if CanDrop
    // sets each of them.
    TzTreeItem* target = nullptr;
    bool copy = false;
    bool ctrlCopy = true;
    CamNode()->CanDrop(table, target, copy, ctrlCopy);
    EXPECT_EQ(target, CamNode()->GetNode());
    EXPECT_TRUE(copy);
    EXPECT_FALSE(ctrlCopy) << "Ctrl moves a cam file";
    CamNode()->DragCopy(table);
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), (Strings{"Table.cam", "Table1.cam"}));
    EXPECT_EQ(drive.files[CamPath("Table1.cam")], drive.files[CamPath("Table.cam")]);
    workspace.boxes.Clear();
    // Moving within the same folder is refused with a message, and the copy made just before stays
    // the only addition.
    CamNode()->DragMove(table);
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Cannot move object. Source and destination are the same."});
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), (Strings{"Table.cam", "Table1.cam"}));
}

// Another drive's cam folder pasted or dropped on the cam folder goes through the shared
// overwrite: it asks first, and Cancel leaves every cam of the folder as it was; OK makes
// the folder's cams those of the other folder.
TEST_F(CamFolder, ACamFolderPastedOrDroppedAsksBeforeItReplacesTheCams)
{
    Connect();
    CamNode()->OnInsertTable();
    const TzCamProfile::Bytes mine = drive.files[CamPath("Table.cam")];
    // The second drive's storage, device and motion object are declared in the same order as in
    // the fixture, so they are destroyed in the reverse order, the motion object first.
    FileStorage otherDrive;
    TestDevice otherDevice{&otherDrive, false};
    TzMotion other;
    other.Init();
    other.Attach(&otherDevice, 1, 0);
    auto* otherNode = workspace.Show<TzCamNodeMgrGalt>(other.GetCam(), "Other Cam");
    // The other folder gets two cams against one here, so Table1.cam on this drive is the sign
    // that a replacement took place.
    otherNode->OnInsertTable();
    otherNode->OnInsertTable();
    ASSERT_EQ(LegacyWorkspace::Children(*otherNode), (Strings{"Table.cam", "Table1.cam"}));
    // Copy puts the other folder on the clipboard for the pastes below; the drop does not need it,
    // since it is handed the other folder's node.
    ASSERT_TRUE(otherNode->Copy());

    const std::string question = "Are you sure you want to replace the " + Cam().GetName()->GetValue() + "?";
    workspace.boxes.Clear();
    // One answer is queued for each question. Paste and drop both ask exactly once, and after
    // Cancel the files, their bytes and the tree are as before.
    workspace.boxes.Answer(platform::MsgAnswer::kCancel);
    CamNode()->OnPaste();
    workspace.boxes.Answer(platform::MsgAnswer::kCancel);
    CamNode()->DragCopy(otherNode->GetNode());
    EXPECT_EQ(workspace.boxes.Texts(), (Strings{question, question}));
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), Strings{"Table.cam"});
    EXPECT_EQ(drive.files[CamPath("Table.cam")], mine);
    EXPECT_EQ(drive.files.count(CamPath("Table1.cam")), 0u);

    // Too little room on the drive: said, and nothing changes.
    drive.freeSpace = 0;
    workspace.boxes.Clear();
    CamNode()->OnPaste();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Action failed - Not enough space."});
    EXPECT_EQ(LegacyWorkspace::Children(*CamNode()), Strings{"Table.cam"});
    drive.freeSpace = 10000000;

    workspace.boxes.Clear();
    workspace.boxes.Answer(platform::MsgAnswer::kOk);
    CamNode()->OnPaste();
    EXPECT_EQ(workspace.boxes.Texts(), Strings{question});
    EXPECT_EQ(drive.files.count(CamPath("Table1.cam")), 1u);
    other.Detach();
}

TEST_F(CamFolder, AResetKeepsTheDrivesCams)
{
    Connect();
    CamNode()->OnInsertTable();
    CamNode()->OnInsertTable();
    // The unsaved edit makes sure that a reset of an edited folder is covered too. Nodes and cam
    // objects go, while both files stay on the drive.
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
    // A line feed among the bytes would break up a text format that wrote them raw. In the export
    // it has to appear as " a", in hex without a leading zero.
    stored[20] = 0x0A;
    // The drive's file is changed behind the cam's back and the cam then gets an unsaved edit. The
    // export must follow the drive's bytes, so it can come neither from the cam's older contents
    // nor from the edit.
    drive.files[CamPath("Table.cam")] = stored;
    cam->InsertPoint(500, 7);
    std::ostringstream out;
    cam->Export(out);
    const std::string text = out.str();
    const std::size_t begin = text.find("BeginCam:\n");
    ASSERT_NE(begin, std::string::npos);
    // "BeginCam:\n" has ten characters, so the data starts at begin + 10. Each byte is written as
    // a space and its hex digits, and the eight characters cover the first four bytes, 1 0 0 0.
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
    // Everything up to the block is kept and only the end mark is added, so the missing block
    // itself is what makes the import fail.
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
    // Records the kind of each cam update it is told about. Messages of other types give no hint
    // and are passed over.
    struct Watch : platform::Observer {
        std::vector<int>* kinds;
        void OnUpdate(platform::Subject*, platform::Message* message) override
        {
            if (const TzCamUpdate* hint = TzCamUpdate::Of(message))
                kinds->push_back(hint->kind);
        }
    } watch;
    watch.kinds = &kinds;
    // The watcher is a local object, so it has to be removed from the cam before the test ends;
    // the cam outlives it and would otherwise still hold a pointer to it.
    cam->AddObserver(&watch);
    cam->InsertPoint(500, 300);
    EXPECT_EQ(kinds, (std::vector<int>{0, 6}));
    // The inserted point is gone: the count is back to the two points on the drive and nothing
    // counts as unsaved.
    cam->Refresh();
    EXPECT_EQ(cam->GetCount(), 2);
    EXPECT_FALSE(cam->IsModified());

    // Saving after the encode writes the edit and clears the flag.
    cam->SetLength(2000);
    // Encoding comes before saving because SaveAll writes the encoded contents; the new length
    // would not reach the drive without it.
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
    // The length of 2000 was set before the failed refresh, so a cam that had been emptied or half
    // decoded would show here.
    EXPECT_EQ(cam->GetLength(), 2000);
}

// ---- the cam editor ---------------------------------------------------------------------------

struct CamEditor : CamFolder {
    // A connected drive with one cam from the CSV text, its editor open.
    TzCamView* Open(const std::string& csv)
    {
        // Brings up the editor the way a user does. The node is made the current item first
        // because the routed command acts on it, and the events are then processed so that the
        // window is shown and laid out before a test measures or clicks. The folder must be empty
        // beforehand, since the new cam is taken to be child 0.
        Connect();
        PcFile("profile.csv", csv);
        CamNode()->OnImportCsv();
        workspace.main.show();
        node = FileNode(0);
        workspace.tree.setCurrentItem(node->GetNode());
        EXPECT_TRUE(workspace.tree.RouteCommand(TzCamFileNodeMgr::kProperties));
        QApplication::processEvents();
        return node->GetView();
    }
    // Hides the fixture's Cam(), which returns the folder. In editor tests Cam() is the open cam
    // file, and the folder is reached through motion.GetCam(). It needs node to be set, by Open()
    // or by the test itself.
    TzCamFile* Cam() { return node->GetCamFile(); }
    // Inputs and positions of the cam's points as whole lists, so that one comparison also catches
    // a change to a point that should not have moved.
    std::vector<double> Inputs() { return Cam()->GetPosData()[TzCamProfile::PointInputs]; }
    std::vector<double> Positions() { return Cam()->GetPosData()[TzCamProfile::PointValues]; }

    TzCamFileNodeMgr* node = nullptr;
};

TEST_F(CamEditor, PropertiesOpensOneEditorOverTheCamAsTheDriveHasIt)
{
    TzCamView* view = Open("0,0\n100,10\n200,20\n300,0");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(node->IsWindowOpen());
    EXPECT_EQ(node->GetFrame()->windowTitle().toStdString(), "Table.cam");
    EXPECT_EQ(node->GetFrame()->GetHelpTopic(), 1121u);
    EXPECT_EQ(view->Table()->rowCount(), 4);
    EXPECT_EQ(view->Props()->LengthEdit()->text().toStdString(), "300");
    EXPECT_EQ(view->PositionPlot()->Points()->count(), 4);
    EXPECT_EQ(view->PositionPlot()->VerticalAxis()->max(), 100.0);
    EXPECT_EQ(view->VelocityPlot()->VerticalAxis()->max(), 4.0);
    EXPECT_EQ(view->AccelPlot()->VerticalAxis()->max(), 0.1);
    EXPECT_EQ(view->PositionPlot()->Samples()->count(), 501);
    // Opening the cam a second time must bring back the same editor, so the number of windows
    // stays at one.
    node->DefaultAction();
    EXPECT_EQ(workspace.area->subWindowList().size(), 1);
    // A new name shows in the title.
    Cam()->GetName()->SetValue("Lift.cam", TzValueOrigin::Given);
    EXPECT_EQ(node->GetFrame()->windowTitle().toStdString(), "Lift.cam");
    EXPECT_EQ(view->Props()->NameEdit()->text().toStdString(), "Lift.cam");
}

TEST_F(CamEditor, DraggedPointsStayBetweenTheirNeighbours)
{
    TzCamView* view = Open("0,0\n100,10\n200,20\n300,0");
    TzCamPlotView* plot = view->PositionPlot();
    // The first point is fixed and ignores the drag. Point 2, pulled to 350, stops at 299, one
    // below its neighbour at 300, and 5.4 rounds to 5. Point 1, pulled to -20, stops at 1, one
    // above 0, and 12.5 rounds up to 13. The last point keeps its input of 300 but takes a
    // negative position.
    EXPECT_EQ(plot->DragTo(0, QPointF(50, 40)), "(0, 0)");
    EXPECT_EQ(plot->DragTo(2, QPointF(350, 5.4)), "(299, 5)");
    EXPECT_EQ(plot->DragTo(1, QPointF(-20, 12.5)), "(1, 13)");
    EXPECT_EQ(plot->DragTo(3, QPointF(120, -7)), "(300, -7)");
    EXPECT_EQ(Inputs(), (std::vector<double>{0, 1, 299, 300}));
    EXPECT_EQ(Positions(), (std::vector<double>{0, 13, 5, -7}));
    // The table shows the moved points.
    EXPECT_EQ(view->Table()->item(2, 0)->text().toStdString(), "299");

    // A velocity drag keeps its value unrounded.
    EXPECT_EQ(view->VelocityPlot()->DragTo(1, QPointF(0, 1.237)), "(1, 1.24)");
    // Only the label is rounded, to 1.24; the cam and the table keep 1.237. The horizontal
    // coordinate plays no part in a velocity drag, so the input stays at 1.
    EXPECT_DOUBLE_EQ(Cam()->GetVelocity(1), 1.237);
    EXPECT_EQ(view->Table()->item(1, 2)->text().toStdString(), "1.237");
}

TEST_F(CamEditor, TheMouseDragsAMarkerAndTheReleaseRecomputesTheCurves)
{
    TzCamView* view = Open("0,0\n100,10\n200,20\n300,0");
    TzCamPlotView* plot = view->PositionPlot();
    // The plot gets a definite size and the events are processed before any value is turned into
    // pixels, because the mapping depends on the finished layout.
    plot->resize(600, 300);
    QApplication::processEvents();
    // From a point of the curve to a pixel of the viewport, by way of the chart's scene; the mouse
    // events need the latter.
    auto pixelOf = [&](QPointF value) {
        return plot->mapFromScene(plot->chart()->mapToPosition(value, plot->Points()));
    };
    const QPoint from = pixelOf(QPointF(100, 10));
    EXPECT_EQ(plot->PointAt(from), 1);
    EXPECT_EQ(plot->PointAt(pixelOf(QPointF(150, 60))), -1);
    const double before = Cam()->GetPosData()[TzCamProfile::SampleValues][200];
    const QPoint to = pixelOf(QPointF(150, 60));
    QTest::mousePress(plot->viewport(), Qt::LeftButton, {}, from);
    // The move is built by hand so that it carries the left button as held down while naming no
    // button as changed, which is what a real drag looks like.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), plot->viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot->viewport(), &move);
    QTest::mouseRelease(plot->viewport(), Qt::LeftButton, {}, to);
    // The tolerance allows for whole pixels: at 600 pixels for a cycle of 300, one pixel stands
    // for at least half a unit, and the dragged values are rounded as well.
    EXPECT_NEAR(Cam()->GetInput(1), 150, 2);
    EXPECT_NEAR(Cam()->GetPosition(1), 60, 2);
    EXPECT_NE(Cam()->GetPosData()[TzCamProfile::SampleValues][200], before);
    EXPECT_TRUE(Cam()->IsModified());
}

TEST_F(CamEditor, TableEditsAreCheckedRoundedAndApplied)
{
    TzCamView* view = Open("0,0\n100,10\n150,20\n300,0");
    TzCamTableView* table = view->Table();
    workspace.boxes.Clear();
    // The cases run in order on one cam, and accepted values stay for the next ones. 100.4 is
    // refused because it is rounded to 100 before the check and then equals the previous input;
    // 120.4 becomes 120 and is taken. Equal to a neighbour is already too close, as 150, 0 and 300
    // show.
    struct Case {
        int row, column;
        const char* text;
        const char* refusal; // null: accepted
    } const cases[] = {
        {1, 0, "150", "Value must be greater than previous and less than next input"},
        {1, 0, "0", "Value must be greater than previous and less than next input"},
        {1, 0, "", "Value cannot be blank"},
        {1, 1, "ten", "Invalid Entry"},
        {1, 1, "12.6", nullptr},
        {2, 0, "100.4", "Value must be greater than previous and less than next input"},
        {2, 0, "300", "Value must be greater than previous and less than next input"},
        {2, 0, "120.4", nullptr},
        {2, 2, "0.25", nullptr},
    };
    for (const Case& c : cases) {
        workspace.boxes.Clear();
        EXPECT_EQ(table->Enter(c.row, c.column, c.text), c.refusal == nullptr) << c.text;
        EXPECT_EQ(workspace.boxes.Texts(), c.refusal ? Strings{c.refusal} : Strings{}) << c.text;
    }
    EXPECT_EQ(Inputs(), (std::vector<double>{0, 100, 120, 300}));
    EXPECT_EQ(Positions(), (std::vector<double>{0, 13, 20, 0}));
    EXPECT_EQ(Cam()->GetVelocity(2), 0.25);
    EXPECT_EQ(table->item(1, 1)->text().toStdString(), "13");
    EXPECT_EQ(table->item(1, 0)->text().toStdString(), "100");
    // The fixed cells are grey and not editable.
    for (auto [row, column] : {std::pair{0, 0}, {0, 1}, {3, 0}, {3, 3}}) {
        // The first point is fixed in input and position, the last one in its input. The last row
        // has no type to choose, since no segment starts there.
        EXPECT_FALSE(table->item(row, column)->flags() & Qt::ItemIsEditable) << row << column;
        EXPECT_EQ(table->item(row, column)->background().color(), QColor(192, 192, 192));
    }
    EXPECT_TRUE(table->item(1, 0)->flags() & Qt::ItemIsEditable);

    // Types: "Linear" makes a constant-velocity segment; "Poly" after a linear segment
    // starts with that segment's velocity.
    EXPECT_EQ(table->item(1, 3)->text().toStdString(), "Poly");
    ASSERT_TRUE(table->Enter(1, 3, "Linear"));
    EXPECT_EQ(Cam()->GetSegmentType(1), TzCamProfile::Linear);
    // The segment runs from (100, 13) to (120, 20), so its constant velocity is 7 / 20 = 0.35, and
    // the point at its end takes that value in place of the 0.25 entered before.
    EXPECT_DOUBLE_EQ(Cam()->GetVelocity(2), 7.0 / 20.0);
    // Segment 2 goes through Linear first, so that choosing Poly is a real change. With segment 1
    // still linear, the velocity at their common point must come back to that of segment 1.
    ASSERT_TRUE(table->Enter(2, 3, "Linear"));
    ASSERT_TRUE(table->Enter(2, 3, "Poly"));
    EXPECT_EQ(Cam()->GetSegmentType(2), TzCamProfile::Poly);
    EXPECT_DOUBLE_EQ(Cam()->GetVelocity(2), Cam()->GetVelocity(1));
    EXPECT_EQ(table->item(2, 3)->text().toStdString(), "Poly");
    EXPECT_FALSE(table->item(3, 3)->flags() & Qt::ItemIsEditable);
}

TEST_F(CamEditor, PastedTextFillsTheCellsFromTheCurrentOneUntilOneIsRefused)
{
    TzCamView* view = Open("0,0\n100,10\n150,20\n300,0");
    TzCamTableView* table = view->Table();
    workspace.boxes.Clear();
    // Tabs separate columns, and a row may end in either kind of line break. Starting at row 1,
    // position column, the text fills position and velocity of rows 1 and 2; the final line break
    // does not begin another row.
    table->PasteText(1, 1, "40\t0.5\r\n60\t0.75\n");
    EXPECT_EQ(Positions(), (std::vector<double>{0, 40, 60, 0}));
    EXPECT_EQ(Cam()->GetVelocity(1), 0.5);
    EXPECT_EQ(Cam()->GetVelocity(2), 0.75);
    EXPECT_TRUE(workspace.boxes.Texts().empty());
    // Fixed cells are passed over; a refused cell ends the paste.
    table->PasteText(0, 0, "5\t7\n400\n250");
    // 5 and 7 fall on the fixed cells of the first row and are skipped without a message. 400 is
    // refused for row 1, whose next input is 150. 250 would be valid for row 2, between 100 and
    // 300, but is never tried, so that input stays at 150.
    EXPECT_EQ(workspace.boxes.Texts(), Strings{"Value must be greater than previous and less than next input"});
    EXPECT_EQ(Inputs(), (std::vector<double>{0, 100, 150, 300}));
    EXPECT_EQ(Positions(), (std::vector<double>{0, 40, 60, 0}));
}

TEST_F(CamEditor, LinearModeHidesVelocityAndTypeAndNarrowsTheLeftColumn)
{
    TzCamView* view = Open("0,0\n100,10\n200,0");
    EXPECT_EQ(view->Columns()->sizes().front(), 225);
    view->Props()->LinearButton()->click();
    EXPECT_TRUE(Cam()->IsLinear());
    EXPECT_TRUE(view->Table()->isColumnHidden(TzCamTableView::VelocityColumn));
    EXPECT_TRUE(view->Table()->isColumnHidden(TzCamTableView::TypeColumn));
    // The left column follows the table: it narrows when the two columns are hidden and returns to
    // 225 when they are shown again.
    EXPECT_EQ(view->Columns()->sizes().front(), 220);
    // In linear mode the sampled curve gives way to the straight line through the points, and the
    // velocity plot loses its markers, since velocities can no longer be set.
    EXPECT_FALSE(view->PositionPlot()->Samples()->isVisible());
    EXPECT_TRUE(view->PositionPlot()->PointLine()->isVisible());
    EXPECT_FALSE(view->VelocityPlot()->Points()->isVisible());
    view->Props()->PolynomialButton()->click();
    EXPECT_FALSE(view->Table()->isColumnHidden(TzCamTableView::TypeColumn));
    EXPECT_EQ(view->Table()->columnWidth(TzCamTableView::TypeColumn), TzCamTableView::kTypeWidth);
    EXPECT_EQ(view->Columns()->sizes().front(), 225);
}

TEST_F(CamEditor, ThePointMenuOpensOnlyInsideTheCycle)
{
    TzCamView* view = Open("0,0\n100,10\n200,0");
    TzCamPlotView* plot = view->PositionPlot();
    // The master position is rounded before it is checked, so 0.4 counts as 0 and 199.6 as 200.
    // Both ends of the cycle are outside, and no menu is built there.
    for (double master : {0.0, 0.4, 200.0, 199.6, -3.0})
        EXPECT_EQ(plot->BuildMenu(QPointF(master, 0), -1), nullptr) << master;
    // The caller owns the menu, hence the unique_ptr. The last argument is the point under the
    // mouse, and -1 means none, which is why "Delete Point" is disabled here and enabled for point
    // 1 below.
    std::unique_ptr<QMenu> menu(plot->BuildMenu(QPointF(150, 0), -1));
    ASSERT_NE(menu, nullptr);
    std::map<std::string, bool> entries;
    for (QAction* action : menu->actions())
        entries[action->text().toStdString()] = action->isEnabled();
    EXPECT_EQ(entries, (std::map<std::string, bool>{{"Add Point", true},
                                                    {"Delete Point", false},
                                                    {"Dwell Segment", true},
                                                    {"Constant Velocity Segment", true}}));
    std::unique_ptr<QMenu> onPoint(plot->BuildMenu(QPointF(100, 10), 1));
    EXPECT_TRUE(onPoint->actions()[1]->isEnabled());
    // The new point is rounded to (150, 31). Deleting point 1 then leaves the inputs 0, 150 and
    // 200, and a dwell at 170 falls in the segment from 150 to 200, so the end point rises to 31
    // as well.
    plot->RunMenuCommand(TzCamPlotView::kAddPoint, QPointF(150.4, 30.6), -1);
    EXPECT_EQ(Inputs(), (std::vector<double>{0, 100, 150, 200}));
    EXPECT_EQ(view->Table()->rowCount(), 4);
    plot->RunMenuCommand(TzCamPlotView::kDeletePoint, QPointF(100, 10), 1);
    EXPECT_EQ(Inputs(), (std::vector<double>{0, 150, 200}));
    plot->RunMenuCommand(TzCamPlotView::kDwell, QPointF(170, 0), -1);
    EXPECT_EQ(Positions(), (std::vector<double>{0, 31, 31}));
    Cam()->SetLinear(true);
    std::unique_ptr<QMenu> linear(plot->BuildMenu(QPointF(150, 0), -1));
    // Entry 3 is "Constant Velocity Segment". In linear mode each segment already has a constant
    // velocity, so it is disabled.
    EXPECT_FALSE(linear->actions()[3]->isEnabled());
    // The other plots have no menu.
    EXPECT_EQ(view->VelocityPlot()->BuildMenu(QPointF(150, 0), -1), nullptr);
}

TEST_F(CamEditor, ThePropertiesPaneChecksLengthAndScale)
{
    TzCamView* view = Open("0,0\n100,10\n200,0");
    TzCamPropsView* props = view->Props();
    // The refused entries come first and must leave the cam alone; the two accepted ones at the
    // end give the values checked below. 2147483648 is one above the largest 32-bit integer.
    struct Case {
        QLineEdit* edit;
        const char* text;
        const char* refusal;
    } const cases[] = {
        {props->LengthEdit(), "0", "Please enter an integer between 1 and 2147483647."},
        {props->LengthEdit(), "2147483648", "Please enter an integer between 1 and 2147483647."},
        {props->LengthEdit(), "12.5", "Please enter an integer between 1 and 2147483647."},
        {props->ScaleEdit(), "0.5", "Please enter a number between 1 and 1.7e+308."},
        {props->ScaleEdit(), "abc", "Please enter a number between 1 and 1.7e+308."},
        {props->LengthEdit(), "400", nullptr},
        {props->ScaleEdit(), "200", nullptr},
    };
    for (const Case& c : cases) {
        workspace.boxes.Clear();
        // Setting the text from code does not count as the end of an edit in Qt, so the matching
        // handler is called directly.
        c.edit->setText(c.text);
        if (c.edit == props->LengthEdit())
            props->LengthEdited();
        else
            props->ScaleEdited();
        EXPECT_EQ(workspace.boxes.Texts(), c.refusal ? Strings{c.refusal} : Strings{}) << c.text;
    }
    EXPECT_EQ(Cam()->GetLength(), 400);
    EXPECT_EQ(Cam()->GetPositionScale(), 200.0);
    // Both settings stretch the points along with the range: the length goes from 200 to 400 and
    // the input 100 to 200, the scale from 100 to 200 and the position 10 to 20.
    EXPECT_EQ(Inputs(), (std::vector<double>{0, 200, 400}));
    EXPECT_EQ(Positions(), (std::vector<double>{0, 20, 0}));
    EXPECT_EQ(view->PositionPlot()->VerticalAxis()->max(), 200.0);

    // Save writes the encoded cam.
    props->SaveButton()->click();
    EXPECT_FALSE(Cam()->IsModified());
    TzCamProfile stored;
    stored.DecodeContents(drive.files[CamPath("Table.cam")]);
    EXPECT_EQ(stored.GetLength(), 400);
}

TEST_F(CamEditor, ClosingAnEditedCamAsksAndNoReloadsTheDrivesFile)
{
    for (int answer : {kNo, kYes}) {
        TzCamView* view = Open("0,0\n100,10\n200,0");
        view->PositionPlot()->DragTo(1, QPointF(120, 50));
        const TzCamProfile::Bytes before = drive.files[CamPath("Table.cam")];
        workspace.boxes.Clear();
        workspace.boxes.Answer(answer);
        node->GetFrame()->close();
        // Objects marked with deleteLater() go only when such events are handled, so they are sent
        // here, before the test asks whether the window is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(node->IsWindowOpen());
        EXPECT_EQ(workspace.boxes.Texts(), Strings{"Do you want to save your changes to cam table: Table.cam?"});
        // Not modified after either answer: Yes has written the edit, No has read the drive's file
        // back, so cam and file agree on 120 or on 100.
        EXPECT_FALSE(Cam()->IsModified());
        TzCamProfile stored;
        stored.DecodeContents(drive.files[CamPath("Table.cam")]);
        EXPECT_EQ(stored.GetInput(1), answer == kYes ? 120 : 100) << answer;
        EXPECT_EQ(Cam()->GetInput(1), answer == kYes ? 120 : 100) << answer;
        if (answer == kNo) {
            EXPECT_EQ(drive.files[CamPath("Table.cam")], before);
        }
        // The next round imports into a fresh folder.
        LegacyWorkspace::Drop(camNode);
        camNode = nullptr;
        // The loop runs over a copy of the list, because dropping a child changes the folder's own
        // list.
        for (TzObject* child : std::vector<TzObject*>(motion.GetCam()->GetChildren()))
            programs::DropObject(child);
        // Without this the next import would find Table.cam taken, and the file name expected in
        // the box and on the drive would no longer match.
        drive.files.clear();
    }
}

TEST_F(CamEditor, ACamFromStoredCoefficientsIsOnlyShown)
{
    Connect();
    CamNode()->OnInsertTable();
    node = FileNode(0);
    // Trailer-less bytes: one order-1 segment.
    TzCamProfile::Bytes bytes;
    // Each word is written as four bytes, lowest byte first. The slope after them gets the same
    // order, its bits copied into an integer because a float cannot be shifted.
    for (std::int32_t word : {1, 1, 1, 1, 1000, 500, 0, 0})
        for (int k = 0; k < 4; ++k)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(word) >> (8 * k)));
    const float slope = 0.5f;
    std::uint32_t raw;
    std::memcpy(&raw, &slope, 4);
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * k)));
    // The file is swapped after the node was made, so the editor can only show these coefficients
    // if opening it reads the cam from the drive again.
    drive.files[CamPath("Table.cam")] = bytes;
    workspace.tree.setCurrentItem(node->GetNode());
    node->DefaultAction();
    TzCamView* view = node->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Cam()->IsStoredCoefficients());
    // Saving and changing the length are blocked, while the name stays editable because a rename
    // does not touch the contents.
    EXPECT_FALSE(view->Props()->SaveButton()->isEnabled());
    EXPECT_FALSE(view->Props()->LengthEdit()->isEnabled());
    EXPECT_TRUE(view->Props()->NameEdit()->isEnabled());
    EXPECT_FALSE(view->Table()->item(1, 1)->flags() & Qt::ItemIsEditable);
    // An empty label means that the drag was refused, and the missing menu closes the other way of
    // changing points from the plot.
    EXPECT_EQ(view->PositionPlot()->DragTo(1, QPointF(900, 3)), "");
    EXPECT_EQ(view->PositionPlot()->BuildMenu(QPointF(500, 0), -1), nullptr);
    // Sample 250 of 501 is the middle one, at input 500 of 1000. With the stored slope of 0.5 the
    // position there is 0.5 * 500 = 250, so the curve comes from the coefficients in the file.
    EXPECT_NEAR(view->PositionPlot()->Samples()->at(250).y(), 250.0, 1e-6);
}

}  // namespace
}  // namespace cam_nodes_test
