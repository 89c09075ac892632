// Tavrin started as the Tarsk edition on a workspace the program saved with VexaA and VexaT
// drives of the same instances, every page of each given values of its own: the edition
// reads the VexaA drives as VexaT drives, and each still opens with its own values, without a
// word; saved and opened again in either edition it keeps every drive and value. The moves
// are a part of the open's meter. A VexaA drive that would need an instance its new class no
// longer has is left out with one message naming it, and a save keeps it for the default
// edition. A file that really holds a doubled row is still reported.

#include "framework/model/DBStorage.h"
#include "framework/model/TzProgress.h"
#include "platform/Database.h"
#include "tests/app/shell/PlantFile.h"
#include "tests/app/shell/SlowOpenSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/ValueSnapshot.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace tavrin_tarsk_workspace_test {
namespace {

using namespace tztest;

constexpr unsigned kInsertVexaA = 42541;
constexpr unsigned kInsertVexaT = 42700;

// Drive name -> "page class/attribute id" -> the stored value's plain text, for every drive of
// the root and every page below it; a VexaA class is taken as the class the Tarsk edition
// reads it under, so that a drive read either way has the same keys.
using Values = std::map<std::string, std::map<std::string, std::string>>;
void Collect(const DBStorage& tarsk, TzObject& object, std::map<std::string, std::string>& values)
{
    object.Refresh();
    const int classId = tarsk.UpdateNewClass(static_cast<std::int16_t>(object.GetClass()));
    for (TzAttribute* attribute : object.GetProperties())
        if (attribute->GetAttribute() != -1)
            values[std::to_string(classId) + "/" + std::to_string(attribute->GetAttribute())] =
                attribute->GetInternalAsString();
    for (TzObject* child : object.GetChildren())
        Collect(tarsk, *child, values);
}
// The values of `expected` that the drive of the same name in `actual` shows otherwise, where
// both hold the attribute; the first few.
std::string Differences(const Values& expected, const Values& actual)
{
    std::string text;
    int count = 0;
    for (const auto& [drive, values] : expected) {
        const auto found = actual.find(drive);
        if (found == actual.end()) {
            text += drive + " missing\n";
            ++count;
            continue;
        }
        for (const auto& [key, value] : values) {
            const auto other = found->second.find(key);
            if (other != found->second.end() && other->second != value && ++count <= 8)
                text += drive + " " + key + ": " + value + " shown as " + other->second + "\n";
        }
    }
    return count ? std::to_string(count) + " differences:\n" + text : std::string();
}

// The one value an SQL count of the file gives.
int Count(const std::string& path, const char* sql)
{
    platform::Database db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
    auto count = db.Prepare(sql);
    return count.Step() ? static_cast<int>(count.Int64(0)) : -1;
}

// The totals of the progress meter while it shows.
class MeterTotals : public platform::Observer {
public:
    MeterTotals() { TzProgress::Instance()->AddObserver(this); }
    ~MeterTotals() override { TzProgress::Instance()->RemoveObserver(this); }
    MeterTotals(const MeterTotals&) = delete;
    MeterTotals& operator=(const MeterTotals&) = delete;
    void OnUpdate(platform::Subject*, platform::Message*) override
    {
        const TzProgress* progress = TzProgress::Instance();
        if (progress->IsMeterShown() && (totals.empty() || totals.back() != progress->GetTotal()))
            totals.push_back(progress->GetTotal());
    }
    std::vector<double> totals;
};

class TavrinTarskWorkspace : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_tarsk.SetTarsk(true);
    }
    Values ValuesOf(TzObject& root)
    {
        Values values;
        for (TzObject* drive : root.GetChildren())
            Collect(m_tarsk, *drive, values[drive->GetName()->GetValue()]);
        return values;
    }

    // A plant of the drives of the Insert commands, the values of each moved off their
    // defaults by its own step (which names it "Driv<step>" too), as the program saves it.
    void SaveDistinctPlant(const std::string& path, const std::vector<std::pair<unsigned, int>>& drives)
    {
        TzObject::SetFactory(TzGlobalDataMgr::Instance()->GetObjectFactory());
        {
            TzWorkspaceView tree;
            TzMorvaneApp maker;
            maker.SetWorkspaceView(&tree);
            maker.OnFileNew();
            for (const auto& [insert, step] : drives) {
                TzObject* drive = maker.GetOffLineNodeMgr()->InsertDrive(insert);
                EXPECT_NE(drive, nullptr);
                if (drive)
                    Perturb(*drive, step);
            }
            m_choose = path;
            EXPECT_TRUE(maker.SaveDatabase());
            EXPECT_TRUE(maker.CloseDatabase());
        }
        TzObject::SetFactory(nullptr);
        TzGlobalDataMgr::DestroyInstance();
    }
    void SaveDistinctPlant()
    {
        SaveDistinctPlant(m_plant, {{kInsertVexaA, 1}, {kInsertVexaT, 2}, {kInsertVexaA, 3}, {kInsertVexaT, 4}});
    }
    // The values the program shows for the drives of the file.
    Values Opened(const std::string& path)
    {
        EXPECT_TRUE(m_app->CloseDatabase());
        m_messages.Clear();
        EXPECT_TRUE(m_app->OpenDocumentFile(path));
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        return m_app->GetOffLineRoot() ? ValuesOf(*m_app->GetOffLineRoot()) : Values{};
    }

    const std::string m_plant = m_install.File("plant.tdb");
    DBStorage m_tarsk{m_install.File("classes")};  // only its class remap is asked
    std::string m_choose;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_choose); }};
};

TEST_F(TavrinTarskWorkspace, VexaAAndVexaTDrivesOfTheSameInstancesEachKeepTheirOwnValues)
{
    m_drive.SetValue("SET702", "0"); // no drive on the line
    SaveDistinctPlant();
    // Each family's drives alone, with the same values: what each drive shows of its own.
    const std::string vexaA = m_install.File("vexaA.tdb");
    const std::string vexaT = m_install.File("vexaT.tdb");
    SaveDistinctPlant(vexaA, {{kInsertVexaA, 1}, {kInsertVexaA, 3}});
    SaveDistinctPlant(vexaT, {{kInsertVexaT, 2}, {kInsertVexaT, 4}});

    // "Tavrin -Tarsk plant.tdb".
    m_messages.Clear();
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "-Tarsk", m_plant}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_app->GetDBStorage()->GetLeftOutRows(), 0);
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 4);
    for (TzObject* drive : m_app->GetOffLineRoot()->GetChildren())
        EXPECT_EQ(drive->GetClass(), -700) << drive->GetName()->GetValue();
    const Values shown = ValuesOf(*m_app->GetOffLineRoot());
    ASSERT_TRUE(m_app->SaveDatabase());

    Values own = Opened(vexaA);
    own.merge(Opened(vexaT));
    ASSERT_EQ(own.size(), 4u);
    ASSERT_NE(own.at("Driv1"), own.at("Driv2"));
    EXPECT_EQ(Differences(own, shown), "");

    // Saved, then opened again in the Tarsk edition and in the default one.
    for (const bool tarsk : {true, false}) {
        SCOPED_TRACE(tarsk ? "Tarsk" : "default");
        m_app->m_bTarsk = tarsk;
        const Values reopened = Opened(m_plant);
        EXPECT_FALSE(m_app->IsDatabaseModified()) << "nothing left to remap";
        ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 4);
        EXPECT_EQ(Differences(shown, reopened), "");
    }
}

TEST_F(TavrinTarskWorkspace, AFileThatReallyDoublesARowIsStillReported)
{
    m_drive.SetValue("SET702", "0");
    SaveDistinctPlant();
    {
        // A second Objects row of VexaA drive 1 linked from the root, the file's check value
        // gone with the change (as a file saved before the program wrote one).
        platform::Database db = platform::Database::Open(m_plant);
        db.ExecScript("INSERT INTO Objects (Class, Instance) VALUES (-600, 1);"
                      "INSERT INTO Integers (Object, Attribute, Value) SELECT r.Object, -1, last_insert_rowid() "
                      "FROM Objects r WHERE r.Class = -181 AND r.Instance = 1");
    }
    TakeOffCheckValue(m_plant);
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "-Tarsk"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_TRUE(m_app->CloseDatabase());
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"Corrupted data file. Data may have been lost.\none damaged row of plant.tdb was "
                                       "left out; the file keeps it until it is saved. plant.tdb holds \"Driv1\" "
                                       "(class -700), which the workspace cannot take."});
    EXPECT_EQ(m_app->GetOffLineItem()->childCount(), 4);
}

// The classes that the Tarsk edition moves VexaA drives and pages to are full (every instance
// up to 10000 taken) in a file the engine changed: its VexaA drives are left out with one
// message naming them, the VexaT drives open with their values, and a save keeps every row of
// the file, so that the default edition opens all four drives of it again.
TEST_F(TavrinTarskWorkspace, DrivesWhoseNewClassIsFullAreNamedOnceAndASaveKeepsThem)
{
    m_drive.SetValue("SET702", "0");
    SaveDistinctPlant();
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    const Values all = Opened(m_plant);
    ASSERT_EQ(all.size(), 4u);
    const Values vexaT{{"Driv2", all.at("Driv2")}, {"Driv4", all.at("Driv4")}};

    const struct {
        const char* what;
        int full;
    } cases[] = {{"the drive class", -700}, {"the class of the mode configuration page", -699}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Under the plant's own name: the root folder takes the name of its file.
        const std::filesystem::path folder = m_install.File("case" + std::to_string(index++));
        std::filesystem::create_directories(folder);
        const std::string path = (folder / "plant.tdb").string();
        std::filesystem::copy_file(m_plant, path);
        platform::Database::Open(path)
            .Prepare("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                     "INSERT INTO Objects (Class, Instance) SELECT ?1, i FROM n "
                     "WHERE NOT EXISTS (SELECT 1 FROM Objects WHERE Class = ?1 AND Instance = i)")
            .Bind(1, c.full)
            .Execute();
        TakeOffCheckValue(path);
        const std::multiset<std::string> rows = FileRows(path);

        m_app->m_bTarsk = true;
        ASSERT_TRUE(m_app->CloseDatabase());
        m_messages.Clear();
        ASSERT_TRUE(m_app->OpenDocumentFile(path)) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_EQ(m_messages.Texts(),
                  std::vector<std::string>{"2 drives of plant.tdb were not opened (Driv1, Driv3): this edition reads "
                                           "them under classes whose every instance is taken. The file keeps them, "
                                           "also when it is saved.\n\nDrives this edition did not open:\nDriv1\n"
                                           "Driv3"});
        ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 2);
        EXPECT_EQ(Differences(vexaT, ValuesOf(*m_app->GetOffLineRoot())), "");
        m_messages.Clear();
        ASSERT_TRUE(m_app->SaveDatabase());
        EXPECT_TRUE(m_messages.Texts().empty()) << "nothing to ask: " << ::testing::PrintToString(m_messages.Texts());
        // (The edition adds the values its own VexaT pages have beyond the default edition's.)
        const std::multiset<std::string> saved = FileRows(path);
        EXPECT_TRUE(std::includes(saved.begin(), saved.end(), rows.begin(), rows.end())) << "every row of the file";

        m_app->m_bTarsk = false;
        const Values reopened = Opened(path);
        EXPECT_EQ(reopened.size(), 4u);
        EXPECT_EQ(Differences(all, reopened), "");
    }
}

// Rows of VexaA classes the tree keeps out (a VexaA control panel folder and faults page, and a
// VexaA drive with its motor page, linked under an Ostrel drive) are saved by the Tarsk
// edition as the file holds them: the open names them by the file's classes, and the file
// the user saves after renaming the Ostrel drive differs from the one opened by that name
// alone, also after an open and save more. In a file whose tree holds a VexaA drive too,
// which the edition reads as a VexaT drive, the kept rows are saved as they were all the same.
TEST_F(TavrinTarskWorkspace, RowsTheTreeKeepsOutAreSavedAsTheFileHoldsThem)
{
    m_drive.SetValue("SET702", "0");
    constexpr unsigned kInsertOstrel = 42548;
    SaveDistinctPlant(m_plant, {{kInsertVexaA, 1}, {kInsertOstrel, 2}});
    // The kept rows, with values of their own, under the Ostrel drive (Driv2); the folder and
    // the faults page at the instance given. The objects are those after the file's last one.
    const auto keepUnderOstrel = [](const std::string& path, int instance) {
        const int last = Count(path, "SELECT max(Object) FROM Objects");
        std::string script =
            "INSERT INTO Objects (Class, Instance) VALUES (-583, $), (-586, $), (-600, 7), (-590, 7);"
            "INSERT INTO Integers (Object, Attribute, Value) SELECT Object, 1, 516 FROM Objects "
            "WHERE (Class, Instance) IN (VALUES (-583, $), (-586, $), (-600, 7), (-590, 7)) AND Object > #;"
            "INSERT INTO Integers (Object, Attribute, Value) SELECT Object, 123, -Class FROM Objects "
            "WHERE (Class, Instance) IN (VALUES (-583, $), (-586, $), (-600, 7), (-590, 7)) AND Object > #;"
            "INSERT INTO Integers (Object, Attribute, Value) SELECT d.Object, -1, k.Object FROM Objects d, Objects k "
            "WHERE d.Class = -1200 AND (k.Class, k.Instance) IN (VALUES (-583, $), (-586, $), (-600, 7)) "
            "AND k.Object > # ORDER BY k.Object;"
            "INSERT INTO Integers (Object, Attribute, Value) SELECT d.Object, -1, p.Object FROM Objects d, Objects p "
            "WHERE d.Class = -600 AND d.Instance = 7 AND p.Class = -590 AND p.Instance = 7";
        for (std::size_t at = script.find('$'); at != std::string::npos; at = script.find('$'))
            script.replace(at, 1, std::to_string(instance));
        for (std::size_t at = script.find('#'); at != std::string::npos; at = script.find('#'))
            script.replace(at, 1, std::to_string(last));
        platform::Database::Open(path).ExecScript(script);
        return last;
    };
    // Each row by what it is and where it stands, in the text and on a line of the details.
    const std::string rows[] = {"\"Control Panel\" (class -583) in Driv2", "\"Faults\" (class -586) in Driv2",
                                "\"Drive\" (class -600) in Driv2"};
    const std::string kept = "3 rows of plant.tdb were left out; the file keeps them, also when it is saved. "
                             "Nothing is lost. Objects where their holders have no place for them: " +
                             rows[0] + ", " + rows[1] + ", " + rows[2] +
                             ".\n\nObjects where their holders have no place for them:\n" + rows[0] + "\n" + rows[1] +
                             "\n" + rows[2];
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "-Tarsk"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_TRUE(m_app->CloseDatabase());

    // The plant as the edition saved it (its VexaA drive read as a VexaT drive), with the rows.
    const std::filesystem::path folder = m_install.File("settled");
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "plant.tdb").string();
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
    ASSERT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    m_app->GetDBStorage()->SaveDBAs(path);
    m_app->GetDBStorage()->SetModified(false);
    ASSERT_TRUE(m_app->CloseDatabase());
    keepUnderOstrel(path, 1);
    const std::multiset<std::string> before = FileRows(path);
    ASSERT_EQ(Count(path, "SELECT count(*) FROM Objects WHERE Class = -683 AND Instance = 1"), 1)
        << "the control panel folder's place is taken under its new class";

    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(path));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts().front(), kept);
    TzObject* ostrel = nullptr;
    for (TzObject* drive : m_app->GetOffLineRoot()->GetChildren())
        if (drive->GetName()->GetValue() == "Driv2")
            ostrel = drive;
    ASSERT_NE(ostrel, nullptr);
    // What the user changes: the Ostrel drive's name.
    ASSERT_TRUE(ostrel->GetName()->SetAsString("Ostrel", TzValueOrigin::Given));
    m_messages.Clear();
    ASSERT_TRUE(m_app->SaveDatabase());
    const std::multiset<std::string> saved = FileRows(path);
    const auto minus = [](const std::multiset<std::string>& from, const std::multiset<std::string>& in) {
        std::vector<std::string> rows;
        std::set_difference(from.begin(), from.end(), in.begin(), in.end(), std::back_inserter(rows));
        return rows;
    };
    const std::vector<std::string> gone = minus(before, saved);
    const std::vector<std::string> come = minus(saved, before);
    ASSERT_EQ(gone.size(), 1u) << ::testing::PrintToString(gone);
    ASSERT_EQ(come.size(), 1u) << ::testing::PrintToString(come);
    EXPECT_TRUE(gone.front().starts_with("Strings|") && gone.front().ends_with("|Driv2")) << gone.front();
    EXPECT_EQ(come.front(), gone.front().substr(0, gone.front().size() - 5) + "Ostrel");
    ASSERT_TRUE(m_app->CloseDatabase());
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(path));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    std::string renamed = kept;
    for (std::size_t at = renamed.find("Driv2"); at != std::string::npos; at = renamed.find("Driv2"))
        renamed.replace(at, 5, "Ostrel");
    EXPECT_EQ(m_messages.Texts().front(), renamed);
    m_app->GetDBStorage()->SaveDBAs(path);
    EXPECT_EQ(FileRows(path), saved);
    m_app->GetDBStorage()->SetModified(false);
    ASSERT_TRUE(m_app->CloseDatabase());

    // The plant itself, its VexaA drive in the tree: the kept objects, their values and their
    // links are saved as the file holds them.
    const int last = keepUnderOstrel(m_plant, 7);
    std::set<std::string> keptObjects;
    {
        platform::Database db = platform::Database::Open(m_plant, platform::Database::Mode::ReadOnly);
        auto objects = db.Prepare("SELECT Object FROM Objects WHERE Object > " + std::to_string(last));
        while (objects.Step())
            keptObjects.insert(objects.Text(0));
    }
    ASSERT_EQ(keptObjects.size(), 4u);
    std::vector<std::string> keptRows;
    for (const std::string& row : FileRows(m_plant)) {
        std::vector<std::string> columns;
        std::stringstream in(row);
        for (std::string column; std::getline(in, column, '|');)
            columns.push_back(column);
        const bool object = columns[0] == "Objects" && keptObjects.contains(columns[3]);
        const bool value = columns[0] != "Objects" && columns[0] != "Files" && keptObjects.contains(columns[1]);
        const bool link = columns[0] == "Integers" && columns[2] == "-1" && keptObjects.contains(columns[3]);
        if (object || value || link)
            keptRows.push_back(row);
    }
    ASSERT_EQ(keptRows.size(), 4u * 3u + 4u) << "the objects, their two values each, and their links";
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts().front(), kept);
    ASSERT_TRUE(m_app->SaveDatabase());
    const std::multiset<std::string> plantSaved = FileRows(m_plant);
    for (const std::string& row : keptRows)
        EXPECT_TRUE(plantSaved.contains(row)) << row;
    EXPECT_EQ(Count(m_plant, "SELECT count(*) FROM Objects WHERE Class = -700"), 1) << "the VexaA drive read as VexaT";
}

// The moves of the remap are steps of the open's meter, with the rows the objects take and the
// objects the tree's nodes show (about as many): a file of the plant's drives and 30,000
// folders, which takes more than a second to open. (That the remap steps the meter as it goes
// is the storage's test.)
TEST_F(TavrinTarskWorkspace, TheMovesOfTheRemapAreStepsOfTheOpensMeter)
{
    m_drive.SetValue("SET702", "0");
    SaveDistinctPlant();
    const std::string wide = m_install.File("wide.tdb");
    WriteWideWorkspace(m_plant, wide);
    const int moved = Count(wide, "SELECT count(*) FROM Objects WHERE Class BETWEEN -600 AND -561 "
                                  "OR Class IN (-560, -530, -527, -526, -523, -521)");
    const int links = Count(wide, "SELECT count(*) FROM Integers WHERE Attribute = -1");
    ASSERT_GT(moved, 2);
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "-Tarsk"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_TRUE(m_app->CloseDatabase());
    m_messages.Clear();
    const MeterTotals meter;
    ASSERT_TRUE(m_app->OpenDocumentFile(wide));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    // (The links of the pages the edition's VexaT drives add are counted once they are made.)
    ASSERT_EQ(meter.totals.size(), 1u);
    EXPECT_GE(meter.totals.front(), moved + 2 * links);
    EXPECT_LE(meter.totals.front(), moved + 2 * m_app->GetDBStorage()->LinkCount());
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 4u + 30000u);
}

}  // namespace
}  // namespace tavrin_tarsk_workspace_test
