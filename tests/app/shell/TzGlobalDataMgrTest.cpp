/*
 * Drives TzGlobalDataMgr through start-up, path lookup, temp folders and section settings,
 * checking the message, path or file left behind. The fixture supplies an install folder with a
 * motor database, and a test then adds the user's filename value before opening. The manager is a
 * shared instance, so a test that needs another fresh start destroys it first and lets the next
 * Instance() call build a new one. Child processes play the other copies of the program that
 * compete for temp folders.
 */
#include "app/shell/TzGlobalDataMgr.h"

#include "framework/model/TzRegistry.h"
#include "platform/MotorDatabaseSettings.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/ChildRun.h"
#include "tests/support/MotorDatabaseFixture.h"

#include <fstream>
#include <sys/stat.h>

namespace tz_global_data_mgr_test {
namespace {

namespace fs = std::filesystem;

class GlobalDataMgr : public tztest::ShellTest {
protected:
    // An install folder holding a motor database made from the schema.
    void MakeInstall(const std::string& databaseName = "Motors.mdb")
    {
        // The name given here must match the "Kandor Filename" value a test sets, or Open looks
        // for a file that is not there.
        tztest::CreateMotorDatabase(m_install.File(databaseName));
        SetMachineValue("Install", m_install.Path().string());
    }

    // Folds the result of Open and the newest message into one string, so a failed comparison
    // prints the reason. The placeholder covers a failure without a message, where back() on an
    // empty list would be undefined.
    std::string OpenAndReport()
    {
        const bool opened = TzGlobalDataMgr::Instance()->Open();
        return opened ? "opened" : (m_messages.Texts().empty() ? "<no message>" : m_messages.Texts().back());
    }

    tztest::TempDir m_install;
};

TEST_F(GlobalDataMgr, OpensTheMotorDatabaseOfTheInstallFolder)
{
    MakeInstall();
    SetUserValue("", "Kandor Filename", "Motors.mdb");
    ASSERT_EQ(OpenAndReport(), "opened");
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    EXPECT_EQ(data->GetInstallPath(), m_install.Path().string());
    EXPECT_TRUE(data->GetMotorDatabase().IsOpen());
    EXPECT_TRUE(data->GetMotorDatabase().TableExists("Motor"));
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(GlobalDataMgr, EachStartUpFailureHasItsMessage)
{
    // No install value and no program folder to fall back on.
    EXPECT_EQ(OpenAndReport(), "Unable to find install path in registry.\nYou may need to reinstall Tavrin");
    TzGlobalDataMgr::DestroyInstance();

    // The install value now exists but the filename does not, so Open gets one step further and
    // fails on the second lookup.
    MakeInstall();
    EXPECT_EQ(OpenAndReport(), "Unable to find Kandor filename in registry.\nYou may need to reinstall Tavrin");
    TzGlobalDataMgr::DestroyInstance();

    // Names with a folder part: parent, subfolder, absolute, and a backslash form. The value has
    // to be a bare file name.
    for (const char* name : {"../Motors.mdb", "sub/Motors.mdb", "/etc/Motors.mdb", "..\\Motors.mdb"}) {
        SetUserValue("", "Kandor Filename", name);
        // rfind with position 0 can match only at the start, so this is a prefix test; the text
        // after the first line stays free.
        EXPECT_EQ(OpenAndReport().rfind("Error opening motor database. Exiting.\n", 0), 0u) << name;
        EXPECT_FALSE(TzGlobalDataMgr::Instance()->GetMotorDatabase().IsOpen()) << name;
        TzGlobalDataMgr::DestroyInstance();
    }
}

TEST_F(GlobalDataMgr, UnreadableMotorDatabaseShowsTheEngineText)
{
    MakeInstall();
    { std::ofstream(m_install.File("Plain.mdb")) << "not a database at all, just text"; }
    tztest::TempDir other;
    struct Case {
        const char* file;
    } cases[] = {{"Missing.mdb"}, {"Plain.mdb"}};
    for (const Case& c : cases) {
        SetUserValue("", "Kandor Filename", c.file);
        const std::string text = OpenAndReport();
        EXPECT_EQ(text.rfind("Error opening motor database. Exiting.\n", 0), 0u) << text;
        // Longer than the fixed prefix means that some engine text was appended.
        EXPECT_GT(text.size(), std::string("Error opening motor database. Exiting.\n").size()) << c.file;
        TzGlobalDataMgr::DestroyInstance();
    }

    // A wrong password: the same message, and the password appears nowhere.
    SetUserValue("", "Kandor Filename", "Motors.mdb");
    SetUserValue(platform::MotorDatabaseSettings::kPasswordSection, platform::MotorDatabaseSettings::kPasswordName,
                 "wrong-secret-71");
    const std::string text = OpenAndReport();
    EXPECT_EQ(text.rfind("Error opening motor database. Exiting.\n", 0), 0u) << text;
    // The appended engine text is the part that could echo a password, so both the configured one
    // and the default are searched for.
    EXPECT_EQ(text.find("wrong-secret-71"), std::string::npos);
    EXPECT_EQ(text.find(platform::MotorDatabaseSettings::kDefaultPassword), std::string::npos);
}

TEST_F(GlobalDataMgr, InstallFolderFallsBackToTheProgramFolderAndIgnoresCase)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    std::string path;
    EXPECT_FALSE(data->ReadInstallPath(path));
    TzGlobalDataMgr::SetProgramFolder("/opt/tavrin/bin");
    ASSERT_TRUE(data->ReadInstallPath(path));
    EXPECT_EQ(path, "/opt/tavrin/bin");
    // The program folder is still set, so this also shows that the machine value wins over it. The
    // upper-case name must be found as "Install".
    SetMachineValue("INSTALL", "/srv/tavrin");
    ASSERT_TRUE(data->ReadInstallPath(path));
    EXPECT_EQ(path, "/srv/tavrin");
    // The machine-wide key is read-only for the program.
    ASSERT_TRUE(data->OpenMachineKey(""));
    // The key was opened first, so false here means a refused write, not a missing key.
    EXPECT_FALSE(data->GetMachineRegistry().WriteString("Install", "/tmp"));
}

TEST_F(GlobalDataMgr, EachRunTakesTheFirstFreeTempFolderAndRemovesOnlyIt)
{
    const fs::path root = TzGlobalDataMgr::GetTempRoot();
    // Another program that runs (its folder Temp0), and one that was killed (Temp1).
    tztest::ChildRun running([] { TzGlobalDataMgr::Instance()->CreateTempDir(); });
    // Waiting makes sure Temp0 is taken before the second child picks a number; otherwise the two
    // could swap folders.
    ASSERT_TRUE(running.WaitDone());
    {
        tztest::ChildRun killed([] {
            TzGlobalDataMgr::Instance()->CreateTempDir();
            std::ofstream(TzGlobalDataMgr::GetTempRoot() / "Temp1" / "qzrecvr0.tdb") << "work copy";
        });
        ASSERT_TRUE(killed.WaitDone());
    }
    ASSERT_TRUE(fs::exists(root / "Temp1" / "qzrecvr0.tdb"));
    // A run folder left by hand, and what the runs never make, which stays.
    fs::create_directories(root / "Temp2" / "inner");
    tztest::TempDir outside;
    { std::ofstream(outside.File("keep.txt")) << "kept"; }
    // A link with a run folder's name: the sweep must neither remove it nor follow it into the
    // outside folder.
    fs::create_directory_symlink(outside.Path(), root / "Temp3");
    std::ofstream(root / "Temp4") << "a file";
    for (const char* name : {"Temp", "Temp5x", "Other"})
        fs::create_directories(root / name);

    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    // Temp0 is in use, while Temp1 and Temp2 are swept as ownerless, so the lowest free number is
    // 1.
    ASSERT_TRUE(data->CreateTempDir());
    EXPECT_EQ(fs::path(data->GetTempDir()), root / "Temp1");
    EXPECT_TRUE(fs::is_empty(root / "Temp1")) << "the killed run's folder went first";
    EXPECT_TRUE(fs::exists(root / "Temp0")) << "the running program keeps its folder";
    EXPECT_FALSE(fs::exists(root / "Temp2"));
    // symlink_status looks at the link itself; a plain exists would report on its target.
    for (const char* name : {"Temp3", "Temp4", "Temp", "Temp5x", "Other"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(root / name))) << name;
    struct stat info {};
    ASSERT_EQ(::stat(data->GetTempDir().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 is access for the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(TzGlobalDataMgr::GetUserBaseFolder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    { std::ofstream(fs::path(data->GetTempDir()) / "qzrecvr0.tdb") << "work copy"; }
    // Removing the run's folder must delete this link without emptying its target; keep.txt proves
    // it below.
    fs::create_directory_symlink(outside.Path(), fs::path(data->GetTempDir()) / "link");

    TzGlobalDataMgr::DestroyInstance();
    EXPECT_FALSE(fs::exists(root / "Temp1"));
    EXPECT_TRUE(fs::exists(root / "Temp0"));
    EXPECT_TRUE(fs::exists(outside.Path() / "keep.txt"));

    // Once the other program is gone, the next run sweeps its folder too.
    running.Kill();
    // With its owner dead, Temp0 is swept and 0 is again the first free number.
    ASSERT_TRUE(TzGlobalDataMgr::Instance()->CreateTempDir());
    EXPECT_EQ(fs::path(TzGlobalDataMgr::Instance()->GetTempDir()), root / "Temp0");
    EXPECT_TRUE(fs::exists(outside.Path() / "keep.txt"));
}

TEST_F(GlobalDataMgr, TempFolderInAForeignBaseIsRefused)
{
    // A base folder that is a link somewhere else is not used.
    tztest::TempDir elsewhere;
    // Just the parent is created, because the base folder itself has to be the link.
    fs::create_directories(TzGlobalDataMgr::GetUserBaseFolder().parent_path());
    fs::create_directory_symlink(elsewhere.Path(), TzGlobalDataMgr::GetUserBaseFolder());
    EXPECT_FALSE(TzGlobalDataMgr::Instance()->CreateTempDir());
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back().rfind("Failed to create Temp directory.\r\n[", 0), 0u);
    // Nothing may have been created through the link before the refusal.
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

TEST_F(GlobalDataMgr, SectionValuesWithTheirDefaultsAndAPrivateUserFile)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    // Nothing is stored yet, so these are the defaults: line numbers shown, motion commands not
    // hidden.
    EXPECT_TRUE(data->ReadShowLineNumbers());
    EXPECT_FALSE(data->ReadHideMotionCmds());
    data->WriteShowLineNumbers(false);
    data->WriteHideMotionCmds(true);
    // Booleans are stored as the texts "0" and "1".
    EXPECT_EQ(UserValue("Line Numbers", "Show"), "0");
    EXPECT_EQ(UserValue("Motion Cmds", "HideMotionCmds"), "1");
    EXPECT_FALSE(data->ReadShowLineNumbers());
    EXPECT_TRUE(data->ReadHideMotionCmds());

    struct stat info {};
    // The writes above have created the settings file, so its mode can be checked.
    ASSERT_EQ(::stat(platform::Settings(platform::Settings::Scope::User).FilePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A section that holds nothing yet does not exist until it is created.
    EXPECT_FALSE(data->OpenUserKey("Message3", false, false));
    // The last argument decides whether a failure shows a message: false stays silent, true
    // reports it. The middle one allows the section to be created.
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_FALSE(data->OpenUserKey("Message3", false, true));
    EXPECT_EQ(m_messages.Texts().back(), "Unable to open Tavrin user registry key.\nYou may need to reinstall Tavrin");
    EXPECT_TRUE(data->OpenUserKey("Message3", true, true));
}

TEST(TzGlobalDataMgrNames, GaltClassNames)
{
    EXPECT_EQ(TzGlobalDataMgr::GetGaltClassName(1), "Jog");
    EXPECT_EQ(TzGlobalDataMgr::GetGaltClassName(25), "Sequencer Frame");
    // Negative ids are valid keys too.
    EXPECT_EQ(TzGlobalDataMgr::GetGaltClassName(-187), "CAM");
    // An id without a name, even one between named ids, gives an empty string.
    EXPECT_EQ(TzGlobalDataMgr::GetGaltClassName(7), "");
    EXPECT_EQ(TzGlobalDataMgr::GetGaltClassName(17), "");
}

}  // namespace
}  // namespace tz_global_data_mgr_test
