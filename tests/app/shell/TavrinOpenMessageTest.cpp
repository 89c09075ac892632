// The message of an open that keeps rows out of the tree, read as a user reads it: a plant of
// a drive of every family, each with the name an inserted drive has ("Drive"), with a row of a
// program or a cam file linked after the rows of each drive and one after those of a page that
// holds rows of its own, opened in the default and the Tarsk edition. The one message says that
// nothing is lost, names the first ten rows in its text and every row on a line of its
// details, each by what it is and by where it stands (the drive by its place among the
// drives, the page below it by its name), and says no default page stands in where none
// does; the output pane holds the same. Two saves and the opens between them keep every
// table as the first save wrote it. Rows of objects stored at instance 0 and -1 besides are
// named the same way, each with its instance, and kept as well.

#include "app/shell/TzMainFrame.h"
#include "app/views/TzOutputView.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzStringTable.h"
#include "platform/Database.h"
#include "tests/app/shell/PlantFile.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tavrin_open_message_test {
namespace {

namespace fs = std::filesystem;

constexpr int kRootClass = -181;
constexpr int kProgram = 8;
constexpr int kCamFile = -155;

// The object numbers an object links, in the order of its link rows, with their classes.
std::vector<std::pair<int, int>> LinkedBy(platform::Database& db, int object)
{
    auto st = db.Prepare("SELECT o.Object, o.Class FROM Integers i JOIN Objects o ON o.Object = i.Value "
                         "WHERE i.Object = ? AND i.Attribute = -1 ORDER BY i.rowid");
    st.Bind(1, object);
    std::vector<std::pair<int, int>> linked;
    while (st.Step())
        linked.emplace_back(static_cast<int>(st.Int64(0)), static_cast<int>(st.Int64(1)));
    return linked;
}

void LinkNew(platform::Database& db, int holder, int classId, int instance)
{
    db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)").Bind(1, classId).Bind(2, instance).Execute();
    const int added = static_cast<int>(db.LastInsertId());
    db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, -1, ?)").Bind(1, holder).Bind(2, added).Execute();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class OpenMessage : public tztest::TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(tztest::SavePlant(tztest::InsertDriveCommands(), m_plant, m_choose));
        m_messages.Clear();
    }

    // The plant with the 14 rows (and the two rows at instances below 1 with `belowOne`), as
    // u.tdb in a folder of the edition.
    std::string Damaged(bool tarsk, bool belowOne)
    {
        const fs::path folder = m_install.File(tarsk ? "tarsk" : "default");
        fs::create_directories(folder);
        const std::string path = (folder / "u.tdb").string();
        fs::copy_file(m_plant, path);
        platform::Database db = platform::Database::Open(path);
        auto root = db.Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance = 1");
        root.Bind(1, kRootClass);
        EXPECT_TRUE(root.Step());
        int instance = 9000;
        int holder = 0;  // the first page of a drive that holds rows of its own
        const std::vector<std::pair<int, int>> drives = LinkedBy(db, static_cast<int>(root.Int64(0)));
        for (const auto& [drive, driveClass] : drives) {
            for (const auto& [page, pageClass] : LinkedBy(db, drive))
                if (!holder && !LinkedBy(db, page).empty())
                    holder = page;
            LinkNew(db, drive, instance % 2 ? kCamFile : kProgram, instance);
            ++instance;
        }
        EXPECT_NE(holder, 0);
        LinkNew(db, holder, kProgram, instance);
        if (belowOne) {
            EXPECT_GE(drives.size(), 2u);
            LinkNew(db, drives.front().first, kProgram, 0);
            LinkNew(db, drives.back().first, kCamFile, -1);
        }
        return path;
    }

    // The program of the edition started, and the damaged file's path.
    std::string Start(bool tarsk, bool belowOne)
    {
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance(tarsk ? std::vector<std::string>{"Tavrin", "-TARSK"}
                                              : std::vector<std::string>{"Tavrin"}));
        EXPECT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        return Damaged(tarsk, belowOne);
    }

    void Run(bool tarsk, bool belowOne = false)
    {
        const std::string path = Start(tarsk, belowOne);
        ASSERT_FALSE(HasFailure());
        std::vector<std::multiset<std::string>> saved;
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            m_messages.Clear();
            auto* output = dynamic_cast<TzOutputView*>(m_app->GetOutputView());
            ASSERT_NE(output, nullptr);
            output->Clear();
            ASSERT_TRUE(m_app->OpenDocumentFile(path)) << ::testing::PrintToString(m_messages.Texts());
            ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
            const std::string said = m_messages.Texts().front();
            ExpectEveryRowNamed(said, belowOne);
            EXPECT_NE(output->toPlainText().toStdString().find(said), std::string::npos)
                << output->toPlainText().toStdString();
            m_messages.Clear();
            ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileSave));
            EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
            saved.push_back(tztest::FileRows(path));
            EXPECT_TRUE(m_app->CloseDatabase());
        }
        EXPECT_EQ(saved[1], saved[0]) << "the second save writes what the first wrote";
        EXPECT_EQ(saved[2], saved[0]);
        // The rows below instance 1 and their links are still in the file.
        platform::Database db = platform::Database::Open(path);
        auto below = db.Prepare("SELECT count(*) FROM Integers i JOIN Objects o ON o.Object = i.Value "
                                "WHERE i.Attribute = -1 AND o.Instance < 1");
        ASSERT_TRUE(below.Step());
        EXPECT_EQ(below.Int64(0), belowOne ? 2 : 0);
    }

    static void ExpectEveryRowNamed(const std::string& said, bool belowOne)
    {
        // Kept whole, and for the most part not damaged: rows.
        const std::string lead = std::string(belowOne ? "16" : "14") +
                                 " rows of u.tdb were left out; the file keeps them, also when it is "
                                 "saved. Nothing is lost. Objects where their holders have no place for them: ";
        EXPECT_TRUE(said.starts_with(lead)) << said;
        EXPECT_EQ(said.find("may have been lost"), std::string::npos) << said;
        EXPECT_EQ(said.find("default"), std::string::npos) << "no page stands in: " << said;
        const std::string heading = "\n\nObjects where their holders have no place for them:\n";
        const std::size_t details = said.find(heading);
        ASSERT_NE(details, std::string::npos) << said;
        EXPECT_NE(said.substr(0, details).find(" and 4 more."), std::string::npos) << said;
        std::vector<std::string> lines = Lines(said.substr(details + heading.size()));
        if (belowOne) {
            // The first drive row's and the last one's (the tree shows the drives the other
            // way round), after their own heading, in the text and in the details.
            const std::vector<std::string> expected = {
                "Objects stored at an instance below 1:",
                "a program (class 8) at instance 0 in Drive (drive 13 of 13)",
                "a cam file (class -155) at instance -1 in Drive (drive 1 of 13)",
            };
            ASSERT_GT(lines.size(), expected.size()) << said;
            EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), expected) << said;
            lines.resize(lines.size() - 3);
            EXPECT_NE(said.substr(0, details).find(" Objects stored at an instance below 1: " + expected[1] + ", " +
                                                   expected[2] + "."),
                      std::string::npos)
                << said;
        }
        ASSERT_EQ(lines.size(), 14u) << said;
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 14u) << "each told apart: " << said;
        std::set<std::string> drives;
        int underPage = 0;
        for (const std::string& line : lines) {
            // Each by what it is.
            const bool program = line.starts_with("a program (class 8) in ");
            const bool cam = line.starts_with("a cam file (class -155) in ");
            EXPECT_TRUE(program || cam) << line;
            const std::size_t place = line.find(" in Drive (drive ");
            ASSERT_NE(place, std::string::npos) << line;
            const std::size_t end = line.find(" of 13)", place);
            ASSERT_NE(end, std::string::npos) << line;
            const std::string drive = line.substr(place, end - place);
            const std::string below = line.substr(end + 7);
            // The page below the drive by its name.
            if (below.starts_with(" > ") && below.size() > 3 && below.find("class") == std::string::npos)
                ++underPage;
            else
                EXPECT_TRUE(below.empty() && drives.insert(drive).second) << line;
        }
        EXPECT_EQ(drives.size(), 13u) << said;
        EXPECT_EQ(underPage, 1) << said;
    }

    const std::string m_plant = m_install.File("plant.tdb");
    std::string m_choose;
    tztest::DialogDriver m_dialogs{[this](QDialog& dialog) { return tztest::AnswerNoOrSaveAs(dialog, m_choose); }};
};

TEST_F(OpenMessage, InTheDefaultEditionItNamesEveryRowWhatItIsAndWhereItStands)
{
    Run(false);
}

TEST_F(OpenMessage, RowsOfObjectsStoredBelowInstance1AreNamedWithTheirInstanceAndKept)
{
    Run(false, true);
}

// A language library's texts of the message's ids take the place of the English ones, each
// filled in where its own fields stand.
TEST_F(OpenMessage, ALanguageLibraryGivesTheMessageItsOwnTexts)
{
    const std::string path = Start(false, true);
    ASSERT_FALSE(HasFailure());
    static const TzResourceString kTable[] = {
        {39085, "<%d rows of %s kept>"},   {39034, "<none lost>"},
        {39037, "<no place>"},              {39039, "<below 1>"},
        {39042, "<%s = %s>"},               {39043, "<%s @ %s>"},
        {39044, "<%s +%d>"},                {39045, "<#%d/%d>"},
        {39048, "<%s %d>"},                 {39050, "<%s #%d>"},
        {39068, "<prog>"},                  {39071, "<cam>"},
    };
    TzStringTable::SetModuleTable(kTable, std::size(kTable));
    const bool opened = m_app->OpenDocumentFile(path);
    TzStringTable::SetModuleTable(nullptr, 0);
    ASSERT_TRUE(opened) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    const std::string said = m_messages.Texts().front();
    EXPECT_TRUE(said.starts_with("<16 rows of u.tdb kept> <none lost> <<no place> = ")) << said;
    EXPECT_NE(said.find("<<<prog> 8> @ Drive<#13/13>>"), std::string::npos) << said;
    EXPECT_NE(said.find(" +4>> "), std::string::npos) << said;
    EXPECT_NE(said.find("<<below 1> = <<<<prog> 8> #0> @ Drive<#13/13>>, <<<<cam> -155> #-1> @ Drive<#1/13>>>"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("\n\n<no place>:\n"), std::string::npos) << said;
    EXPECT_NE(said.find("\n<below 1>:\n<<<<prog> 8> #0> @ Drive<#13/13>>\n"), std::string::npos) << said;
    for (const char* english : {"were left out", "Nothing is lost", "Objects where", "Objects stored", " in Drive",
                                "drive 1", " more", "program", "cam file", "class"})
        EXPECT_EQ(said.find(english), std::string::npos) << english << ": " << said;
    EXPECT_TRUE(m_app->CloseDatabase());
}

// Rows of every kind in one file: two the workspace leaves out (a link to a missing object, a
// link repeated), one of a class the program does not know, the first page row of each of
// the 13 drives given the class of another owner's page (each with a default page in its
// place, more than the text names), rows the first drive has no place for of the classes
// whose objects no row names (the Galt monitor, the Fenn DeviceNet page, a VexaA group, a
// program, a file, a global variable), and a program at instance 0. The message names each by
// what it is, never by its number alone where the program knows the class, calls damaged only
// the rows left out, and lists every row on a line of its details, placed, with every default
// page. Saved over (the user says yes to losing the rows left out) and opened again, the other
// rows are named again, and a second save writes what the first wrote.
TEST_F(OpenMessage, RowsOfEveryKindAreNamedAndPlacedInTheDetails)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    const fs::path folder = m_install.File("every");
    fs::create_directories(folder);
    const std::string path = (folder / "u.tdb").string();
    fs::copy_file(m_plant, path);
    constexpr int kGaltMonitor = -161;
    // Each class a row has no stored name of, and how the message names it.
    const std::vector<std::pair<int, std::string>> unnamed = {
        {-156, "\"DeviceNet\" (class -156)"}, {-578, "\"Group 0 : Basic\" (class -578)"},
        {8, "a program (class 8)"},            {-159, "a file (class -159)"},
        {24, "a global variable (class 24)"},
    };
    std::vector<std::pair<int, int>> drives;
    {
        platform::Database db = platform::Database::Open(path);
        auto st = db.Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance = 1");
        st.Bind(1, kRootClass);
        ASSERT_TRUE(st.Step());
        const int root = static_cast<int>(st.Int64(0));
        drives = LinkedBy(db, root);
        ASSERT_EQ(drives.size(), 13u);
        int instance = 9000;
        for (const auto& [drive, driveClass] : drives) {
            const std::vector<std::pair<int, int>> pages = LinkedBy(db, drive);
            ASSERT_FALSE(pages.empty());
            db.Prepare("UPDATE Objects SET Class = ?, Instance = ? WHERE Object = ?")
                .Bind(1, kGaltMonitor)
                .Bind(2, instance++)
                .Bind(3, pages.front().first)
                .Execute();
        }
        for (const auto& [classId, what] : unnamed)
            LinkNew(db, drives.front().first, classId, instance++);
        LinkNew(db, drives.front().first, -31337, instance++);
        LinkNew(db, drives.back().first, 8, 0);
        db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, -1, 999999)").Bind(1, root).Execute();
        db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, -1, ?)")
            .Bind(1, root)
            .Bind(2, drives.front().first)
            .Execute();
    }
    std::vector<std::multiset<std::string>> saved;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const bool first = round == 0;
        m_messages.Clear();
        ASSERT_TRUE(m_app->OpenDocumentFile(path)) << ::testing::PrintToString(m_messages.Texts());
        ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        const std::string said = m_messages.Texts().front();
        const std::string kept = "20 rows of u.tdb were left out; the file keeps them, also when it is saved. ";
        if (first)
            EXPECT_TRUE(said.find(" Data may have been lost.\n2 damaged rows of u.tdb were left out; the file keeps "
                                  "them until it is saved. ") != std::string::npos &&
                        said.find("\n" + kept) != std::string::npos)
                << said;
        else
            EXPECT_TRUE(said.starts_with(kept + "Nothing is lost. ")) << said;
        // "damaged" for the rows left out alone; a number alone for the unknown class alone.
        EXPECT_EQ(said.find("damaged", first ? said.find("damaged") + 1 : 0), std::string::npos) << said;
        std::size_t numbers = 0;
        for (std::size_t at = said.find("object of class"); at != std::string::npos;
             at = said.find("object of class", at + 1)) {
            EXPECT_EQ(said.compare(at, 22, "object of class -31337"), 0) << said.substr(at, 30);
            ++numbers;
        }
        EXPECT_EQ(numbers, 2u) << "in the text and the details: " << said;
        // The details: every row under the lead of its kind, and every default page.
        const std::size_t details = said.find(first ? "\n\nDamaged rows the workspace leaves out:\n"
                                                    : "\n\nObjects of classes this program does not know:\n");
        ASSERT_NE(details, std::string::npos) << said;
        std::map<std::string, std::vector<std::string>> listed;
        std::string lead;
        for (const std::string& line : Lines(said.substr(details + 2)))
            if (line.ends_with(":"))
                lead = line;
            else
                listed[lead].push_back(line);
        const auto has = [&](const std::string& heading, const std::string& start) {
            const std::vector<std::string>& lines = listed[heading];
            return std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(start); });
        };
        EXPECT_EQ(listed.size(), first ? 5u : 3u) << said;
        // The link repeated by the drive it leads to.
        const std::vector<std::string> dropped = {"a link to a missing object (999999) in u.tdb",
                                                  "\"Drive\" (class " + std::to_string(drives.front().second) +
                                                      ") in u.tdb"};
        EXPECT_EQ(listed["Damaged rows the workspace leaves out:"], first ? dropped : std::vector<std::string>())
            << said;
        EXPECT_EQ(listed["Objects of classes this program does not know:"].size(), 1u) << said;
        EXPECT_EQ(has("Objects of classes this program does not know:", "an object of class -31337 in Drive (drive "),
                  1)
            << said;
        EXPECT_EQ(listed["Objects where their holders have no place for them:"].size(), 18u) << said;
        const std::string unheld = "Objects where their holders have no place for them:";
        EXPECT_EQ(has(unheld, "\"Monitor\" (class -161) in Drive (drive "), 13) << said;
        for (const auto& [classId, what] : unnamed)
            EXPECT_EQ(has(unheld, what + " in Drive (drive "), 1) << what;
        EXPECT_EQ(listed["Objects stored at an instance below 1:"],
                  std::vector<std::string>{"a program (class 8) at instance 0 in Drive (drive 1 of 13)"})
            << said;
        // The first open stands a default page in for each drive's first page: thirteen, ten of
        // them in the text, every one in the details.
        const std::vector<std::string>& defaults = listed["Default pages standing in their places:"];
        EXPECT_EQ(defaults.size(), first ? 13u : 0u) << said;
        EXPECT_EQ(std::set<std::string>(defaults.begin(), defaults.end()).size(), defaults.size()) << said;
        for (const std::string& line : defaults)
            EXPECT_TRUE(line.starts_with("Drive (drive ")) << line;
        EXPECT_EQ(said.find(" and 3 more.") != std::string::npos, first) << said;
        m_messages.Clear();
        m_messages.Answer(platform::MsgAnswer::kYes);
        ASSERT_NO_FATAL_FAILURE(tztest::GiveCommand(*m_app->GetMainFrame(), TzMorvaneApp::kCmdFileSave));
        EXPECT_EQ(m_messages.Texts().size(), first ? 1u : 0u) << ::testing::PrintToString(m_messages.Texts());
        saved.push_back(tztest::FileRows(path));
        EXPECT_TRUE(m_app->CloseDatabase());
    }
    EXPECT_EQ(saved[1], saved[0]) << "the second save writes what the first wrote";
    EXPECT_EQ(saved[2], saved[0]);
    // The kept rows and their links are in the file.
    platform::Database db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
    auto kept = db.Prepare("SELECT count(*) FROM Integers i JOIN Objects o ON o.Object = i.Value WHERE i.Attribute = "
                           "-1 AND (o.Instance >= 9000 OR o.Instance = 0)");
    ASSERT_TRUE(kept.Step());
    EXPECT_EQ(kept.Int64(0), 20);
}

class OpenMessageTarsk : public OpenMessage {};

TEST_F(OpenMessageTarsk, InTheTarskEditionItNamesEveryRowWhatItIsAndWhereItStands)
{
    Run(true);
}

} // namespace
} // namespace tavrin_open_message_test
