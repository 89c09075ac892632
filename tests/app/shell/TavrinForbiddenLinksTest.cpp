// A ".tdb" whose links break the shape of a tree (a link repeated, a page under two drives,
// an object under itself or under its own page, a page of one drive family under a drive of
// another, a second Objects row of a drive linked beside it) opened by the program: a file
// without its check value (saved before the program wrote one, or with the value lost) opens
// without those links, says so
// once with their number, marks nothing modified and is saved over only when the user says
// so; the same file with its check value is refused by it. A drive stored at instance 0 is
// left out too, but kept in the file through every save. A file with 20,000 repeated links
// opens with the tree of its distinct rows and says so once (how long that takes against the
// distinct rows is bench_storage's BM_AttachRepeatedLinks).

#include "framework/model/DBStorage.h"
#include "platform/CodeWork.h"
#include "platform/Database.h"
#include "tests/app/shell/PlantFile.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace tavrin_forbidden_links_test {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kInsertVexaA = 42541;
constexpr unsigned kInsertVexaND = 61606;
constexpr int kRootClass = -181;
constexpr int kVexaADrive = -600;
constexpr int kVexaAMotor = -590;
constexpr int kVexaNDDrive = -1259;
constexpr int kVexaNDMotor = -1249;

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The file as a save before the check value wrote it: both header words of the value zero.
std::string WithoutCheckValue(std::string bytes)
{
    std::fill_n(bytes.begin() + 60, 4, '\0');
    std::fill_n(bytes.begin() + 68, 4, '\0');
    return bytes;
}

// The file's check value made to cover the file as the engine changed it last (its change
// counter), so that only the value itself can tell that the bytes changed since the save.
std::string WithCheckValueOfItsCounter(std::string bytes)
{
    bytes[70] = bytes[26];
    bytes[71] = bytes[27];
    return bytes;
}

// "one damaged row" or "<n> damaged rows", as the program counts them.
std::string DamagedRows(int rows)
{
    return rows == 1 ? std::string("one damaged row") : std::to_string(rows) + " damaged rows";
}

// The object number of (class, instance), or of the first child of `parent` of the class.
int Object(platform::Database& db, int classId, int instance)
{
    auto find = db.Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance = ?");
    find.Bind(1, classId).Bind(2, instance);
    return find.Step() ? static_cast<int>(find.Int64(0)) : 0;
}
int ChildOfClass(platform::Database& db, int parent, int classId)
{
    auto find = db.Prepare("SELECT i.Value FROM Integers i JOIN Objects o ON o.Object = i.Value "
                           "WHERE i.Object = ? AND i.Attribute = -1 AND o.Class = ? ORDER BY i.rowid");
    find.Bind(1, parent).Bind(2, classId);
    return find.Step() ? static_cast<int>(find.Int64(0)) : 0;
}
// The link rows of a file.
int LinkRows(const std::string& path)
{
    platform::Database db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
    auto count = db.Prepare("SELECT count(*) FROM Integers WHERE Attribute = -1");
    return count.Step() ? static_cast<int>(count.Int64(0)) : -1;
}
// A new Objects row of (class, instance), its object number.
int AddObject(platform::Database& db, int classId, int instance)
{
    db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)").Bind(1, classId).Bind(2, instance).Execute();
    return static_cast<int>(db.LastInsertId());
}
void Link(platform::Database& db, int parent, int child)
{
    db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, -1, ?)")
        .Bind(1, parent)
        .Bind(2, child)
        .Execute();
}

class ForbiddenLinks : public tztest::TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        // A plant of two VexaA drives and a VexaN_D drive.
        ASSERT_NO_FATAL_FAILURE(tztest::SavePlant({kInsertVexaA, kInsertVexaA, kInsertVexaND}, m_plant, m_choose));
        m_good = Bytes(m_plant);
        ASSERT_FALSE(m_good.empty());
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
        ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        ASSERT_TRUE(m_app->CloseDatabase());
        m_messages.Clear();
    }

    // The plant with the changes of `change` made to a copy of it at `path` through the
    // engine (so with a check value that no longer fits), its bytes afterwards.
    std::string Changed(const std::string& path, const std::function<void(platform::Database&)>& change)
    {
        Write(path, m_good);
        {
            platform::Database db = platform::Database::Open(path);
            change(db);
        }
        return Bytes(path);
    }

    // Whether the messages are the one of an open that left `rows` rows of "plant.tdb" out:
    // the text of the first row left out (a drive's pages or the folders'), then the count.
    // The one message of rows left out: the system's lead, their count, and `named`, which
    // names and places each (after the count's sentence).
    static bool SaidLeftOut(const std::vector<std::string>& said, int rows, const std::string& named)
    {
        const std::string count =
            rows == 1 ? "\none damaged row of plant.tdb was left out; the file keeps it until it is saved."
                      : "\n" + DamagedRows(rows) + " of plant.tdb were left out; the file keeps them until it is saved.";
        return said.size() == 1 &&
               (said.front() == "Corrupted data file. Data may have been lost." + count + named ||
                said.front() == "Corrupted project database. Data may have been lost." + count + named);
    }

    const std::string m_plant = m_install.File("plant.tdb");
    std::string m_good;
    std::string m_choose;  // what the file dialogs choose
    tztest::DialogDriver m_dialogs{[this](QDialog& dialog) { return tztest::AnswerNoOrSaveAs(dialog, m_choose); }};
};

TEST_F(ForbiddenLinks, WithoutACheckValueTheyAreLeftOutOnceAndWithOneTheFileIsRefused)
{
    // Each case adds its links, as (parent, child) object numbers, to the plant.
    using Links = std::vector<std::pair<int, int>>;
    // Each named by what it leads to and where it stands, every one of several on a line of
    // the details.
    const struct {
        const char* what;
        std::function<Links(platform::Database&)> links;
        const char* named;
    } cases[] = {
        {"a link repeated",
         [](platform::Database& db) {
             const int root = Object(db, kRootClass, 1);
             const int drive = Object(db, kVexaADrive, 1);
             return Links{{root, drive}, {root, drive}};
         },
         " Damaged rows the workspace leaves out: \"Drive\" (class -600) in plant.tdb, \"Drive\" (class -600) in "
         "plant.tdb.\n\nDamaged rows the workspace leaves out:\n\"Drive\" (class -600) in plant.tdb\n\"Drive\" "
         "(class -600) in plant.tdb"},
        {"a page linked under two drives",
         [](platform::Database& db) {
             return Links{{Object(db, kVexaADrive, 2), ChildOfClass(db, Object(db, kVexaADrive, 1), kVexaAMotor)}};
         },
         " Drive1 holds \"Motor\" (class -590), which the workspace cannot take."},
        {"a drive linked under itself",
         [](platform::Database& db) {
             const int drive = Object(db, kVexaADrive, 2);
             return Links{{drive, drive}};
         },
         " Drive1 holds \"Drive1\" (class -600), which the workspace cannot take."},
        {"a drive linked under its own page",
         [](platform::Database& db) {
             const int drive = Object(db, kVexaNDDrive, 1);
             return Links{{ChildOfClass(db, drive, kVexaNDMotor), drive}};
         },
         " Drive (drive 1 of 3) > Motor holds \"Drive\" (class -1259), which the workspace cannot take."},
        {"the root linked under a drive",
         [](platform::Database& db) { return Links{{Object(db, kVexaNDDrive, 1), Object(db, kRootClass, 1)}}; },
         " Drive (drive 1 of 3) holds \"plant.tdb\" (class -181), which the workspace cannot take."},
        {"a page of a VexaN_D drive under a VexaA drive",
         [](platform::Database& db) {
             return Links{{Object(db, kVexaADrive, 1), ChildOfClass(db, Object(db, kVexaNDDrive, 1), kVexaNDMotor)}};
         },
         " Drive (drive 2 of 3) holds \"Motor\" (class -1249), which the workspace cannot take."},
        {"a second Objects row of a drive's class and instance",
         [](platform::Database& db) { return Links{{Object(db, kRootClass, 1), AddObject(db, kVexaADrive, 1)}}; },
         " plant.tdb holds \"Drive\" (class -600), which the workspace cannot take."},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = m_install.File("case" + std::to_string(index++));
        fs::create_directories(folder);
        // Under the plant's own name: the root folder takes the name of its file.
        const std::string path = (folder / "plant.tdb").string();
        std::size_t added = 0;
        const std::string changed = Changed(path, [&](platform::Database& db) {
            const Links links = c.links(db);
            for (const auto& [parent, child] : links) {
                ASSERT_NE(parent, 0);
                ASSERT_NE(child, 0);
                Link(db, parent, child);
            }
            added = links.size();
        });
        const int rows = static_cast<int>(added);

        // Without the check value: opened without the links, said once, nothing modified.
        const std::string older = WithoutCheckValue(changed);
        Write(path, older);
        m_messages.Clear();
        ASSERT_TRUE(m_app->OpenDocumentFile(path)) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_TRUE(SaidLeftOut(m_messages.Texts(), rows, c.named)) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_FALSE(m_app->IsDatabaseModified());
        const TzKestFolder* root = m_app->GetOffLineRoot();
        ASSERT_EQ(root->GetChildren().size(), 3u) << "the three drives, once each";
        for (TzObject* drive : root->GetChildren())
            EXPECT_NE(drive->GetChildren().size(), 0u);
        EXPECT_EQ(m_app->GetDBStorage()->LinkCount(), LinkRows(path) - rows) << "left out of the working copy";

        // Save asks before it writes over the file; Cancel writes nothing.
        m_messages.Clear();
        m_messages.Answer(platform::MsgAnswer::kCancel);
        EXPECT_FALSE(m_app->SaveDatabase());
        ASSERT_FALSE(m_messages.Texts().empty());
        EXPECT_EQ(m_messages.Texts().front(),
                  "plant.tdb was opened with " + DamagedRows(rows) + " left out.  Saving over the file loses " +
                      (rows == 1 ? "it" : "them") +
                      " for good.\n\nSave over the file anyway?  (No saves the workspace under another name.)");
        m_messages.Clear();
        EXPECT_TRUE(m_app->CloseDatabase());
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_EQ(Bytes(path), older) << "the file is as it was";

        // With a check value: refused by it, before any row is read.
        const std::string stamped = WithCheckValueOfItsCounter(changed);
        Write(path, stamped);
        m_messages.Clear();
        EXPECT_FALSE(m_app->OpenDocumentFile(path));
        EXPECT_FALSE(m_app->IsDatabaseOpen());
        const std::vector<std::string> said = m_messages.Texts();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.front().rfind("Unable to open " + path, 0), 0u) << said.front();
        EXPECT_NE(said.front().find("The file's bytes differ from those it was saved with."), std::string::npos)
            << said.front();
        EXPECT_EQ(Bytes(path), stamped);
    }

    // A file saved over after the question holds the tree as it was opened and opens
    // without a word.
    const std::string path = m_install.File("case0/plant.tdb");
    Write(path, WithoutCheckValue(Changed(path, [](platform::Database& db) {
              Link(db, Object(db, kRootClass, 1), Object(db, kVexaADrive, 1));
          })));
    ASSERT_TRUE(m_app->OpenDocumentFile(path));
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kYes);
    EXPECT_TRUE(m_app->SaveDatabase());
    EXPECT_TRUE(m_app->CloseDatabase());
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(path));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 3u);
}

// A drive whose Objects row says instance 0 (a row the program never writes) is left out with
// the open's one message and kept in the file: it is not taken for a new drive and stored
// again, so three opens and saves leave the file's size and rows as they were.
TEST_F(ForbiddenLinks, ADriveStoredAtInstanceZeroIsSaidAtEachOpenAndTheFileNeverGrows)
{
    const std::string path = m_install.File("zero/plant.tdb");
    fs::create_directories(fs::path(path).parent_path());
    Write(path, WithoutCheckValue(Changed(path, [](platform::Database& db) {
              db.Prepare("UPDATE Objects SET Instance = 0 WHERE Class = ? AND Instance = 2").Bind(1, kVexaADrive).Execute();
          })));
    const auto size = fs::file_size(path);
    const std::multiset<std::string> rows = tztest::FileRows(path);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        m_messages.Clear();
        ASSERT_TRUE(m_app->OpenDocumentFile(path)) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_EQ(m_messages.Texts(),
                  std::vector<std::string>{"one damaged row of plant.tdb was left out; the file keeps it, also when it "
                                           "is saved. Nothing is lost. plant.tdb holds \"Drive1\" (class -600) at "
                                           "instance 0, where no object of this program is stored."});
        EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u) << "the drives at their instances";
        EXPECT_FALSE(m_app->IsDatabaseModified());
        m_messages.Clear();
        ASSERT_TRUE(m_app->SaveDatabase());
        EXPECT_TRUE(m_messages.Texts().empty()) << "nothing is lost, nothing to ask";
        ASSERT_TRUE(m_app->CloseDatabase());
        EXPECT_EQ(fs::file_size(path), size);
        EXPECT_EQ(tztest::FileRows(path), rows);
    }
}

// 20,000 links from the root to the same drive, beside 20,000 folders: the open leaves the
// repeated links out as it meets them and says so once, every time the file is opened. Its
// work grows with the rows, not with their square: the engine's steps of the open (the rows
// it visits, compares and writes) are those of the folders alone and less than as much again.
TEST_F(ForbiddenLinks, TwentyThousandRepeatedLinksAreLeftOutAndSaidOnceAtEachOpen)
{
    constexpr int kRows = 20000;
    const auto folders = [](platform::Database& db) {
        db.Prepare("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO Objects (Class, Instance) SELECT ?, i FROM n")
            .Bind(1, kRows + 1)
            .Bind(2, kRootClass)
            .Execute();
        db.Prepare("INSERT INTO Integers (Object, Attribute, Value) SELECT r.Object, -1, c.Object FROM Objects r "
                   "JOIN Objects c ON c.Class = r.Class AND c.Instance > 1 WHERE r.Class = ? AND r.Instance = 1")
            .Bind(1, kRootClass)
            .Execute();
    };
    const std::string distinct = m_install.File("distinct.tdb");
    Changed(distinct, folders);
    const std::string repeated = m_install.File("repeated.tdb");
    Changed(repeated, [&](platform::Database& db) {
        folders(db);
        db.Prepare("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO Integers (Object, Attribute, Value) SELECT ?, -1, ? FROM n")
            .Bind(1, kRows)
            .Bind(2, Object(db, kRootClass, 1))
            .Bind(3, Object(db, kVexaADrive, 1))
            .Execute();
    });

    // Each file opened twice, by turns: the engine's steps of each open, and the blocks of
    // code the program runs in memory (every unit of the database layer, the model, the
    // storages, the views and the application counts its own).
    struct Work {
        std::int64_t steps = 0;
        std::int64_t blocks = 0;
    };
    const auto open = [&](const std::string& path, const std::vector<std::string>& said) {
        m_messages.Clear();
        const std::int64_t before = platform::Database::Work().engineSteps;
        const std::int64_t blocksBefore = platform::CodeBlocksRun();
        EXPECT_TRUE(m_app->OpenDocumentFile(path));
        const Work work{platform::Database::Work().engineSteps - before, platform::CodeBlocksRun() - blocksBefore};
        EXPECT_EQ(m_messages.Texts(), said);
        EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), std::size_t(kRows) + 3);
        EXPECT_FALSE(m_app->IsDatabaseModified());
        EXPECT_TRUE(m_app->CloseDatabase());
        return work;
    };
    // Every row named, on a line of the details.
    const std::string row = "\"Drive\" (class -600) in repeated.tdb";
    std::string named = " Damaged rows the workspace leaves out: " + row;
    for (int k = 1; k < 10; ++k)
        named += ", " + row;
    named += " and " + std::to_string(kRows - 10) + " more.\n\nDamaged rows the workspace leaves out:";
    for (int k = 0; k < kRows; ++k)
        named += "\n" + row;
    const std::vector<std::string> once{"Corrupted data file. Data may have been lost.\n" + std::to_string(kRows) +
                                        " damaged rows of repeated.tdb were left out; the file keeps them until it "
                                        "is saved." + named};
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const Work distinctWork = open(distinct, {});
        const Work repeatedWork = open(repeated, once);
        RecordProperty("distinct_steps_" + std::to_string(round), std::to_string(distinctWork.steps));
        RecordProperty("repeated_steps_" + std::to_string(round), std::to_string(repeatedWork.steps));
        RecordProperty("distinct_blocks_" + std::to_string(round), std::to_string(distinctWork.blocks));
        RecordProperty("repeated_blocks_" + std::to_string(round), std::to_string(repeatedWork.blocks));
        EXPECT_GT(distinctWork.steps, kRows);
        EXPECT_LT(repeatedWork.steps, 2 * distinctWork.steps) << repeatedWork.steps << " steps against "
                                                              << distinctWork.steps;
        // The repeats cost about what as many distinct rows cost in memory too.
        ASSERT_TRUE(platform::CodeWorkCounted());
        EXPECT_GT(distinctWork.blocks, kRows);
        EXPECT_LT(repeatedWork.blocks, 2 * distinctWork.blocks) << repeatedWork.blocks << " blocks against "
                                                                << distinctWork.blocks;
    }
}

}  // namespace
}  // namespace tavrin_forbidden_links_test
