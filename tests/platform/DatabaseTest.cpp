/*
 * Runs the database layer against real files in a temporary folder: bound values and column facts,
 * keyed files, open failures, transactions, copying and the count of code blocks run. Each test
 * makes its own folder first, so the databases declared after it are closed before the folder
 * goes. MakeTable supplies the Motor table that all but the failing-open test work on.
 */
#include "platform/CodeWork.h"
#include "platform/Database.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace database_test {
namespace {

using platform::Database;
using platform::DatabaseError;

// Creates the file, under the key if one is given, and hands the open connection to the caller.
// MotorID is SQLite's integer primary key, so the inserts that leave it out get a number assigned.
Database MakeTable(const std::string& path, const std::optional<std::string>& key = std::nullopt)
{
    Database db = Database::Open(path, Database::Mode::Create, key);
    db.ExecScript("CREATE TABLE Motor (MotorID INTEGER PRIMARY KEY, Model TEXT, Data BLOB)");
    return db;
}

TEST(Database, BoundValuesAreTakenLiterally)
{
    tztest::TempDir dir;
    Database db = MakeTable(dir.File("m.db"));
    // Put into the SQL text itself, the apostrophe would end a quoted literal and the rest would
    // run as SQL. Bound, it is stored and matched character for character.
    const std::string model = "O'Brien\"; DROP TABLE Motor; --";
    db.Prepare("INSERT INTO Motor (Model, Data) VALUES (?, ?)").Bind(1, model).Bind(2, platform::Blob{}).Execute();
    auto st = db.Prepare("SELECT Model, Data, MotorID FROM Motor WHERE Model = ?");
    st.Bind(1, model);
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Text(0), model);
    EXPECT_FALSE(st.IsNull(1)) << "an empty blob is not NULL";
    EXPECT_EQ(st.ColumnTable(0), "Motor");
    EXPECT_EQ(st.ColumnTable(2), "Motor");
    EXPECT_EQ(st.ColumnOrigin(0), "Model");
    EXPECT_EQ(st.ColumnDeclType(1), "BLOB");
    // The one inserted row was the only match, so the second step finds no more.
    EXPECT_FALSE(st.Step());
    // Created as "Motor" and found as "motor": the lookup ignores case.
    EXPECT_TRUE(db.TableExists("motor"));
    auto key = db.Column("Motor", "MotorID");
    EXPECT_TRUE(key.primaryKey);
    EXPECT_EQ(key.declaredType, "INTEGER");
    EXPECT_FALSE(db.Column("Motor", "Model").primaryKey);
    EXPECT_THROW(db.Column("Motor", "NoSuchColumn"), DatabaseError);
}

TEST(Database, KeyedFileRefusesWrongKeyAndOpensWithRightOne)
{
    tztest::TempDir dir;
    const std::string path = dir.File("keyed.db");
    {
        // The inner block closes this connection, so the opens below start from the file alone and
        // have to bring the key themselves.
        Database db = MakeTable(path, std::string("secret"));
        db.Prepare("INSERT INTO Motor (Model) VALUES (?)").Bind(1, "M1").Execute();
    }
    // A try block instead of EXPECT_THROW, because the kind of error matters too: under a wrong
    // key the file must be reported as not being a database.
    try {
        Database::Open(path, Database::Mode::ReadWrite, std::string("wrong"));
        FAIL() << "a wrong key must not open the file";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.IsNotADatabase()) << e.what();
    }
    EXPECT_THROW(Database::Open(path), DatabaseError) << "no key on a keyed file";
    Database db = Database::Open(path, Database::Mode::ReadOnly, std::string("secret"));
    auto st = db.Prepare("SELECT Model FROM Motor");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Text(0), "M1");
}

TEST(Database, NonDatabaseFileAndMissingFileFail)
{
    tztest::TempDir dir;
    std::ofstream(dir.File("text.tdb")) << "this is plain text, long enough to be looked at by the engine\n";
    try {
        Database::Open(dir.File("text.tdb"));
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.IsNotADatabase());
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    // The default mode does not create a file, so a missing one is an error and not an empty
    // database.
    EXPECT_THROW(Database::Open(dir.File("absent.tdb")), DatabaseError);
}

TEST(Database, TransactionRollsBackUnlessCommitted)
{
    tztest::TempDir dir;
    Database db = MakeTable(dir.File("t.db"));
    {
        // Leaves its block without Commit, so its destructor undoes the insert.
        platform::Transaction tx(db);
        db.Prepare("INSERT INTO Motor (Model) VALUES ('lost')").Execute();
    }
    {
        platform::Transaction tx(db);
        db.Prepare("INSERT INTO Motor (Model) VALUES ('kept')").Execute();
        tx.Commit();
    }
    // Joins the models of all rows into one text, so a surviving first insert would show up as a
    // second name next to "kept".
    auto st = db.Prepare("SELECT group_concat(Model) FROM Motor");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Text(0), "kept");
}

TEST(Database, CopyToWritesACompleteCopyUnderTheSameKey)
{
    tztest::TempDir dir;
    // One round without a key and one with; the key's presence, not its text, picks the file
    // names.
    for (const auto& key : {std::optional<std::string>{}, std::optional<std::string>{"pw"}}) {
        const std::string source = dir.File(key ? "k.db" : "p.db");
        const std::string target = dir.File(key ? "k2.db" : "p2.db");
        Database db = MakeTable(source, key);
        db.Prepare("INSERT INTO Motor (Model) VALUES (?)").Bind(1, "copied").Execute();
        // CopyTo is given only a path, while the source is still open. Opening the copy with the
        // source's key shows that the key was carried over.
        db.CopyTo(target);
        Database copy = Database::Open(target, Database::Mode::ReadOnly, key);
        auto st = copy.Prepare("SELECT Model FROM Motor");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.Text(0), "copied");
    }
}

// The test build counts the blocks of code the database layer runs: each row stepped and
// each text taken is at least one more.
TEST(Database, TheBlocksOfCodeItRunsAreCountedForEachRowItSteps)
{
    ASSERT_TRUE(platform::CodeWorkCounted());
    tztest::TempDir dir;
    Database db = MakeTable(dir.File("blocks.db"));
    // Fills the table with rows 1 to 1000, named M1 to M1000, in one statement.
    db.ExecScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                  "INSERT INTO Motor (MotorID, Model) SELECT i, 'M' || i FROM n");
    // Returns the blocks run while reading the first `rows` rows. Preparing and binding fall
    // inside the measured span, but happen once whatever the row count, so the difference of two
    // readings is down to the rows.
    const auto blocksOfReading = [&](int rows) {
        const std::int64_t before = platform::CodeBlocksRun();
        auto read = db.Prepare("SELECT Model FROM Motor WHERE MotorID <= ?");
        read.Bind(1, rows);
        int seen = 0;
        while (read.Step())
            seen += read.Text(0).empty() ? 0 : 1;
        EXPECT_EQ(seen, rows);
        return platform::CodeBlocksRun() - before;
    };
    const std::int64_t few = blocksOfReading(10);
    const std::int64_t many = blocksOfReading(1000);
    EXPECT_GT(few, 0);
    // 990 more rows, each with at least one block for Step and one for Text, make at least 1980
    // more.
    EXPECT_GE(many - few, 2 * 990) << few << " blocks for 10 rows, " << many << " for 1000";
}

}  // namespace
}  // namespace database_test
