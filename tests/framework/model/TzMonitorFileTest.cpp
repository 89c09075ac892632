/*
 * Checks how monitor setups are parsed from text, written to disk, found again by name and kept
 * inside their folder. Parsing is tested on strings alone, while the write, list and path tests
 * each work in a temporary folder of their own. Expected file contents are compared byte for byte,
 * so line ends count. Refusals come in two forms: bad content or a failed read or write throws
 * TzError, while a bad name gives an empty path that the caller has to test for.
 */
#include "framework/model/TzError.h"
#include "framework/model/TzMonitorFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tz_monitor_file_test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps each CR LF pair as it stands on disk. A file that cannot be opened gives an
// empty string, not an error.
std::string Slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed when the
// statement ends and the next call already sees the text.
void Put(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

TEST(TzMonitorFile, ReadsLinesWithEitherLineEndAndSkipsEmptyOnes)
{
    // 7 + 400 + 6 = 413 characters, placed last without a line end: a long line must come back
    // uncut, and the end of the text must close a line as well as a line feed does.
    const std::string longLine = "Drive1*" + std::string(400, 'G') + "*Speed";
    const TzMonitorFile file =
        TzMonitorFile::Parse("MonitorFileVersion:1\r\nFormat:2\r\nDrive1*Status*Speed\r\n\r\nA*B\n" + longLine);
    EXPECT_EQ(file.format, 2);
    EXPECT_EQ(file.lines, (std::vector<std::string>{"Drive1*Status*Speed", "A*B", longLine}));
}

TEST(TzMonitorFile, FormatNumberIsReadAsLeadingDecimal)
{
    // Blanks before the digits are skipped and reading stops at the first other character, so "
    // 2x" gives 2. No digits at all give 0, and a number too large for long stops at LONG_MAX
    // instead of wrapping.
    const struct {
        const char* line;
        long format;
    } cases[] = {{"Format:1", 1}, {"Format:-1", -1}, {"Format: 2x", 2}, {"Format:", 0},
                 {"Format:99999999999999999999999", LONG_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(TzMonitorFile::Parse(std::string("MonitorFileVersion:1\r\n") + c.line).format, c.format) << c.line;
}

TEST(TzMonitorFile, RefusesAnotherVersionOrFormatLine)
{
    // Both header lines must be there and match exactly: letter case, the colon right after
    // "Format" and even a blank after the version number count. All the cases end in the same
    // message.
    const char* cases[] = {"",
                           "MonitorFileVersion:2\r\nFormat:0\r\n",
                           "monitorfileversion:1\r\nFormat:0\r\n",
                           "MonitorFileVersion:1",
                           "MonitorFileVersion:1\r\nFormat 0\r\n",
                           "MonitorFileVersion:1\r\nFormats:0\r\n",
                           "MonitorFileVersion:1 \r\nFormat:0\r\n"};
    for (const char* text : cases) {
        try {
            TzMonitorFile::Parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const TzError& error) {
            EXPECT_EQ(error.GetMessage(), "Monitor setup is corrupted.") << text;
        }
    }
}

TEST(TzMonitorFile, WritesCrLfLinesAndReadsThemBack)
{
    tztest::TempDir dir;
    TzMonitorFile file;
    file.format = 1;
    file.lines = {"Drive1*Status*Speed", "Drive1*Status*Limits*Current"};
    const fs::path path = TzMonitorFile::PathOf(dir.Path(), "Fast");
    EXPECT_EQ(path, dir.Path() / "Fast.mnr");
    // An older file stands in the way, so the write has to replace it whole; appending would leave
    // "old" in front of the version line.
    Put(path, "old");
    file.Write(path);
    EXPECT_EQ(Slurp(path),
              "MonitorFileVersion:1\r\nFormat:1\r\nDrive1*Status*Speed\r\nDrive1*Status*Limits*Current\r\n");
    const TzMonitorFile back = TzMonitorFile::Read(path);
    EXPECT_EQ(back.format, 1);
    EXPECT_EQ(back.lines, file.lines);
    // The listed name has no extension, so it can be handed straight back to PathOf.
    EXPECT_EQ(TzMonitorFile::List(dir.Path()), std::vector<std::string>{"Fast"});
}

TEST(TzMonitorFile, FailedWriteThrowsAndKeepsTheOldFile)
{
    tztest::TempDir dir;
    // The part file's place is taken by a folder, so nothing can be written.
    Put(dir.Path() / "Fast.mnr", "old");
    // The folder is given a child because an empty one could be removed or replaced by a simple
    // file call.
    fs::create_directories(dir.Path() / ".Fast.mnr.part" / "x");
    EXPECT_THROW(TzMonitorFile().Write(dir.Path() / "Fast.mnr"), TzError);
    EXPECT_EQ(Slurp(dir.Path() / "Fast.mnr"), "old");
    // Write does not create the folder that is to hold the file.
    EXPECT_THROW(TzMonitorFile().Write(dir.Path() / "missing" / "Fast.mnr"), TzError);
    try {
        TzMonitorFile::Read(dir.Path() / "None.mnr");
        ADD_FAILURE();
    } catch (const TzError& error) {
        EXPECT_EQ(error.GetMessage(), "Load failed.");
    }
}

TEST(TzMonitorFile, NamesThatCouldLeaveTheFolderAreRefused)
{
    // "_" is a valid name here although List leaves it out. Two dots are refused even inside a
    // name, as in "a..b".
    const struct {
        const char* name;
        bool valid;
    } cases[] = {{"Fast", true},  {"Fast run 2", true}, {"_", true},   {"", false},     {"..", false},
                 {"a..b", false}, {"a/b", false},       {"a\\b", false}, {"C:x", false}, {"a*", false},
                 {"a?", false},   {"\"a\"", false},     {"<a>", false},  {"a|b", false}};
    tztest::TempDir dir;
    for (const auto& c : cases) {
        EXPECT_EQ(TzMonitorFile::IsValidName(c.name), c.valid) << c.name;
        EXPECT_EQ(TzMonitorFile::PathOf(dir.Path(), c.name).empty(), !c.valid) << c.name;
    }
    // The family name is held to a rule of this kind too, and a refusal again shows as an empty
    // path.
    EXPECT_TRUE(TzMonitorFile::Directory(dir.Path().string(), "../etc").empty());
}

TEST(TzMonitorFile, ListsSetupsSortedWithoutTheNoSetupName)
{
    tztest::TempDir dir;
    // Only "Alpha" and "beta" pass: the others are the no-setup name, two files with another
    // ending and a name with a colon, which IsValidName refuses. The folder made below has the
    // right ending but is no file.
    for (const char* file : {"beta.mnr", "Alpha.mnr", "_.mnr", "gamma.txt", "Delta.mnr.part", "a:b.mnr"})
        Put(dir.Path() / file, "");
    fs::create_directories(dir.Path() / "Folder.mnr");
    EXPECT_EQ(TzMonitorFile::List(dir.Path()), (std::vector<std::string>{"Alpha", "beta"}));
    EXPECT_TRUE(TzMonitorFile::List(dir.Path() / "missing").empty());
}

TEST(TzMonitorFile, FamilyFolderIsUnderTheInstallFolderOrTheUsersDataFolder)
{
    tztest::TempDir install;
    tztest::TempDir data;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the text getenv pointed to. Afterwards the old
    // pointer only tells whether the variable was set.
    const std::string kept = old ? old : "";
    ::setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    EXPECT_EQ(TzMonitorFile::Directory(install.Path().string(), "VexaA"), install.Path() / "VexaA");
    // The install folder is used only if it exists; "absent" was never created, so the path moves
    // to the user's data folder.
    EXPECT_EQ(TzMonitorFile::Directory((install.Path() / "absent").string(), "VexaA"),
              data.Path() / "Orvik Dirivarado" / "Tavrin" / "VexaA");
    // A variable that was unset is removed again, since set but empty is a different state for
    // later tests.
    if (old)
        ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace tz_monitor_file_test
