// Opening a motor database, its version, and the empty database the run command sets up.

#include "motor_database_editor/database/MotorDatabase.h"
#include "motor_database_editor/database/MotorDatabaseSetup.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "platform/MotorDatabaseSettings.h"
#include "platform/Settings.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include <QFile>

using kandor::MotorDatabase;
using kandor::MotorDatabaseSetup;
using kandor::MotorDbError;

namespace kandortest::motor_database_test {
namespace {

class MotorDatabaseTest : public KandorTest {};

TEST_F(MotorDatabaseTest, VersionAndName)
{
    // The number holds year, month and day in two digits each: 15 05 04 reads 2015.05.04.
    EXPECT_EQ(MotorDatabase::GetDBVersion(m_db), 150504);
    EXPECT_EQ(MotorDatabase::VersionText(150504), "2015.05.04");
    // Only the folder and the last extension are cut off, so a dot inside the name stays.
    EXPECT_EQ(MotorDatabase::DatabaseName("/data/motors/Custom.2.mdb"), "Custom.2");
    // The row goes first and the table second, as both states must give 0 and not an error, and
    // the first cannot be tested once the table is gone.
    m_db.ExecScript("DELETE FROM Version");
    EXPECT_EQ(MotorDatabase::GetDBVersion(m_db), 0) << "no row";
    m_db.ExecScript("DROP TABLE Version");
    EXPECT_EQ(MotorDatabase::GetDBVersion(m_db), 0) << "no table";
}

TEST_F(MotorDatabaseTest, OpensOnlyAnExistingFileWithTheSharedPassword)
{
    MotorDatabase cn;
    cn.Open(Path());
    EXPECT_TRUE(cn.IsOpen());
    cn.Close();

    // A real database under another password, so the refusal comes from the key and not from
    // damaged contents.
    platform::Database other = platform::Database::Open(m_dir.File("other.mdb"), platform::Database::Mode::Create,
                                                         std::string("another password"));
    other.ExecScript("CREATE TABLE Version (Version INTEGER)");
    other.Close();
    try {
        cn.Open(QString::fromStdString(m_dir.File("other.mdb")));
        // FAIL ends the test here. It throws nothing, so the handler below cannot take it for the
        // expected error.
        FAIL() << "a file keyed otherwise must not open";
    } catch (const MotorDbError& e) {
        EXPECT_EQ(e.GetKind(), MotorDbError::Kind::Refused);
        // The message may reach the user, so it must not contain the shared password.
        EXPECT_EQ(std::string(e.what()).find(platform::MotorDatabaseSettings::kDefaultPassword), std::string::npos);
    }
    EXPECT_THROW(cn.Open(QString::fromStdString(m_dir.File("missing.mdb"))), MotorDbError);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(m_dir.File("missing.mdb")))) << "opening never creates";
}

TEST_F(MotorDatabaseTest, SetupCreatesAnEmptyKeyedDatabaseAndPointsTavrinAtIt)
{
    namespace Names = platform::MotorDatabaseSettings;
    platform::Settings settings(platform::Settings::Scope::User);
    // A name left in the user's settings would send Ensure down the path for a configured file, so
    // it is removed and the removal written out first.
    settings.Remove(Names::kFileSection, Names::kFileName);
    settings.Sync();
    tztest::TempDir data;
    const QString folder = QString::fromStdString(data.File("share"));

    // The folder "share" does not exist yet; Ensure has to make it together with the database.
    const QString path = MotorDatabaseSetup::Ensure(folder).path;
    EXPECT_EQ(path, folder + "/Motors.mdb");
    // A second settings object shows that the name was really stored and is not just held by the
    // first.
    platform::Settings reread(platform::Settings::Scope::User);
    EXPECT_EQ(reread.GetString(Names::kFileSection, Names::kFileName), "Motors.mdb")
        << "a file name of the install folder, as Tavrin reads it";
    EXPECT_THROW(platform::Database::Open(path.toStdString()), platform::DatabaseError) << "keyed";

    // Kandor accepts it, and it holds no motor.
    TestMainWin window;
    window.files = {path};
    Messages messages;
    ASSERT_TRUE(window.Load(QString()));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
    EXPECT_EQ(window.lvwDB->topLevelItemCount(), 0);

    // A second run checks the database and leaves it and the setting as they are.
    window.CN.Close();
    const MotorDatabaseSetup::Outcome again = MotorDatabaseSetup::Ensure(folder);
    EXPECT_EQ(again.path, path);
    // The first run stored the name, so the second reports it and finds the file. No third line
    // means there were no defaults to add.
    EXPECT_EQ(again.report, (QStringList{"Motor database named in the settings: Motors.mdb",
                                         "Motor database: " + path + " exists and opens (version 2015.05.04)."}));
    // Removes the name the test had stored, so that it does not outlive the temporary folder it
    // belongs to.
    settings.Remove(Names::kFileSection, Names::kFileName);
    settings.Sync();
}

} // namespace
} // namespace kandortest::motor_database_test
