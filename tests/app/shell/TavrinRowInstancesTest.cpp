// Rows stored at any instance, opened by the program as a user opens a file (File > Open), in
// the default and the Tarsk edition: a Galt drive "G1" (with a global variable "V1"), a VexaA
// drive "A1", a VexaN drive "N1" and a project "P1", saved; in the file, rows of a class their
// holders do not hold (a scope channel with a stored name) at instances 0, 30000, 65536, 65537,
// 65538, 2^31-1, -5 and -40000 under the root, each drive and project and each of their pages
// (the PDO, tuningless and service pages among them), and rows of the classes holders hold
// past 16 bits of instance (a file at 65537 and 65538, a program at 65539, a global variable at
// 65538, a VexaA drive at 65539 under the root). Each open shows one box, its message, naming
// every row by its stored name and instance; it drops nothing and blames no sound row (the tree
// shows what the file without the rows shows); copies of the project say nothing of the
// installation's files; two saves and a reopen keep every row of every table. A Cut of a drive
// holding such rows, pasted back, and a Paste that replaces one, say how many rows went with the
// drive, and leave nothing in the file that no link reaches.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/programs/TzVariablesList.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/Database.h"
#include "tests/app/shell/PlantFile.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/GaltVariable.h"

#include <QTreeWidgetItem>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tavrin_row_instances_test {
namespace {

namespace fs = std::filesystem;

constexpr int kRootClass = -181;
constexpr int kGaltDrive = 16;
constexpr int kVexaADrive = -600;
constexpr int kVexaNDrive = -559;
constexpr int kProject = -199;
constexpr int kGaltFiles = -194;
constexpr int kGaltPrograms = -193;
constexpr int kGaltVariables = -195;
constexpr int kScopeChannel = 26;  // held by the Galt drive's oscilloscope alone
constexpr int kGaltScope = 4;
constexpr int kVexaAFullyClosed = -499;
constexpr int kFile = -159;
constexpr int kProgram = 8;
constexpr int kVariable = 24;
constexpr int kNameAttribute = 2;

// A row the test links: its holder (an object number, else the first object of the class),
// its class and instance, and the name stored.
struct Row {
    int holder;
    int classId;
    std::int64_t instance;
    std::string name;
    int holderObject = 0;
};

// The first object of the class.
int ObjectOf(platform::Database& db, int classId)
{
    auto st = db.Prepare("SELECT Object FROM Objects WHERE Class = ? ORDER BY Object");
    st.Bind(1, classId);
    return st.Step() ? static_cast<int>(st.Int64(0)) : 0;
}

// The objects the object links.
std::vector<int> LinkedBy(platform::Database& db, int object)
{
    auto st = db.Prepare("SELECT Value FROM Integers WHERE Object = ? AND Attribute = -1 ORDER BY rowid");
    st.Bind(1, object);
    std::vector<int> linked;
    while (st.Step())
        linked.push_back(static_cast<int>(st.Int64(0)));
    return linked;
}

// The rows of the file: a scope channel at each instance under each holder (the root, each
// drive and project and everything they hold but the Galt drive's oscilloscope and the
// objects below the pages: each page's rows stand where the walk of its owner reads them),
// and the holders' own classes past 16 bits.
std::vector<Row> RowsToLink(const std::string& path, bool tarsk)
{
    platform::Database db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
    const int root = ObjectOf(db, kRootClass);
    std::vector<int> holders{root};
    for (int top : LinkedBy(db, root)) {
        holders.push_back(top);
        // The Tarsk edition keeps the VexaA drive's fully closed page whole, unread (the VexaT
        // line has no such page): the file keeps what it holds as it is.
        for (int page : LinkedBy(db, top))
            if (page != ObjectOf(db, kGaltScope) && !(tarsk && page == ObjectOf(db, kVexaAFullyClosed)))
                holders.push_back(page);
    }
    const std::int64_t instances[] = {0, 30000, 65536, 65537, 65538, std::numeric_limits<int>::max(), -5, -40000};
    std::vector<Row> rows;
    for (int holder : holders)
        for (std::int64_t instance : instances)
            rows.push_back({0, kScopeChannel, instance, "Odd " + std::to_string(instance), holder});
    rows.push_back({kGaltFiles, kFile, 65537, "Past 65537"});  // instance 1's in 16 bits
    rows.push_back({kGaltFiles, kFile, 65538, "Past 65538"});
    rows.push_back({kGaltPrograms, kProgram, 65539, "Past 65539"});
    rows.push_back({kGaltVariables, kVariable, 65538, "Past 65538"});
    rows.push_back({kRootClass, kVexaADrive, 65539, "Past 65539"});
    return rows;
}

// Links the rows into the file.
void Link(const std::string& path, const std::vector<Row>& rows)
{
    platform::Database db = platform::Database::Open(path);
    for (const Row& row : rows) {
        // The Tarsk edition saves a VexaA drive as a VexaT one.
        const int holder = row.holderObject    ? row.holderObject
                           : ObjectOf(db, row.holder) ? ObjectOf(db, row.holder)
                                                      : ObjectOf(db, row.holder - 100);
        ASSERT_NE(holder, 0) << row.holder;
        db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)").Bind(1, row.classId).Bind(2, row.instance).Execute();
        const int added = static_cast<int>(db.LastInsertId());
        db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, -1, ?)").Bind(1, holder).Bind(2, added).Execute();
        db.Prepare("INSERT INTO Strings (Object, Attribute, Value) VALUES (?, ?, ?)")
            .Bind(1, added)
            .Bind(2, kNameAttribute)
            .Bind(3, row.name)
            .Execute();
    }
}

// The objects of the file that no link from the root reaches.
int Unreached(const std::string& path)
{
    platform::Database db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
    std::set<int> reached;
    std::vector<int> walk;
    auto roots = db.Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance = 1");
    roots.Bind(1, kRootClass);
    while (roots.Step())
        walk.push_back(static_cast<int>(roots.Int64(0)));
    reached.insert(walk.begin(), walk.end());
    while (!walk.empty()) {
        const int object = walk.back();
        walk.pop_back();
        auto links = db.Prepare("SELECT Value FROM Integers WHERE Object = ? AND Attribute = -1");
        links.Bind(1, object);
        while (links.Step())
            if (reached.insert(static_cast<int>(links.Int64(0))).second)
                walk.push_back(static_cast<int>(links.Int64(0)));
    }
    auto all = db.Prepare("SELECT COUNT(*) FROM Objects");
    EXPECT_TRUE(all.Step());
    return static_cast<int>(all.Int64(0)) - static_cast<int>(reached.size());
}

// Every item text of the branch, one a line, indented by depth.
std::string TreeText(const QTreeWidgetItem* item, int depth = 0)
{
    std::string text;
    for (int k = 0; item && k < item->childCount(); ++k)
        text += std::string(static_cast<std::size_t>(depth), ' ') + item->child(k)->text(0).toStdString() + "\n" +
                TreeText(item->child(k), depth + 1);
    return text;
}

QTreeWidgetItem* ItemOf(QTreeWidgetItem* item, const QString& text)
{
    for (int k = 0; item && k < item->childCount(); ++k)
        if (item->child(k)->text(0) == text)
            return item->child(k);
    return nullptr;
}

class RowInstances : public tztest::TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        std::vector<unsigned> inserts{TzOffLineDBNodeMgr::kInsertGalt};
        for (unsigned command : tztest::InsertDriveCommands())
            if (const int drive = TzOffLineDBNodeMgr::DriveClassOfCommand(command);
                drive == kVexaADrive || drive == kVexaNDrive)
                inserts.push_back(command);
        ASSERT_EQ(inserts.size(), 3u);
        inserts.push_back(TzOffLineDBNodeMgr::kInsertProject);
        ASSERT_NO_FATAL_FAILURE(tztest::SavePlant(inserts, m_plant, m_choose, [](TzObject& drive) {
            if (drive.GetClass() == kGaltDrive) {
                auto* list = dynamic_cast<TzVariablesList*>(drive.GetChild(TzVariablesList::kClassId));
                ASSERT_NE(list, nullptr);
                drive.GetName()->SetValue("G1", TzValueOrigin::Given);
                tztest::AddVariable(*list, "V1", TzVarValue::kLong, 1)->SaveAll();
            } else if (drive.GetClass() == kProject) {
                drive.GetName()->SetValue("P1", TzValueOrigin::Given);
            } else {
                drive.GetName()->SetValue(drive.GetClass() == kVexaADrive ? "A1" : "N1", TzValueOrigin::Given);
            }
        }));
        m_messages.Clear();
    }

    void Start(bool tarsk)
    {
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance(tarsk ? std::vector<std::string>{"Tavrin", "-TARSK"}
                                              : std::vector<std::string>{"Tavrin"}));
        ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        m_messages.Clear();
    }

    // File > Open of the file, through its dialog.
    void Open(const std::string& path)
    {
        m_messages.Clear();
        m_choose = path;
        ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileOpen));
        ASSERT_TRUE(m_app->IsDatabaseOpen()) << ::testing::PrintToString(m_messages.Texts());
    }

    // A copy of the plant (of `base`, else the plant), in a folder of its own, with the rows
    // linked.
    std::string Damaged(const std::string& name, const std::vector<Row>& rows, const std::string& base = {})
    {
        const fs::path folder = m_install.File(name);
        fs::create_directories(folder);
        const std::string path = (folder / "plant.tdb").string();
        fs::copy_file(base.empty() ? m_plant : base, path, fs::copy_options::overwrite_existing);
        Link(path, rows);
        return path;
    }

    // The open's one message names every row as stored (its class, instance and name), drops
    // none and blames no sound row: the tree shows what the plant's shows.
    void ExpectNamed(const std::vector<Row>& rows, const std::string& clean)
    {
        ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        const std::string said = m_messages.Texts().front();
        DBStorage& db = *m_app->GetDBStorage();
        EXPECT_EQ(db.GetLeftOutRows(), 0) << said;
        EXPECT_EQ(db.GetKeptOutRows(), static_cast<int>(rows.size())) << said;
        EXPECT_EQ(said.find("Data may have been lost"), std::string::npos) << said;
        std::multiset<std::tuple<int, std::int64_t, std::string>> expected;
        std::multiset<std::tuple<int, std::int64_t, std::string>> named;
        for (const Row& row : rows)
            expected.insert({row.classId, row.instance, row.classId == kScopeChannel ? row.name : ""});
        for (const auto* list : {&db.GetOffInstanceRows(), &db.GetUnheldRows()})
            for (const auto& [holder, object] : *list) {
                named.insert({object.classId, object.instance, object.classId == kScopeChannel ? object.name : ""});
                // Past 16 bits or below 1, with its instance in the message.
                if (!DBStorage::HoldsInstance(object.instance)) {
                    EXPECT_NE(said.find("(class " + std::to_string(object.classId) + ") at instance " +
                                        std::to_string(object.instance)),
                              std::string::npos)
                        << object.instance << ": " << said;
                }
                if (object.classId == kScopeChannel) {
                    EXPECT_NE(said.find("\"" + object.name + "\" (class 26)"), std::string::npos) << said;
                }
            }
        EXPECT_EQ(named, expected) << said;
        EXPECT_EQ(TreeText(m_app->GetOffLineItem()), clean) << "a sound row blamed or dropped";
    }

    void RunOpens(bool tarsk)
    {
        ASSERT_NO_FATAL_FAILURE(Start(tarsk));
        // The plant as the edition saves it, and its tree, without the rows: the Tarsk edition
        // reads the VexaA drive as a VexaT drive at its first open.
        const std::string base = Damaged("clean", {});
        ASSERT_NO_FATAL_FAILURE(Open(base));
        const std::string clean = TreeText(m_app->GetOffLineItem());
        // The project's installation files are said once, in the open's message.
        EXPECT_LE(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        m_app->GetDBStorage()->SaveDBAs(base);
        m_app->GetDBStorage()->SetModified(false);
        ASSERT_TRUE(m_app->CloseDatabase());
        const std::vector<Row> rows = RowsToLink(base, tarsk);
        const std::string path = Damaged(tarsk ? "tarsk" : "default", rows, base);
        const std::multiset<std::string> before = tztest::FileRows(path);
        ASSERT_NO_FATAL_FAILURE(Open(path));
        ASSERT_NO_FATAL_FAILURE(ExpectNamed(rows, clean));
        // Copies of the project say nothing of the installation's files.
        m_messages.Clear();
        for (int copy = 0; copy < 2; ++copy)
            ASSERT_TRUE(tztest::ChooseInContextMenu(*m_app->GetWorkspaceView(), ItemOf(m_app->GetOffLineItem(), "P1"),
                                                    TzCommandId::kCopy));
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileSave));
        const std::multiset<std::string> saved = tztest::FileRows(path);
        for (const std::string& row : before)
            EXPECT_EQ(saved.count(row) >= before.count(row), true) << "a row the save lost: " << row;
        ASSERT_TRUE(m_app->CloseDatabase());
        ASSERT_NO_FATAL_FAILURE(Open(path));
        ASSERT_NO_FATAL_FAILURE(ExpectNamed(rows, clean));
        EXPECT_FALSE(m_app->IsDatabaseModified());
        ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileSave));
        EXPECT_EQ(tztest::FileRows(path), saved) << "the second save writes what the first wrote";
        EXPECT_EQ(Unreached(path), 0);
        EXPECT_TRUE(m_app->CloseDatabase());
    }

    const std::string m_plant = m_install.File("plant.tdb");
    std::string m_choose;
    tztest::DialogDriver m_dialogs{[this](QDialog& dialog) { return tztest::AnswerNoOrSaveAs(dialog, m_choose); }};
};

TEST_F(RowInstances, InTheDefaultEditionEachIsNamedAsStoredAndKept)
{
    RunOpens(false);
}

TEST_F(RowInstances, InTheTarskEditionEachIsNamedAsStoredAndKept)
{
    RunOpens(true);
}

// A drive holding kept rows, cut and pasted back on the root, or replaced by a paste of its
// copy ("Replace it?" OK): the step says how many rows went with the drive, and the file
// saved holds nothing that no link reaches; opened again it names the rows of the other drive
// alone.
TEST_F(RowInstances, ACutOrAReplacedDriveSaysWhatWentWithItAndLeavesNothingUnreached)
{
    const struct {
        const char* what;
        int drive;
        const char* name;
        bool replace;
    } cases[] = {
        {"a Galt drive cut and pasted", kGaltDrive, "G1", false},
        {"a VexaA drive cut and pasted", kVexaADrive, "A1", false},
        {"a Galt drive replaced", kGaltDrive, "G1", true},
        {"a VexaA drive replaced", kVexaADrive, "A1", true},
    };
    ASSERT_NO_FATAL_FAILURE(Start(false));
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows below the drive and below a page of it, and rows of the other drive.
        const int other = c.drive == kGaltDrive ? kVexaADrive : kGaltDrive;
        std::vector<Row> rows{{c.drive, kScopeChannel, 65538, "Odd"}, {c.drive, kScopeChannel, 0, "Zero"},
                              {other, kScopeChannel, 70000, "Other"}};
        if (c.drive == kGaltDrive)
            rows.push_back({kGaltFiles, kScopeChannel, 9000, "Files"});
        const std::string path = Damaged("cut" + std::to_string(index++), rows);
        ASSERT_NO_FATAL_FAILURE(Open(path));
        ASSERT_EQ(m_app->GetDBStorage()->GetKeptOutRows(), static_cast<int>(rows.size()));
        QTreeWidgetItem* item = ItemOf(m_app->GetOffLineItem(), c.name);
        ASSERT_NE(item, nullptr);
        TzWorkspaceView& tree = *m_app->GetWorkspaceView();
        m_messages.Clear();
        if (c.replace) {
            ASSERT_TRUE(tztest::ChooseInContextMenu(tree, item, TzCommandId::kCopy));
            m_messages.Answer(platform::MsgAnswer::kOk);  // "Replace it?"
        } else {
            m_messages.Answer(platform::MsgAnswer::kOk);  // "Cutting ... will remove it"
            ASSERT_TRUE(tztest::ChooseInContextMenu(tree, item, TzCommandId::kCut));
        }
        ASSERT_TRUE(tztest::ChooseInContextMenu(tree, m_app->GetOffLineItem(), TzCommandId::kPaste));
        const int went = static_cast<int>(rows.size()) - 1;
        EXPECT_EQ(m_messages.Texts().back(), std::string(c.name) + " held " + std::to_string(went) +
                                                  " rows of the file that the workspace does not show; they were "
                                                  "deleted with it.")
            << ::testing::PrintToString(m_messages.Texts());
        ASSERT_NE(ItemOf(m_app->GetOffLineItem(), c.name), nullptr) << "pasted";
        const std::string saved = m_install.File("saved" + std::to_string(index) + ".tdb");
        m_app->GetDBStorage()->SaveDBAs(saved);
        EXPECT_EQ(Unreached(saved), 0) << "objects no link reaches";
        ASSERT_TRUE(m_app->CloseDatabase());
        ASSERT_NO_FATAL_FAILURE(Open(saved));
        EXPECT_EQ(m_app->GetDBStorage()->GetKeptOutRows(), 1) << ::testing::PrintToString(m_messages.Texts());
        ASSERT_TRUE(m_app->CloseDatabase());
    }
}

} // namespace
} // namespace tavrin_row_instances_test
