/*
 * Checks which command-line arguments set which fields of TzCommandLineInfo: the option flags, the
 * scope log count, the COM port override, the database file and the batch loader. Each argument
 * list goes through Parse, which returns a newly parsed object, so nothing set by one list carries
 * over into the next. Accepted and refused spellings stand side by side, because letter case
 * decides whether an option counts.
 */
#include "app/shell/TzCommandLineInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tz_command_line_info_test {
namespace {

TzCommandLineInfo Parse(std::vector<std::string> arguments)
{
    // Element 0 holds the program name, as in argv. Without it the first real argument would sit
    // in that place and not be read as an option or file.
    arguments.insert(arguments.begin(), "Tavrin");
    TzCommandLineInfo info;
    info.ParseCommandLine(arguments);
    return info;
}

TEST(TzCommandLineInfo, ScopeLogCountFollowsOneSeparator)
{
    // Logging is on only for a count above 0: -3 is kept as the count but leaves it off. "12x"
    // gives 12, as reading stops at the first character that is no digit, and "=" separates as
    // well as ":". "-scopeLog" is not an accepted spelling, so its 5 is not taken.
    struct Case {
        const char* argument;
        bool on;
        int count;
    } cases[] = {
        {"-scopelog:200", true, 200}, {"-scopelog", false, 0},  {"-scopelog:0", false, 0},
        {"-SCOPELOG=7", true, 7},     {"-Scopelog:12x", true, 12}, {"-scopeLog:5", false, 0},
        {"-scopelog:-3", false, -3},
    };
    for (const Case& c : cases) {
        const TzCommandLineInfo info = Parse({c.argument});
        EXPECT_EQ(info.m_bScopeLog, c.on) << c.argument;
        EXPECT_EQ(info.m_nScopeLogCount, c.count) << c.argument;
    }
}

TEST(TzCommandLineInfo, PortOverrideOnlyForComOneToOneHundredTwentyEight)
{
    // The ends 1 and 128 are taken and their neighbours 0 and 129 refused. "-COM03" fails for its
    // leading zero though 3 is in range, and an accepted port is stored in capitals whatever the
    // spelling.
    struct Case {
        const char* argument;
        const char* port; // empty: no override
    } cases[] = {
        {"-com3", "COM3"}, {"-COM128", "COM128"}, {"/com1", "COM1"}, {"-com0", ""},
        {"-com129", ""},   {"-Com3", ""},         {"-COM03", ""},
    };
    for (const Case& c : cases) {
        const TzCommandLineInfo info = Parse({c.argument});
        EXPECT_EQ(info.m_bComOverride, *c.port != '\0') << c.argument;
        EXPECT_EQ(info.m_strComOverride, c.port) << c.argument;
    }
}

TEST(TzCommandLineInfo, OnlyTheListedSpellingsSetAnOption)
{
    EXPECT_TRUE(Parse({"-Dravo"}).m_bDravo);
    EXPECT_TRUE(Parse({"-dravo"}).m_bDravo);
    EXPECT_FALSE(Parse({"-DRAVO"}).m_bDravo);
    EXPECT_TRUE(Parse({"-SOrn"}).m_bSorn);
    EXPECT_FALSE(Parse({"-SORn"}).m_bSorn);
    EXPECT_TRUE(Parse({"/Tarsk"}).m_bTarsk);
    EXPECT_FALSE(Parse({"-Eng"}).m_bEngMode);

    const TzCommandLineInfo all = Parse({"-Test", "-eng", "-mfg", "-admin", "-Quiet", "-Sercos", "-Blob", "-zyn",
                                         "-hbr", "-MULTI", "-wexo", "-Linear", "-sorn", "-kadd"});
    EXPECT_TRUE(all.m_bTestMode && all.m_bEngMode && all.m_bMfgMode && all.m_bAdmin && all.m_bQuiet && all.m_bSercos
                && all.m_bBlobMode && all.m_bZyn && all.m_bHbr && all.m_bMulti && all.m_bWexo && all.m_bLinear
                && all.m_bSorn && all.m_bKadd);
    EXPECT_FALSE(all.m_bTarsk || all.m_bDravo || all.m_bScopeLog || all.m_bComOverride);
    EXPECT_EQ(all.m_nShellCommand, TzCommandLineInfo::ShellCommand::FileNew);
}

TEST(TzCommandLineInfo, FirstParameterIsTheDatabaseFile)
{
    TzCommandLineInfo info = Parse({"-Test", "drives", "other.tdb"});
    EXPECT_TRUE(info.m_bTestMode);
    EXPECT_EQ(info.m_strFileName, "drives");
    EXPECT_EQ(info.m_nShellCommand, TzCommandLineInfo::ShellCommand::FileOpen);

    // An absolute path is a file, not an option after "/".
    info = Parse({"/home/engineer/line 3.tdb", "/Test"});
    EXPECT_EQ(info.m_strFileName, "/home/engineer/line 3.tdb");
    EXPECT_TRUE(info.m_bTestMode);
}

TEST(TzCommandLineInfo, FirstBatchLoaderInStartUpOrderWins)
{
    EXPECT_EQ(Parse({}).GetBatchLoader(), TzCommandLineInfo::BatchLoader::None);
    EXPECT_EQ(Parse({"-FennFW", "-VexaAFW", "fw.bin"}).GetBatchLoader(), TzCommandLineInfo::BatchLoader::VexaAFW);
    // The place on the command line does not matter: "-File" comes first here, yet Driver wins.
    EXPECT_EQ(Parse({"-File", "-Driver"}).GetBatchLoader(), TzCommandLineInfo::BatchLoader::Driver);
    EXPECT_EQ(Parse({"-vexanbfw", "-vexatfw"}).GetBatchLoader(), TzCommandLineInfo::BatchLoader::VexaTFW);
    EXPECT_EQ(Parse({"-GaltFW", "-FennDrive"}).GetBatchLoader(), TzCommandLineInfo::BatchLoader::FennDrive);
}

}  // namespace
}  // namespace tz_command_line_info_test
