// Rows an owner does not hold, opened by the program as a user opens a file (File > Open),
// in the default and the Tarsk edition: a plant of a drive of every family, in which page
// rows of each drive are given a class of another family's page, another owner's class or a
// class of its own family that only one of its pages holds; and every slot of the Fenn and
// Galt drives, and the first row of each page below a drive that holds rows of its own (the
// mode configurations, group folders, control panel folders, PDO folders, operation modes,
// the Galt pin banks, axis, motion, encoders and scope), likewise, the Fenn drive's Encoders
// row given its DeviceNet option's class; and new rows linked after the rows of each such page
// (past the fixed pages of the mode configurations, group and control panel folders, the Galt
// gear and scope), under the root, and under the Galt drive's "Files" and "Programs", of
// classes those do not hold. Each open says one message that names every such row, what it
// is and where it stands, keeps each out of the tree, says that nothing is lost, and stands a
// default page in only where it says so; File > Save keeps every row and link of the file and
// adds only those default pages; the file opened again names the rows again, changes nothing,
// and its save writes the rows the first one wrote.

#include "app/factory/TzMasterFactory.h"
#include "app/programs/TzFile.h"
#include "app/shell/TzClassNames.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TzDrive.h"
#include "drives/programs/TzVariablesList.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/Database.h"
#include "tests/app/shell/PlantFile.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/GaltVariable.h"

#include <QAction>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace tavrin_rows_owners_do_not_hold_test {
namespace {

namespace fs = std::filesystem;
using Rows = std::multiset<std::string>;

constexpr int kRootClass = -181;
constexpr int kFennDrive = -177;
constexpr int kGaltDrive = 16;
// The classes given to the rows: another family's page (the Ostrel motor page, for an Ostrel
// drive the VexaN one), other owners' classes (the Galt drive's monitor, the VexaA and VexaAB
// group folders, the VexaA control panel folder, the Fenn analog page).
constexpr int kOstrelMotor = -1190;
constexpr int kVexaNMotor = -549;
constexpr int kOstrelDrive = -1200;
constexpr int kGaltMonitor = -161;
constexpr int kVexaAGroupMode = -579;
constexpr int kVexaABGroupMode = -879;
constexpr int kVexaAControlPanel = -583;
constexpr int kFennAnalog = -176;
constexpr int kVexaADrive = -600;
constexpr int kFennEncoders = -169;
constexpr int kFennDeviceNet = -156;
constexpr int kVexaAModes = -599;  // a mode configuration: five pages of its own
constexpr int kGaltFiles = -194;
constexpr int kGaltPrograms = -193;
constexpr int kProgram = 8;
constexpr int kGenericFile = -159;
constexpr std::size_t kRowsPerFile = 10;  // the open's message names ten objects in full

// An object of the file: its class, instance and number.
struct Stored {
    int classId = 0;
    int instance = 0;
    int object = 0;
};

// The objects the object links, in the order of its link rows.
std::vector<Stored> LinkedBy(platform::Database& db, int object)
{
    auto st = db.Prepare("SELECT o.Class, o.Instance, o.Object FROM Integers i JOIN Objects o ON o.Object = i.Value "
                         "WHERE i.Object = ? AND i.Attribute = -1 ORDER BY i.rowid");
    st.Bind(1, object);
    std::vector<Stored> linked;
    while (st.Step())
        linked.push_back({static_cast<int>(st.Int64(0)), static_cast<int>(st.Int64(1)), static_cast<int>(st.Int64(2))});
    return linked;
}

int RootOf(platform::Database& db)
{
    auto st = db.Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance = 1");
    st.Bind(1, kRootClass);
    return st.Step() ? static_cast<int>(st.Int64(0)) : 0;
}

// A row the case gives another class: the holder (a drive or one of its pages), the object
// of the row, the class it had and the one it is given. A row without an object (`row.object`
// 0) is a new one, of the class, linked after the holder's rows; `drive` then is the drive
// the holder stands under (the holder itself for a drive, none for the root).
struct Changed {
    Stored drive;
    Stored holder;
    Stored row;
    int classId = 0;
};

// The rows of a plant the table changes, in files of their own: the drives' rows (for each
// drive of another line than the legacy one its first four page rows: another owner's class,
// another family's page, a class of its own family that one of its pages holds, a group folder
// of the VexaA line; for the Fenn and Galt drives every page row), then the first row of each
// page that holds rows of its own (in other files: the page is the drive's own there).
std::vector<std::vector<Changed>> RowsToChange(const std::string& plant)
{
    platform::Database db = platform::Database::Open(plant, platform::Database::Mode::ReadOnly);
    std::vector<Changed> rows;
    std::vector<Changed> pageRows;
    for (const Stored& drive : LinkedBy(db, RootOf(db))) {
        const bool legacy = drive.classId == kFennDrive || drive.classId == kGaltDrive;
        const std::vector<Stored> pages = LinkedBy(db, drive.object);
        std::set<int> own;
        for (const Stored& page : pages)
            own.insert(page.classId);
        // A class of the drive's own family that one of its pages holds.
        int below = 0;
        for (const Stored& page : pages)
            for (const Stored& row : LinkedBy(db, page.object))
                if (!below && !own.contains(row.classId))
                    below = row.classId;
        const int foreign = drive.classId == kOstrelDrive ? kVexaNMotor : kOstrelMotor;
        const int other = drive.classId == kGaltDrive ? kFennAnalog : kGaltMonitor;
        const int group = drive.classId == kVexaADrive ? kVexaABGroupMode : kVexaAGroupMode;
        std::vector<int> classes{other, foreign, below, group};
        if (legacy)
            classes = {other, kVexaAGroupMode, kVexaAControlPanel, foreign, below};
        const std::size_t count = legacy ? pages.size() : std::min<std::size_t>(4, pages.size());
        for (std::size_t k = 0; k < count; ++k) {
            int classId = classes[k % classes.size()];
            // The Fenn drive's Encoders row holds its DeviceNet option's class, which the drive
            // (without the option) keeps silently only beside a row for each of its pages.
            if (drive.classId == kFennDrive && pages[k].classId == kFennEncoders)
                classId = kFennDeviceNet;
            if (classId != 0)
                rows.push_back({drive, drive, pages[k], classId});
        }
        for (const Stored& page : pages)
            if (const std::vector<Stored> held = LinkedBy(db, page.object); !held.empty())
                pageRows.push_back(
                    {drive, page, held.front(), drive.classId == kGaltDrive ? kVexaAGroupMode : kGaltMonitor});
    }
    std::vector<std::vector<Changed>> files;
    for (const std::vector<Changed>* list : {&rows, &pageRows})
        for (std::size_t first = 0; first < list->size(); first += kRowsPerFile)
            files.emplace_back(list->begin() + static_cast<std::ptrdiff_t>(first),
                               list->begin() + static_cast<std::ptrdiff_t>(std::min(list->size(), first + kRowsPerFile)));
    return files;
}

// New rows linked after the rows of holders that take only their own: after the pages of each
// page of a drive that holds rows of its own (the mode configurations, group folders, control
// panel folders, the Galt gear and scope among them), of another owner's class; under the
// root a mode configuration, another family's page and a program; under the Galt drive's
// "Files" a mode configuration and a program, under its "Programs" a mode configuration and
// a generic file. In files of `kRowsPerFile`.
std::vector<std::vector<Changed>> RowsToAdd(const std::string& plant)
{
    platform::Database db = platform::Database::Open(plant, platform::Database::Mode::ReadOnly);
    const Stored root{kRootClass, 1, RootOf(db)};
    std::vector<Changed> rows;
    for (int classId : {kVexaAModes, kOstrelMotor, kProgram})
        rows.push_back({{}, root, {}, classId});
    for (const Stored& drive : LinkedBy(db, root.object))
        for (const Stored& page : LinkedBy(db, drive.object)) {
            if (page.classId == kGaltFiles)
                for (int classId : {kVexaAModes, kProgram})
                    rows.push_back({drive, page, {}, classId});
            else if (page.classId == kGaltPrograms)
                for (int classId : {kVexaAModes, kGenericFile})
                    rows.push_back({drive, page, {}, classId});
            else if (!LinkedBy(db, page.object).empty())
                rows.push_back({drive, page, {}, drive.classId == kGaltDrive ? kVexaAGroupMode : kGaltMonitor});
        }
    std::vector<std::vector<Changed>> files;
    for (std::size_t first = 0; first < rows.size(); first += kRowsPerFile)
        files.emplace_back(rows.begin() + static_cast<std::ptrdiff_t>(first),
                           rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), first + kRowsPerFile)));
    return files;
}

// The objects reached from the objects by the file's links, them included.
std::set<int> Below(platform::Database& db, std::vector<int> objects)
{
    std::set<int> reached(objects.begin(), objects.end());
    while (!objects.empty()) {
        const int object = objects.back();
        objects.pop_back();
        for (const Stored& child : LinkedBy(db, object))
            if (reached.insert(child.object).second)
                objects.push_back(child.object);
    }
    return reached;
}

// The rows of `from` that `in` lacks (a multiset difference).
Rows Minus(const Rows& from, const Rows& in)
{
    Rows left = in;
    Rows missing;
    for (const std::string& row : from)
        if (auto found = left.find(row); found != left.end())
            left.erase(found);
        else
            missing.insert(row);
    return missing;
}

// The columns of a row as FileRows gives it ("Table|a|b|c").
std::vector<std::string> Columns(const std::string& row)
{
    std::vector<std::string> columns;
    std::stringstream in(row);
    for (std::string column; std::getline(in, column, '|');)
        columns.push_back(column);
    return columns;
}

// The text the tree below the item shows for the object; empty where it shows none.
std::string ShownText(QTreeWidgetItem* item, const DBStorage::Named& object)
{
    for (int k = 0; item && k < item->childCount(); ++k) {
        QTreeWidgetItem* child = item->child(k);
        const TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(child);
        const TzObject* shown = node ? node->GetObject() : nullptr;
        if (shown && shown->GetClass() == object.classId && shown->GetInstance() == object.instance)
            return child->text(0).toStdString();
        if (std::string name = ShownText(child, object); !name.empty())
            return name;
    }
    return {};
}

// How the open's message names an object of the drives' tree: by its name, else as its tree
// item shows it, else (a page the tree does not show, as the network drives' index table) as
// its class names it.
std::string ShownName(QTreeWidgetItem* item, const DBStorage::Named& object)
{
    if (!object.name.empty())
        return object.name;
    if (std::string shown = ShownText(item, object); !shown.empty())
        return shown;
    const class_names::ClassName name = class_names::Of(object.classId);
    return name.kind ? "the " + name.text : name.text;
}

// The tree item below the item that shows the text.
QTreeWidgetItem* ItemOf(QTreeWidgetItem* item, const QString& text)
{
    for (int k = 0; item && k < item->childCount(); ++k) {
        if (item->child(k)->text(0) == text)
            return item->child(k);
        if (QTreeWidgetItem* below = ItemOf(item->child(k), text))
            return below;
    }
    return nullptr;
}

using Key = std::tuple<int, int, int>;  // holder class, holder instance, class

class RowsOwnersDoNotHold : public tztest::TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        // A drive of every family, each named after its class so that the message tells them
        // apart.
        std::vector<unsigned> inserts = tztest::InsertDriveCommands();
        inserts.insert(inserts.end(), {kInsertSolt, TzOffLineDBNodeMgr::kInsertGalt, TzOffLineDBNodeMgr::kInsertFenn});
        ASSERT_NO_FATAL_FAILURE(tztest::SavePlant(inserts, m_plant, m_choose, [](TzObject& drive) {
            drive.GetName()->SetValue("Drive" + std::to_string(std::abs(drive.GetClass())), TzValueOrigin::Given);
        }));
        m_messages.Clear();
    }

    // Starts the program in the edition.
    void Start(bool tarsk)
    {
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance(tarsk ? std::vector<std::string>{"Tavrin", "-TARSK"}
                                              : std::vector<std::string>{"Tavrin"}));
        ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        m_messages.Clear();
    }

    // The plant as the edition saves it: the Tarsk edition reads the VexaA drive as a VexaT
    // drive at its first open, and the file it saves is the one its later opens read as they
    // find it.
    std::string PlantOfTheEdition(bool tarsk)
    {
        if (!tarsk)
            return m_plant;
        const std::string path = m_install.File("tarsk/plant.tdb");
        fs::create_directories(fs::path(path).parent_path());
        EXPECT_TRUE(m_app->OpenDocumentFile(m_plant)) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        m_app->GetDBStorage()->SaveDBAs(path);
        m_app->GetDBStorage()->SetModified(false);
        EXPECT_TRUE(m_app->CloseDatabase());
        m_messages.Clear();
        return path;
    }

    // The plant with the rows given their classes, under its own name in a folder of its own
    // (the root folder takes the name of its file); only the drives of the rows are linked to
    // the root, so that the open reads no other drive.
    std::string Damaged(const std::string& plant, const std::vector<Changed>& rows)
    {
        const fs::path folder = m_install.File("case" + std::to_string(m_files++));
        fs::create_directories(folder);
        const std::string path = (folder / "plant.tdb").string();
        fs::copy_file(plant, path);
        platform::Database db = platform::Database::Open(path);
        std::set<int> drives;
        for (const Changed& row : rows)
            drives.insert(row.drive.object);
        const int root = RootOf(db);
        for (const Stored& drive : LinkedBy(db, root))
            if (!drives.contains(drive.object))
                db.Prepare("DELETE FROM Integers WHERE Object = ? AND Attribute = -1 AND Value = ?")
                    .Bind(1, root)
                    .Bind(2, drive.object)
                    .Execute();
        // Each at an instance no object of its class has, as an object of that class would be.
        int instance = 9000;
        for (const Changed& row : rows) {
            if (row.row.object != 0)
                continue;
            db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)").Bind(1, row.classId).Bind(2, instance++).Execute();
            const int added = static_cast<int>(db.LastInsertId());
            db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, -1, ?)")
                .Bind(1, row.holder.object)
                .Bind(2, added)
                .Execute();
        }
        for (const Changed& row : rows)
            if (row.row.object != 0)
                db.Prepare("UPDATE Objects SET Class = ?, Instance = ? WHERE Object = ?")
                    .Bind(1, row.classId)
                    .Bind(2, instance++)
                    .Bind(3, row.row.object)
                    .Execute();
        return path;
    }

    // The one message of the open names each row with its holder, and each default page that
    // stands in the place of one (`defaults`: whether there are any).
    void ExpectNamed(const std::vector<Changed>& rows, bool defaults)
    {
        ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        const std::string said = m_messages.Texts().front();
        DBStorage& db = *m_app->GetDBStorage();
        EXPECT_EQ(db.GetLeftOutRows(), 0) << said;
        EXPECT_TRUE(db.GetUnknownRows().empty()) << said;
        EXPECT_EQ(db.GetKeptOutRows(), static_cast<int>(rows.size())) << said;
        std::multiset<Key> expected;
        for (const Changed& row : rows)
            expected.insert({row.holder.classId, row.holder.instance, row.classId});
        std::multiset<Key> named;
        // Each named on a line of the details: what it is, by its name where its class gives
        // one, and its number, and where it stands, from its drive down.
        // One alone is named in a sentence.
        const std::size_t details = said.find("\n\nObjects where their holders have no place for them:\n");
        ASSERT_EQ(details != std::string::npos, rows.size() > 1) << said;
        for (const auto& [holder, object] : db.GetUnheldRows()) {
            const int classId = object.classId;
            named.insert({holder.classId, holder.instance, classId});
            // By its name, else by the name or kind its class gives it: never by a bare number.
            const class_names::ClassName name = class_names::Of(classId);
            ASSERT_TRUE(!object.name.empty() || !name.text.empty()) << classId;
            const std::string ofClass = " (class " + std::to_string(classId) + ")";
            const std::string what = !object.name.empty() ? "\"" + object.name + "\"" + ofClass
                                     : name.kind          ? "a " + name.text + ofClass
                                                          : "\"" + name.text + "\"" + ofClass;
            std::string place = holder.classId == kRootClass ? "plant.tdb" : "";
            for (const DBStorage::Named& above : holder.above)
                place += (place.empty() ? "" : " > ") + ShownName(m_app->GetOffLineItem(), above);
            if (holder.classId != kRootClass)
                place += (place.empty() ? "" : " > ") + ShownName(m_app->GetOffLineItem(), holder);
            if (rows.size() == 1)
                EXPECT_NE(said.find(" " + place + " holds " + what + ", which it has no place for."), std::string::npos)
                    << said;
            else
                EXPECT_NE(said.find("\n" + what + " in " + place, details), std::string::npos)
                    << what << " in " << place << ": " << said;
        }
        EXPECT_EQ(named, expected) << said;
        // Kept whole, rows are not called damaged.
        EXPECT_TRUE(said.starts_with(rows.size() == 1 ? std::string("one row of plant.tdb was left out; the "
                                                                    "file keeps it, also when it is saved. Nothing is "
                                                                    "lost. ")
                                                      : std::to_string(rows.size()) +
                                                            " rows of plant.tdb were left out; the file keeps "
                                                            "them, also when it is saved. Nothing is lost. Objects "
                                                            "where their holders have no place for them: "))
            << said;
        EXPECT_EQ(said.find("Data may have been lost"), std::string::npos) << said;
        EXPECT_EQ(said.find("damaged"), std::string::npos) << said;
        EXPECT_EQ(said.find("of class"), std::string::npos) << "no class named by its number alone: " << said;
        // Each holder stands a default page in the place of its own page the row was, and
        // only then.
        std::multiset<Key> standing;
        for (const auto& [owner, page] : db.GetDefaultsInPlace()) {
            standing.insert({owner.classId, owner.instance, page.classId});
            EXPECT_NE(said.find(ShownName(m_app->GetOffLineItem(), owner) + " \"" +
                                ShownName(m_app->GetOffLineItem(), page) + "\""),
                      std::string::npos)
                << said;
        }
        std::multiset<Key> replaced;
        if (defaults)
            for (const Changed& row : rows)
                if (row.row.object != 0)
                    replaced.insert({row.holder.classId, row.holder.instance, row.row.classId});
        EXPECT_EQ(standing, replaced) << said;
        EXPECT_EQ(said.find("Default pages stand in their places: ") != std::string::npos, !replaced.empty()) << said;
        EXPECT_EQ(m_app->IsDatabaseModified(), !replaced.empty());
        // The tree holds no object of a row's class where the row was.
        for (const Changed& row : rows) {
            const TzObject* holder = nullptr;
            std::vector<const TzObject*> walk{m_app->GetOffLineRoot()};
            while (!walk.empty() && !holder) {
                const TzObject* object = walk.back();
                walk.pop_back();
                if (object->GetClass() == row.holder.classId && object->GetInstance() == row.holder.instance)
                    holder = object;
                for (const TzObject* child : const_cast<TzObject*>(object)->GetChildren())
                    walk.push_back(child);
            }
            ASSERT_NE(holder, nullptr) << row.holder.classId;
            for (const TzObject* child : const_cast<TzObject*>(holder)->GetChildren())
                EXPECT_NE(child->GetClass(), row.classId) << "under " << row.holder.classId;
        }
    }

    // The added rows of `saved` (those `before` lacks) are the rows of the default pages the
    // open named and of what they hold, and their links.
    void ExpectOnlyDefaultsAdded(const std::string& path, const Rows& before, const Rows& saved)
    {
        std::vector<int> pages;
        platform::Database db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
        for (const auto& [owner, page] : m_app->GetDBStorage()->GetDefaultsInPlace()) {
            auto st = db.Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance = ?");
            st.Bind(1, page.classId).Bind(2, page.instance);
            ASSERT_TRUE(st.Step()) << page.classId;
            pages.push_back(static_cast<int>(st.Int64(0)));
        }
        const std::set<int> defaults = Below(db, pages);
        for (const std::string& row : Minus(saved, before)) {
            const std::vector<std::string> columns = Columns(row);
            ASSERT_GE(columns.size(), 3u) << row;
            int object = 0;
            if (columns[0] == "Objects")
                object = std::stoi(columns[3]);
            else if (columns[0] == "Integers" && columns[2] == "-1")
                object = std::stoi(columns[3]);
            else if (columns[0] != "Files")
                object = std::stoi(columns[1]);
            EXPECT_TRUE(defaults.contains(object)) << "a row the open did not name: " << row;
        }
    }

    // The table of the edition: each file opened, saved, opened again and saved again.
    void RunTable(bool tarsk)
    {
        ASSERT_NO_FATAL_FAILURE(Start(tarsk));
        const std::string plant = PlantOfTheEdition(tarsk);
        std::vector<std::vector<Changed>> files = RowsToChange(plant);
        const std::vector<std::vector<Changed>> added = RowsToAdd(plant);
        files.insert(files.end(), added.begin(), added.end());
        // Every family's drive (the Tarsk edition's VexaA drive read as a VexaT drive), with
        // rows of each kind.
        std::set<int> drives;
        std::size_t count = 0;
        for (const std::vector<Changed>& rows : files)
            for (const Changed& row : rows) {
                if (row.drive.object != 0)
                    drives.insert(row.drive.object);
                ++count;
            }
        ASSERT_EQ(drives.size(), 16u);
        ASSERT_GT(count, 100u);
        for (const std::vector<Changed>& rows : files) {
            SCOPED_TRACE("rows from class " + std::to_string(rows.front().holder.classId));
            const std::string path = Damaged(plant, rows);
            const Rows before = tztest::FileRows(path);

            ASSERT_TRUE(m_app->OpenDocumentFile(path)) << ::testing::PrintToString(m_messages.Texts());
            ExpectNamed(rows, true);
            m_messages.Clear();
            ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileSave));
            EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
            const Rows saved = tztest::FileRows(path);
            EXPECT_EQ(Minus(before, saved), Rows{}) << "rows the save lost";
            ExpectOnlyDefaultsAdded(path, before, saved);
            EXPECT_TRUE(m_app->CloseDatabase());

            m_messages.Clear();
            ASSERT_TRUE(m_app->OpenDocumentFile(path)) << ::testing::PrintToString(m_messages.Texts());
            ExpectNamed(rows, false);
            m_messages.Clear();
            ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileSave));
            EXPECT_EQ(tztest::FileRows(path), saved);
            EXPECT_TRUE(m_app->CloseDatabase());
            EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
            m_messages.Clear();
        }
    }

    static constexpr unsigned kInsertSolt = 32947;
    const std::string m_plant = m_install.File("plant.tdb");
    std::string m_choose;
    int m_files = 0;
    tztest::DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (const std::optional<int> chosen = tztest::ChooseFennModel(dialog, "FN-210-S"))
            return *chosen;
        return tztest::AnswerNoOrSaveAs(dialog, m_choose);
    }};
};

TEST_F(RowsOwnersDoNotHold, InTheDefaultEditionEachIsNamedKeptAndStoodInForOnce)
{
    RunTable(false);
}

// The Tarsk edition on its own file of the plant.
class RowsOwnersDoNotHoldTarsk : public RowsOwnersDoNotHold {};

TEST_F(RowsOwnersDoNotHoldTarsk, InTheTarskEditionEachIsNamedKeptAndStoodInForOnce)
{
    RunTable(true);
}

// A Galt drive with a global variable ("V1", two elements, the second described), saved; in
// the file the variable's description row is given the Galt monitor's class at a free
// instance. File > Open opens the workspace with its drive: the message names the row with
// the variable that holds it, and keeps it; the tree shows the variable with its elements and
// description, under a description file stored anew. File > Save, the file opened again (the
// row named again) and saved again keep the row linked to the variable.
class GaltVariableRow : public tztest::TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            tztest::SavePlant({TzOffLineDBNodeMgr::kInsertGalt}, m_plant, m_choose, [](TzObject& drive) {
                auto* list = dynamic_cast<TzVariablesList*>(drive.GetChild(TzVariablesList::kClassId));
                ASSERT_NE(list, nullptr);
                TzVariable* variable = tztest::AddVariable(*list, "V1", TzVarValue::kLong, 2);
                variable->GetElement(1)->SetDescription("Offset");
                variable->SaveAll();
            }));
        m_messages.Clear();
    }

    // The classes and instances the variable's link rows lead to, in order.
    std::vector<std::pair<int, int>> VariableRows()
    {
        platform::Database db = platform::Database::Open(m_plant, platform::Database::Mode::ReadOnly);
        auto st = db.Prepare("SELECT o.Class, o.Instance FROM Integers i JOIN Objects o ON o.Object = i.Value "
                             "WHERE i.Attribute = -1 AND i.Object = (SELECT Object FROM Objects WHERE Class = ?) "
                             "ORDER BY i.rowid");
        st.Bind(1, TzVariable::kClassId);
        std::vector<std::pair<int, int>> rows;
        while (st.Step())
            rows.emplace_back(static_cast<int>(st.Int64(0)), static_cast<int>(st.Int64(1)));
        return rows;
    }

    // File > Open of the plant: one message, which names the kept row in the variable.
    void OpenThePlant()
    {
        m_messages.Clear();
        m_choose = m_plant;
        ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileOpen));
        ASSERT_TRUE(m_app->IsDatabaseOpen()) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_EQ(m_app->GetDBStorage()->GetFileName(), fs::absolute(m_plant).string());
        ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        const std::string said = m_messages.Texts().front();
        EXPECT_TRUE(said.starts_with("one row of plant.tdb was left out; the file keeps it, also when it is saved. "
                                     "Nothing is lost. "))
            << said;
        EXPECT_NE(said.find(" > Global Variables > V1 holds \"Monitor\" (class -161), which it has no place for."),
                  std::string::npos)
            << said;
        EXPECT_EQ(said.find("Unable to open"), std::string::npos) << said;
        // The drive and its variable in the tree, the elements read with their description.
        ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
        QTreeWidgetItem* item = ItemOf(m_app->GetOffLineItem(), "V1");
        ASSERT_NE(item, nullptr) << "the variable in the tree";
        const TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        auto* variable = node ? dynamic_cast<TzVariable*>(node->GetObject()) : nullptr;
        ASSERT_NE(variable, nullptr);
        ASSERT_EQ(variable->GetElementCount(), 2);
        EXPECT_EQ(variable->GetElement(1)->GetDescription(), "Offset");
        EXPECT_EQ(variable->GetDescriptionFile()->GetClass(), TzVariable::kDescriptionClass);
        EXPECT_GT(variable->GetDescriptionFile()->GetInstance(), 0);
    }

    const std::string m_plant = m_install.File("plant.tdb");
    std::string m_choose;
    tztest::DialogDriver m_dialogs{[this](QDialog& dialog) { return tztest::AnswerNoOrSaveAs(dialog, m_choose); }};
};

TEST_F(GaltVariableRow, TheDescriptionRowOfAnotherClassIsNamedAndKeptAndTheDriveOpens)
{
    ASSERT_EQ(VariableRows(), (std::vector<std::pair<int, int>>{{TzVariable::kDescriptionClass, 1}}));
    platform::Database::Open(m_plant)
        .Prepare("UPDATE Objects SET Class = ?, Instance = 9000 WHERE Class = ? AND Instance = 1")
        .Bind(1, kGaltMonitor)
        .Bind(2, TzVariable::kDescriptionClass)
        .Execute();
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(OpenThePlant());
        m_messages.Clear();
        ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileSave));
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        const std::vector<std::pair<int, int>> rows = VariableRows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], std::make_pair(kGaltMonitor, 9000)) << "the odd row, kept";
        EXPECT_EQ(rows[1].first, TzVariable::kDescriptionClass) << "the description file stored in its place";
        EXPECT_TRUE(m_app->CloseDatabase());
    }
}

// A Galt drive ("G1", with a global variable "V1") and a Fenn drive with the DeviceNet option
// ("F1"), saved. In the file, each folder of the Galt drive that holds rows (Cam, Global
// Variables, Archives, Files, Programs, Drivers, Motion, the drive itself and the variable)
// holds a row of each kind of object a user adds that it does not hold (a program, a file, a
// source file, a global variable, a cam file, a project, a folder), an analog input, another
// family's operation mode object, and one of every other class of the program it does not
// hold (the Tarsk edition reads the VexaA ones as VexaT ones, and puts each back as the row
// is kept); the scope holds a fifth channel row "Channel E"
// and a second "Channel D"; the Fenn drive holds a DeviceNet row at instance 0. File > Open
// through the dialog, in both editions: one message names every row by its stored name or
// by what it is with its article, where it stands, and the default DeviceNet page standing
// in; the tree shows none of the rows. File > Save keeps every row of the file and adds only
// the DeviceNet page; opened again (the rows named again, no default page) and saved again,
// every table is as the first save wrote it, and the workspace opened again is unchanged.
class GaltFolderRows : public tztest::TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(tztest::SavePlant(
            {TzOffLineDBNodeMgr::kInsertGalt, TzOffLineDBNodeMgr::kInsertFenn}, m_plant, m_choose,
            [](TzObject& drive) {
                if (auto* list = dynamic_cast<TzVariablesList*>(drive.GetChild(TzVariablesList::kClassId))) {
                    drive.GetName()->SetValue("G1", TzValueOrigin::Given);
                    tztest::AddVariable(*list, "V1", TzVarValue::kLong, 1)->SaveAll();
                } else if (auto* fenn = dynamic_cast<TzDrive*>(&drive)) {
                    fenn->GetName()->SetValue("F1", TzValueOrigin::Given);
                    fenn->SetProductType(fenn->GetProductType() | static_cast<int>(TzDrive::kDeviceNetBit));
                    fenn->Find("Product Type")->Save();
                }
            }));
        m_messages.Clear();
    }

    // A row linked after the holder's rows: its class and instance; with a stored name
    // (attribute 2) where `name` is given.
    static void LinkNew(platform::Database& db, int holder, int classId, int instance, const std::string& name = {})
    {
        db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)").Bind(1, classId).Bind(2, instance).Execute();
        const int added = static_cast<int>(db.LastInsertId());
        db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, -1, ?)")
            .Bind(1, holder)
            .Bind(2, added)
            .Execute();
        if (!name.empty())
            db.Prepare("INSERT INTO Strings (Object, Attribute, Value) VALUES (?, 2, ?)")
                .Bind(1, added)
                .Bind(2, name)
                .Execute();
    }

    // The first object of the class stored at an instance above 0, below those of the rows the
    // test links.
    static int ObjectOf(platform::Database& db, int classId)
    {
        auto st = db.Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance > 0 AND Instance < 9000 "
                             "ORDER BY Object");
        st.Bind(1, classId);
        return st.Step() ? static_cast<int>(st.Int64(0)) : 0;
    }

    // The lines the message's details give the rows: those said in full, and those of which
    // only the end is given (" (class <n>) in <place>").
    struct Expected {
        std::multiset<std::string> exact;
        std::multiset<std::string> ofClass;
        std::size_t size() const { return exact.size() + ofClass.size(); }
    };

    // Gives the plant its rows; the lines the message's details give them, each once.
    Expected Damage(const std::string& path)
    {
        platform::Database db = platform::Database::Open(path);
        // The kinds, each with the way the message names it.
        const std::pair<int, const char*> kinds[] = {
            {8, "a program (class 8)"},        {-159, "a file (class -159)"},
            {-198, "a file (class -198)"},     {24, "a global variable (class 24)"},
            {-155, "a cam file (class -155)"}, {-199, "a Project (class -199)"},
            {-181, "a folder (class -181)"},   {22, "an analog input (class 22)"},
            {-506, "an operation mode object (class -506)"},
        };
        // The holders, where they stand, and the kinds each holds.
        const struct {
            int classId;
            const char* place;
            std::set<int> holds;
        } holders[] = {
            {18, "G1 > Motion > Cam", {-155}},
            {-195, "G1 > Global Variables", {24}},
            {-182, "G1 > Archives", {-199, -198, -197}},
            {-194, "G1 > Files", {-194, -159, 5, -184, -197, -198}},
            {-193, "G1 > Programs", {8}},
            {-158, "G1 > Drivers", {8}},
            {24, "G1 > Global Variables > V1", {-159}},
            {-196, "G1 > Motion", {}},
            {16, "G1", {}},
        };
        Expected lines;
        constexpr int kDeviceNet = -156;
        EXPECT_EQ(ObjectOf(db, kDeviceNet), 0) << "the option's page is not stored yet";
        LinkNew(db, ObjectOf(db, -177), kDeviceNet, 0);
        lines.exact.insert("\"DeviceNet\" (class -156) at instance 0 in F1");
        int instance = 9000;
        for (const auto& holder : holders) {
            const int object = ObjectOf(db, holder.classId);
            EXPECT_NE(object, 0) << holder.classId;
            for (const auto& [classId, what] : kinds)
                if (!holder.holds.contains(classId)) {
                    LinkNew(db, object, classId, instance++);
                    lines.exact.insert(std::string(what) + " in " + holder.place);
                }
            // And one of every other class of the program.
            for (const TzMasterFactory::TypeId& type : TzMasterFactory::TypeIds())
                if (!holder.holds.contains(type.id) &&
                    std::ranges::none_of(kinds, [&type](const auto& kind) { return kind.first == type.id; })) {
                    LinkNew(db, object, type.id, instance++);
                    lines.ofClass.insert(" (class " + std::to_string(type.id) + ") in " + holder.place);
                }
        }
        constexpr int kScopeChannel = 26;
        for (const char* name : {"Channel E", "Channel D"}) {
            LinkNew(db, ObjectOf(db, 4), kScopeChannel, instance++, name);
            lines.exact.insert("\"" + std::string(name) + "\" (class 26) in G1 > Oscilloscope");
        }
        return lines;
    }

    // File > Open of the file: one message, whose details list `rows` (and the default DeviceNet
    // page where `standing`), and nothing else; none of them in the tree.
    void Open(const std::string& path, const Expected& rows, bool standing)
    {
        m_messages.Clear();
        m_choose = path;
        ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileOpen));
        ASSERT_TRUE(m_app->IsDatabaseOpen()) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_EQ(m_app->GetDBStorage()->GetFileName(), fs::absolute(path).string());
        ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        const std::string said = m_messages.Texts().front();
        EXPECT_TRUE(said.starts_with(std::to_string(rows.size()) +
                                     " rows of plant.tdb were left out; the file keeps them, also when it is saved. "
                                     "Nothing is lost. "))
            << said;
        EXPECT_EQ(said.find("damaged"), std::string::npos) << said;
        EXPECT_EQ(said.find("object of class"), std::string::npos) << "a class named by its number alone";
        EXPECT_EQ(said.find(" a a"), std::string::npos) << said;
        EXPECT_EQ(said.find(" a o"), std::string::npos) << said;
        std::multiset<std::string> listed;
        std::vector<std::string> defaults;
        std::string lead;
        std::stringstream details(said.substr(std::min(said.size(), said.find("\n\n"))));
        for (std::string line; std::getline(details, line);)
            if (line.ends_with(":"))
                lead = line;
            else if (lead == "Default pages standing in their places:")
                defaults.push_back(line);
            else if (!line.empty())
                listed.insert(line);
        std::multiset<std::string> ofClass;
        for (const std::string& line : listed)
            if (!rows.exact.contains(line))
                ofClass.insert(line.substr(std::min(line.size(), line.rfind(" (class "))));
        EXPECT_EQ(ofClass, rows.ofClass);
        for (const std::string& line : rows.exact)
            EXPECT_EQ(listed.count(line), 1u) << line;
        EXPECT_EQ(defaults, standing ? std::vector<std::string>{"F1 \"DeviceNet\""} : std::vector<std::string>{})
            << said;
        EXPECT_EQ(m_app->IsDatabaseModified(), standing);
        // The Galt folders' items show what they showed before: Cam nothing, Global Variables
        // its variable alone.
        const QTreeWidgetItem* cam = ItemOf(m_app->GetOffLineItem(), "Cam");
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->childCount(), 0);
        const QTreeWidgetItem* variables = ItemOf(m_app->GetOffLineItem(), "Global Variables");
        ASSERT_NE(variables, nullptr);
        ASSERT_EQ(variables->childCount(), 1);
        EXPECT_EQ(variables->child(0)->text(0), "V1");
        // No object of the rows in the tree.
        for (std::vector<const TzObject*> walk{m_app->GetOffLineRoot()}; !walk.empty();) {
            const TzObject* object = walk.back();
            walk.pop_back();
            EXPECT_TRUE(object->GetInstance() < 9000) << object->GetClass() << " " << object->GetInstance();
            for (const TzObject* child : const_cast<TzObject*>(object)->GetChildren())
                walk.push_back(child);
        }
        m_messages.Clear();
    }

    void Run(bool tarsk)
    {
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance(tarsk ? std::vector<std::string>{"Tavrin", "-TARSK"}
                                              : std::vector<std::string>{"Tavrin"}));
        ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        const fs::path folder = m_install.File(tarsk ? "tarsk" : "default");
        fs::create_directories(folder);
        const std::string path = (folder / "plant.tdb").string();
        fs::copy_file(m_plant, path);
        const Expected rows = Damage(path);
        ASSERT_FALSE(HasFailure());
        const Rows before = tztest::FileRows(path);
        ASSERT_NO_FATAL_FAILURE(Open(path, rows, true));
        ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileSave));
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        const Rows saved = tztest::FileRows(path);
        EXPECT_EQ(Minus(before, saved), Rows{}) << "rows the save lost";
        // What the save added: the DeviceNet page, its values and its link.
        {
            platform::Database db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
            const int page = ObjectOf(db, -156);
            for (const std::string& row : Minus(saved, before)) {
                const std::vector<std::string> columns = Columns(row);
                ASSERT_GE(columns.size(), 4u) << row;
                const bool ofPage = columns[0] == "Objects" ? std::stoi(columns[3]) == page
                                    : columns[0] == "Integers" && columns[2] == "-1"
                                        ? std::stoi(columns[3]) == page
                                        : std::stoi(columns[1]) == page;
                EXPECT_TRUE(ofPage) << "a row the open did not name: " << row;
            }
        }
        EXPECT_TRUE(m_app->CloseDatabase());
        ASSERT_NO_FATAL_FAILURE(Open(path, rows, false));
        ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileSave));
        EXPECT_EQ(tztest::FileRows(path), saved) << "the second save writes what the first wrote";
        EXPECT_TRUE(m_app->CloseDatabase());
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    }

    const std::string m_plant = m_install.File("plant.tdb");
    std::string m_choose;
    tztest::DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (const std::optional<int> chosen = tztest::ChooseFennModel(dialog, "FN-210-S"))
            return *chosen;
        return tztest::AnswerNoOrSaveAs(dialog, m_choose);
    }};
};

TEST_F(GaltFolderRows, InTheDefaultEditionEachIsNamedAsItIsAndKeptWhereItStands)
{
    Run(false);
}

TEST_F(GaltFolderRows, InTheTarskEditionEachIsNamedAsItIsAndKeptWhereItStands)
{
    Run(true);
}

} // namespace
} // namespace tavrin_rows_owners_do_not_hold_test
