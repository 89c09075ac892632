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

#include <filesystem>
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
        const std::string lead = std::string(belowOne ? "16" : "14") +
                                 " damaged rows of u.tdb were left out; the file keeps them, also when it is "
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
                "an object of class 8 at instance 0 in Drive (drive 13 of 13)",
                "an object of class -155 at instance -1 in Drive (drive 1 of 13)",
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
            const bool program = line.find("(class 8) in ") != std::string::npos ||
                                 line.find("an object of class 8 in ") != std::string::npos;
            const bool cam = line.find("(class -155) in ") != std::string::npos ||
                             line.find("an object of class -155 in ") != std::string::npos;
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
        {39033, "<%d rows of %s kept>"},   {39034, "<none lost>"},
        {39037, "<no place>"},              {39039, "<below 1>"},
        {39042, "<%s = %s>"},               {39043, "<%s @ %s>"},
        {39044, "<%s +%d>"},                {39045, "<#%d/%d>"},
        {39049, "<class %d>"},              {39050, "<%s #%d>"},
    };
    TzStringTable::SetModuleTable(kTable, std::size(kTable));
    const bool opened = m_app->OpenDocumentFile(path);
    TzStringTable::SetModuleTable(nullptr, 0);
    ASSERT_TRUE(opened) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    const std::string said = m_messages.Texts().front();
    EXPECT_TRUE(said.starts_with("<16 rows of u.tdb kept> <none lost> <<no place> = ")) << said;
    EXPECT_NE(said.find("<<class 8> @ Drive<#13/13>>"), std::string::npos) << said;
    EXPECT_NE(said.find(" +4>> "), std::string::npos) << said;
    EXPECT_NE(said.find("<<below 1> = <<<class 8> #0> @ Drive<#13/13>>, <<<class -155> #-1> @ Drive<#1/13>>>"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("\n\n<no place>:\n"), std::string::npos) << said;
    EXPECT_NE(said.find("\n<below 1>:\n<<<class 8> #0> @ Drive<#13/13>>\n"), std::string::npos) << said;
    for (const char* english : {"damaged rows", "Nothing is lost", "Objects where", "Objects stored", " in Drive", "drive 1", " more"})
        EXPECT_EQ(said.find(english), std::string::npos) << english << ": " << said;
    EXPECT_TRUE(m_app->CloseDatabase());
}

class OpenMessageTarsk : public OpenMessage {};

TEST_F(OpenMessageTarsk, InTheTarskEditionItNamesEveryRowWhatItIsAndWhereItStands)
{
    Run(true);
}

} // namespace
} // namespace tavrin_open_message_test
