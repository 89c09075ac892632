// The set-up tool of the run command: what it reports and its exit status for each state of
// the settings and the file, and the migration that gives an older motor database the
// column defaults of the current schema without changing a row.

#include "motor_database_editor/database/MotorDatabaseSetup.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/records/MotorRecords.h"
#include "platform/MotorDatabaseSettings.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using kandor::MotorDatabaseSetup;
using kandor::MotorDbError;

namespace kandortest::motor_database_setup_test {
namespace {

// A motor database as the schema script made it before the column defaults.
platform::Database CreateOldMotorDatabase(const std::string& path)
{
    // KANDOR_TEST_DATA is a string literal joined to the file name at compile time. A stream that
    // fails to open throws nothing and leaves the text empty, so the check below is what tells of
    // a missing script. It is EXPECT and not ASSERT because ASSERT cannot be used in a function
    // that returns a value.
    std::ifstream script(KANDOR_TEST_DATA "/MotorDatabaseWithoutDefaults.sql");
    std::stringstream text;
    text << script.rdbuf();
    EXPECT_FALSE(text.str().empty());
    // The file gets the shared password, so that the set-up tool and the tests' own helpers can
    // open it like a motor database in use.
    platform::Database db = platform::Database::Open(path, platform::Database::Mode::Create,
                                                     platform::MotorDatabaseSettings::Password());
    db.ExecScript(text.str());
    return db;
}

// The names are sorted, so two databases compare equal whatever order their tables were made in. A
// migration that rebuilds a table may move its entry in sqlite_master.
std::vector<std::string> Tables(platform::Database& db)
{
    std::vector<std::string> tables;
    auto st = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (st.Step())
        tables.push_back(st.Text(0));
    return tables;
}

std::vector<std::string> ColumnNames(platform::Database& db, const std::string& table)
{
    std::vector<std::string> names;
    auto st = db.Prepare("PRAGMA table_info(" + platform::Database::QuoteIdentifier(table) + ")");
    while (st.Step())
        names.push_back(st.Text(1));
    return names;
}

// Every row of every table in the order a scan meets them, each value with its storage
// class and all its digits.
std::string AllRows(platform::Database& db)
{
    // The text is compared as a whole before and after a migration, so the select list is built
    // from the columns the table really has.
    std::string text;
    for (const std::string& table : Tables(db)) {
        const std::vector<std::string> names = ColumnNames(db, table);
        std::string select;
        for (const std::string& name : names) {
            const std::string column = platform::Database::QuoteIdentifier(name);
            // Each column adds two result columns, its storage class and then its value. For
            // columns A and B the list is typeof("A"), "A", typeof("B"), "B".
            select += (select.empty() ? "" : ", ") + ("typeof(" + column + "), " + column);
        }
        text += table + ":\n";
        // There is no ORDER BY on purpose: the order of a plain scan is part of what is compared.
        // Sorting here would hide rows that come back in another order.
        auto st = db.Prepare("SELECT " + select + " FROM " + platform::Database::QuoteIdentifier(table));
        while (st.Step()) {
            for (size_t c = 0; c < names.size(); ++c) {
                // Table column c has its storage class at result column 2c and its value at 2c +
                // 1, so the third column (c = 2) is read from 4 and 5.
                const int at = static_cast<int>(2 * c);
                const std::string type = st.Text(at);
                // Seventeen significant digits tell any two doubles apart, so a real that lost its
                // last bits in a copy shows up. A null gives an empty value; its type keeps it
                // apart from an empty text.
                std::string value = type == "real" ? QString::number(st.Double(at + 1), 'g', 17).toStdString()
                                                   : (type == "null" ? "" : st.Text(at + 1));
                text += names[c] + "=" + type + ":" + value + " ";
            }
            text += "\n";
        }
    }
    return text;
}

// Each table's columns with their types, keys and defaults.
std::string Columns(platform::Database& db)
{
    std::string text;
    for (const std::string& table : Tables(db)) {
        auto st = db.Prepare("PRAGMA table_info(" + platform::Database::QuoteIdentifier(table) + ")");
        while (st.Step())
            text += table + "." + st.Text(1) + " " + st.Text(2) + " notnull=" + st.Text(3) + " default="
                    + (st.IsNull(4) ? "none" : st.Text(4)) + " key=" + st.Text(5) + "\n";
    }
    return text;
}

QByteArray Bytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GoogleTest makes a new fixture object for each test, so each one starts with a temporary folder
// of its own.
class MotorDatabaseSetupTest : public ::testing::Test {
protected:
    tztest::TempDir m_dir;
};

// Compares the file with itself for its rows and with a new database for its columns. The first
// shows that nothing was lost, the second that the migration reached the current schema.
TEST_F(MotorDatabaseSetupTest, MigrationAddsTheDefaultsAndChangesNoRow)
{
    const std::string path = m_dir.File("Old.mdb");
    {
        // The connection lives only in this block, so the tool does not meet a file that the test
        // still holds open.
        platform::Database old = CreateOldMotorDatabase(path);
        // Motors of every kind, with values of every storage class, nulls, a negative ID
        // and rows inserted out of key order.
        old.ExecScript(R"sql(
            INSERT INTO Motor (MotorID, Model, StandardMotor, TypeID, Resistance, Inductance, ContinuousCurrent,
                               EncoderID, HallInputOffset, RatedVoltage, MtrModel, MtrRevision, RatedOutput)
                VALUES (7, 'Rot ''7'' "x"', 1, 0, 0.1, 12.5, 1e30, 3, -30, 230, 'R7', '0x1A', 0.75);
            INSERT INTO Motor (MotorID, Model, TypeID) VALUES (2, 'Lin2', 1);
            INSERT INTO Motor (MotorID, Model, TypeID, IntegralThermostat) VALUES (-5, 'Ind-5', 2, 1);
            INSERT INTO Motor (MotorID, Model) VALUES (4, 'Bare4');
            INSERT INTO RotaryMotor (MotorID, "Torque Constant", Inertia, PolesPerRevolution, GearBox,
                                     GearRatioNumerator, GearRatioDenominator)
                VALUES (7, 0.75, 1.25, 8, 1, 3, 30);
            INSERT INTO RotaryMotor (MotorID) VALUES (4);
            INSERT INTO LinearMotor (MotorID, ForceConstant, Mass, Ironless) VALUES (2, 100, 4.5, 1);
            INSERT INTO InductionMotor (MotorID, MaximumSpeed, MtrNameComment) VALUES (-5, 1500, 'comment');
            INSERT INTO Protection (MotorID, RthWE, CthWA) VALUES (7, 0.25, 1200);
            INSERT INTO Protection (MotorID) VALUES (2);
            INSERT INTO FluxSaturation (MotorID, `Index`, `Current`, Saturation) VALUES (7, 3, 0.375, 0.9);
            INSERT INTO FluxSaturation (MotorID, `Index`, `Current`, Saturation) VALUES (7, 1, 0.125, NULL);
            INSERT INTO FluxSaturation (MotorID, `Index`, `Current`) VALUES (2, 2, 0.25);
        )sql");
    }
    // The lambda is called on the spot, so its connection is gone again before Check opens the
    // file and rebuilds tables in it.
    const std::string rowsBefore = [&] {
        platform::Database db = tztest::OpenMotorDatabase(path);
        return AllRows(db);
    }();

    const QString file = QString::fromStdString(path);
    // InductionMotor holds a row too but is not in the list, since the report names just the
    // tables whose defaults were added. The parentheses round QStringList keep the macro from
    // taking the commas inside the braces as separators of its arguments.
    EXPECT_EQ(MotorDatabaseSetup::Check(file),
              (QStringList{"Motor database: " + file + " exists and opens (version 2015.05.04).",
                           "Motor database: added the current column defaults to Motor, RotaryMotor, LinearMotor, "
                           "Protection, FluxSaturation; no row was changed."}));

    platform::Database migrated = tztest::OpenMotorDatabase(path);
    // Motor 7 was inserted before 2 and -5, and flux index 3 before 1, so the text also covers the
    // order in which the rows are met.
    EXPECT_EQ(AllRows(migrated), rowsBefore);
    // The reference is made by the test helper for new databases and not written out here, so a
    // change of the schema needs no second list of columns in this test.
    platform::Database fresh = tztest::CreateMotorDatabase(m_dir.File("Fresh.mdb"));
    EXPECT_EQ(Columns(migrated), Columns(fresh)) << "the file's tables are now those of a new database";

    // The rebuilt tables still refer to each other.
    auto check = migrated.Prepare("PRAGMA foreign_key_check");
    EXPECT_FALSE(check.Step()) << "no reference was lost";
    EXPECT_THROW(migrated.ExecScript("INSERT INTO Protection (MotorID) VALUES (99)"), platform::DatabaseError)
        << "a row of no motor is refused";

    // A motor created now gets the new defaults.
    const short id = kandor::MotorRecords::AddRotaryMotor(migrated);
    // In SQL a text joined with NULL is NULL, so a single missing gear or thermal default spoils
    // the whole result instead of leaving a gap that is easy to overlook.
    auto values = migrated.Prepare(
        "SELECT r.GearRatioNumerator || ':' || r.GearRatioDenominator || ' ' || p.RthWA || '/' || p.CthWA || '/' "
        "|| p.RthWE || '/' || p.CthWE || ' ' || (SELECT group_concat(Saturation) FROM FluxSaturation f WHERE "
        "f.MotorID = r.MotorID) FROM RotaryMotor r JOIN Protection p ON p.MotorID = r.MotorID WHERE r.MotorID = ?");
    // Parameters count from 1 while result columns count from 0.
    values.Bind(1, id);
    ASSERT_TRUE(values.Step());
    // The gear terms print as 1 because they are integers, the thermal values with a decimal point
    // because they are reals. Eight saturations belong to the eight flux rows a new rotary motor
    // gets.
    EXPECT_EQ(values.Text(0), "1:1 0.1/1000.0/0.05/200.0 1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0");
    // Both connections are closed before the bytes are read, so that what is compared next is the
    // file at rest.
    migrated.Close();
    fresh.Close();

    // A file that has the defaults is left as it is.
    const QByteArray bytes = Bytes(path);
    // One line means only the "exists and opens" message: no table was found that lacks its
    // defaults, so the migration has nothing to report on a second run.
    EXPECT_EQ(MotorDatabaseSetup::Check(file).size(), 1);
    // Bytes are a stricter test than rows: a rebuild that ended with the same contents could still
    // alter the file.
    EXPECT_EQ(Bytes(path), bytes);
}

// Two limits of the migration. A table with other columns is skipped while the rest go on, but a
// missing table stops the whole file before any change.
TEST_F(MotorDatabaseSetupTest, ATableUnlikeTheSchemaIsLeftAndAMissingOneIsRefused)
{
    const std::string changed = m_dir.File("Changed.mdb");
    // The temporary database is destroyed at the end of this statement, so the file is no longer
    // open here when Check gets it.
    CreateOldMotorDatabase(changed).ExecScript("ALTER TABLE Motor ADD COLUMN Extra TEXT");
    const QStringList report = MotorDatabaseSetup::Check(QString::fromStdString(changed));
    // The size is asserted because report[1] and report[2] are read next, and an index past the
    // end of the list is not allowed.
    ASSERT_EQ(report.size(), 3);
    // Motor is missing from this list and has a line of its own below, so one odd table does not
    // keep the other four from their defaults.
    EXPECT_EQ(report[1], "Motor database: added the current column defaults to RotaryMotor, LinearMotor, Protection, "
                         "FluxSaturation; no row was changed.");
    EXPECT_EQ(report[2], "Motor database: the columns of Motor differ from the current schema; its defaults were "
                         "left as they are.");

    const std::string partial = m_dir.File("Partial.mdb");
    CreateOldMotorDatabase(partial).ExecScript("DROP TABLE FluxSaturation");
    const std::string columnsBefore = [&] {
        platform::Database db = tztest::OpenMotorDatabase(partial);
        return Columns(db);
    }();
    // The error is caught by hand because EXPECT_THROW alone would not give its text, and the text
    // must name both the file and the table.
    try {
        MotorDatabaseSetup::Check(QString::fromStdString(partial));
        // This failure does not end the test, so the comparison of the columns below still runs.
        ADD_FAILURE() << "a file without a table is no complete motor database";
    } catch (const MotorDbError& e) {
        EXPECT_EQ(std::string(e.what()), partial + ": The file has no table FluxSaturation.");
    }
    platform::Database db = tztest::OpenMotorDatabase(partial);
    // Columns includes the defaults. Had the tables that are present been migrated before the
    // missing one was noticed, their new defaults would show up here.
    EXPECT_EQ(Columns(db), columnsBefore) << "nothing was changed";
}

// Runs the tool with its own settings: the install folder and, when given, the database
// name of the user's settings.
class SetupTool : public MotorDatabaseSetupTest {
protected:
    // The -1 stands until the tool has ended by itself. It differs from both 0 and 1, so a crash
    // or a timeout cannot pass for an expected exit status.
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // Writes the settings the tool will find, runs it to its end and returns its status and
    // output. The install folder is only named, not made, so a test that needs it to exist must
    // create it first.
    Run Start(const QString& installFolder, const QString& configured)
    {
        const QString config = QString::fromStdString(m_dir.File("config"));
        const QString organisation = QLatin1String(platform::Settings::kOrganisation);
        // The machine's and the user's settings get separate trees below one folder, config/system
        // and config/user. The environment set up below points the tool at these two.
        QSettings machine(config + "/system/" + organisation + "/Tavrin.ini", QSettings::IniFormat);
        machine.setValue("Install", installFolder);
        // QSettings may hold changes back for a while. The sync puts them on the disk before
        // another process reads them.
        machine.sync();
        QSettings user(UserSettingsFile(), QSettings::IniFormat);
        // An empty name leaves the key out altogether, which is the state of a user who has never
        // had a motor database.
        if (!configured.isEmpty())
            user.setValue(platform::MotorDatabaseSettings::kFileName, configured);
        user.sync();

        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // On Unix these two variables decide where QSettings looks for user and system files.
        // Replacing both keeps the tool away from the settings of whoever runs the test; the rest
        // of the environment is passed on.
        environment.insert("XDG_CONFIG_HOME", config + "/user");
        environment.insert("XDG_CONFIG_DIRS", config + "/system");
        tool.setProcessEnvironment(environment);
        tool.start(MOTOR_SETUP_EXE, {});
        Run run;
        // The wait also fails when the program could not be started, and then the untouched Run
        // with -1 is returned.
        if (!tool.waitForFinished(60000))
            return run;
        // After a crash exitCode has no valid meaning, so it is used only after a normal exit.
        run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
        run.out = QString::fromLocal8Bit(tool.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(tool.readAllStandardError());
        return run;
    }
    QString UserSettingsFile() const
    {
        // Must stay the same path that XDG_CONFIG_HOME gives the tool: Start writes the configured
        // name here, and a test reads back here what the tool stored.
        return QString::fromStdString(m_dir.File("config")) + "/user/"
               + QLatin1String(platform::Settings::kOrganisation) + "/Tavrin.ini";
    }
    QString Install() const { return QString::fromStdString(m_dir.File("install")); }
};

TEST_F(SetupTool, AnExistingNamedFileIsCheckedMigratedAndReported)
{
    std::filesystem::create_directories(m_dir.File("install"));
    CreateOldMotorDatabase(m_dir.File("install/Custom.mdb")).Close();
    const Run run = Start(Install(), "Custom.mdb");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString path = Install() + "/Custom.mdb";
    EXPECT_EQ(run.out, "Motor database named in the settings: Custom.mdb\n"
                       "Motor database: " + path + " exists and opens (version 2015.05.04).\n"
                       "Motor database: added the current column defaults to Motor, RotaryMotor, LinearMotor, "
                       "Protection, FluxSaturation; no row was changed.\n");
    // A name in the settings is followed as it is, so the default name must not appear beside it.
    EXPECT_FALSE(QFile::exists(Install() + "/Motors.mdb")) << "no other database is made";
}

TEST_F(SetupTool, AMissingNamedFileIsCreatedKeyed)
{
    const Run run = Start(Install(), "Missing.mdb");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString path = Install() + "/Missing.mdb";
    EXPECT_EQ(run.out, "Motor database named in the settings: Missing.mdb\n"
                       "Motor database: " + path + " did not exist; created it, empty and keyed.\n");
    // Opening without a password must fail; the next line opens the same file with the shared one.
    EXPECT_THROW(platform::Database::Open(path.toStdString()), platform::DatabaseError) << "keyed";
    platform::Database db = tztest::OpenMotorDatabase(path.toStdString());
    // The created file must have the same columns and defaults as a new database from the test
    // helper, not merely open.
    EXPECT_EQ(Columns(db), [&] {
        platform::Database fresh = tztest::CreateMotorDatabase(m_dir.File("Fresh.mdb"));
        return Columns(fresh);
    }());
    auto motors = db.Prepare("SELECT count(*) FROM Motor");
    motors.Step();
    EXPECT_EQ(motors.Int64(0), 0);
    EXPECT_FALSE(QFile::exists(Install() + "/Motors.mdb"));
}

TEST_F(SetupTool, WithoutANameTheInstallFoldersDatabaseIsMadeAndNamed)
{
    // A null string makes Start leave the name out, so the report has no "named in the settings"
    // line and the tool picks the name itself.
    const Run run = Start(Install(), QString());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Motor database: " + Install() + "/Motors.mdb did not exist; created it, empty and keyed.\n"
                       "Settings: \"Kandor Filename\" now names Motors.mdb.\n");
    // A new QSettings object reads the file the tool's process wrote. The stored value is the bare
    // file name, without the install folder.
    QSettings user(UserSettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(user.value(platform::MotorDatabaseSettings::kFileName).toString(), "Motors.mdb");
}

// Four causes share one form: status 1, the cause on the error output, and on the standard output
// just the name that was found.
TEST_F(SetupTool, WhatCannotBeMadeOrOpenedEndsWithAMessageAndStatus1)
{
    // A folder that cannot be written; a superuser writes everywhere but in /proc.
    std::filesystem::create_directories(m_dir.File("locked"));
    std::filesystem::permissions(m_dir.File("locked"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // For a superuser access grants writing whatever the permission bits say, so the answer also
    // tells which folder and which system message to expect.
    const bool superuser = ::access(m_dir.File("locked").c_str(), W_OK) == 0;
    const QString locked = superuser ? QStringLiteral("/proc") : QString::fromStdString(m_dir.File("locked"));
    const QString lockedWhy = superuser ? QStringLiteral("No such file or directory") : QStringLiteral("Permission denied");
    // A folder that cannot be made, whoever runs the test: its parent is a file.
    std::ofstream(m_dir.File("plain")) << "a file";
    const QString underAFile = QString::fromStdString(m_dir.File("plain")) + "/install";
    std::filesystem::create_directories(m_dir.File("install"));
    QFile junk(Install() + "/Junk.mdb");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The contents are known exactly, so that the end of the test can show that a refused file was
    // not overwritten.
    junk.write(QByteArray(4096, 'x'));
    junk.close();

    const struct {
        const char* what;
        QString folder;
        QString configured;
        QString message;
    } cases[] = {
        {.what = "a folder that cannot be written", .folder = locked, .configured = "Motors.mdb",
         .message = locked + "/Motors.mdb cannot be created: the folder " + locked + " cannot be written: "
                    + lockedWhy + "."},
        {.what = "a folder that cannot be made", .folder = underAFile, .configured = "Shop.mdb",
         .message = underAFile + "/Shop.mdb cannot be created: the folder " + underAFile
                    + " cannot be made: Not a directory."},
        {.what = "a file that is no motor database", .folder = Install(), .configured = "Junk.mdb",
         .message = Install() + "/Junk.mdb: The file is not a motor database, or its password does not match."},
        {.what = "a name with a folder", .folder = Install(), .configured = "../Motors.mdb",
         .message = "The settings name the motor database \"../Motors.mdb\", which is not a file name of the install "
                    "folder " + Install() + "."},
    };
    // The cases share the folder but not the settings, since Start writes both values anew for
    // each one.
    for (const auto& c : cases) {
        const Run run = Start(c.folder, c.configured);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_EQ(run.err, "No motor database could be set up: " + c.message + "\n") << c.what;
        EXPECT_EQ(run.out, "Motor database named in the settings: " + c.configured + "\n")
            << c.what << ": what was found is reported, nothing as done";
    }
    EXPECT_EQ(Bytes(Install().toStdString() + "/Junk.mdb"), QByteArray(4096, 'x'));
    // From the install folder "../Motors.mdb" would lead to this place, one level up. The refused
    // name must not have made a file there.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(m_dir.File("Motors.mdb"))));
    // Gives the folder its full rights back once the last run of the tool is over.
    std::filesystem::permissions(m_dir.File("locked"), std::filesystem::perms::owner_all);
}

} // namespace
} // namespace kandortest::motor_database_setup_test
