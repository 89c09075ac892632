// A damaged ".tdb" through every path by which the program opens a database: the command
// line, the start-up choice, File > Open, a recent file and the load into the connected
// drives. Each time the program says that the file cannot be opened and why, goes on with
// its workspace (the on-line drives, and no off-line database), and leaves the file as it
// was.

#include "app/shell/TzInitFileDlg.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzProgressMeter.h"
#include "platform/CodeWork.h"
#include "platform/Database.h"
#include "tests/app/shell/PlantFile.h"
#include "tests/app/shell/SlowOpenSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tavrin_damaged_file_test {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kInsertVexaA = 42541;
constexpr unsigned kInsertVexaND = 61606;
constexpr unsigned kInsertSolt = 32947;
constexpr unsigned kInsertBrenn = 33117;
constexpr unsigned kInsertOstrel = 42548;
constexpr int kFolderClass = -181;
constexpr int kProjectClass = -199;
constexpr const char* kUnrecognised = "  It may not be in a recognizable format, or the file may be corrupt.";

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class DamagedFile : public tztest::TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        MakePlant();
    }

    // A plant of a VexaA and a VexaN_D drive (and the drives of `more`), saved by the program
    // objects before the program starts.
    void MakePlant(const std::vector<unsigned>& more = {})
    {
        std::vector<unsigned> inserts{kInsertVexaA, kInsertVexaND};
        inserts.insert(inserts.end(), more.begin(), more.end());
        ASSERT_NO_FATAL_FAILURE(tztest::SavePlant(inserts, m_plant, m_choose));
        m_messages.Clear();
        m_good = Bytes(m_plant);
        ASSERT_FALSE(m_good.empty());
    }

    // Every box since the last look that names the file as one that cannot be opened.
    std::vector<std::string> Refusals(const std::string& path)
    {
        std::vector<std::string> found;
        for (const std::string& text : m_messages.Texts())
            if (text.rfind("Unable to open " + path, 0) == 0 || text == "Failed to open " + path)
                found.push_back(text);
        m_messages.Clear();
        return found;
    }
    // The plant with `depth` folders linked one under the other below its root.
    void WriteFolderChain(const std::string& path, int depth)
    {
        Write(path, m_good);
        platform::Database db = platform::Database::Open(path);
        db.Prepare("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO Objects (Class, Instance) SELECT -181, i FROM n")
            .Bind(1, depth + 1)
            .Execute();
        db.ExecScript("INSERT INTO Integers (Object, Attribute, Value) SELECT p.Object, -1, c.Object FROM Objects p "
                      "JOIN Objects c ON c.Class = -181 AND c.Instance = p.Instance + 1 WHERE p.Class = -181");
    }
    // The one refusal of a damaged file said since the last look: the open's message and the
    // reason on a second line.
    void ExpectRefusedWithReason(const std::string& path)
    {
        const std::vector<std::string> said = Refusals(path);
        ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
        const std::string head = "Unable to open " + path + "." + kUnrecognised + "\n";
        ASSERT_EQ(said.front().rfind(head, 0), 0u) << said.front();
        EXPECT_GT(said.front().size(), head.size()) << "the reason follows";
        EXPECT_EQ(said.front().find('\n', head.size()), std::string::npos) << said.front();
    }
    // The program runs on with the on-line drives in its tree and no database open.
    void ExpectRunningWithoutDatabase(const std::string& what)
    {
        ASSERT_TRUE(m_app && m_app->GetMainFrame()) << what;
        EXPECT_FALSE(m_app->IsDatabaseOpen()) << what;
        EXPECT_EQ(m_app->GetOffLineItem(), nullptr) << what;
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        ASSERT_NE(tree, nullptr) << what;
        ASSERT_EQ(tree->topLevelItemCount(), 1) << what;
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1) << what << ": the connected drive";
    }

    const std::string m_plant = m_install.File("plant.tdb");
    std::string m_good;
    std::string m_choose;  // what the file dialogs choose
    int m_startChoice = TzInitFileDlg::kOpenLast;
    tztest::DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* choice = dynamic_cast<TzInitFileDlg*>(&dialog)) {
            choice->ChoiceButton(m_startChoice)->setChecked(true);
            return int(QDialog::Accepted);
        }
        return tztest::AnswerNoOrSaveAs(dialog, m_choose);
    }};
};

TEST_F(DamagedFile, EveryOpenSaysWhyAndTheProgramGoesOnWithTheFileUnchanged)
{
    const auto same = [](const std::string& bytes) { return bytes; };
    const struct {
        const char* what;
        std::function<std::string(const std::string&)> damage;  // the good bytes to the damaged ones
        const char* sql;  // then run on the file, when given
        const char* why;  // the reason given after the refusal, when one is expected
    } cases[] = {
        {"a bit flipped in the object table", [](std::string bytes) {
             // The VexaN_D drive's set-up object (class -1228, instance 1) as the object table
             // stores it: the record header (size 4; a 2-byte integer, the constant 1 and the
             // row number's NULL), then the class. The flip makes the constant 0.
             const std::string record("\x04\x02\x09\x00\xFB\x34", 6);
             const std::size_t at = bytes.find(record);
             EXPECT_NE(at, std::string::npos);
             EXPECT_EQ(bytes.find(record, at + 1), std::string::npos) << "one such object";
             if (at != std::string::npos)
                 bytes[at + 2] ^= 0x01;
             return bytes;
         }, nullptr, "The file's bytes differ from those it was saved with."},
        {"the same bit in a file without a check value", [](std::string bytes) {
             // Found by the engine's check: the object's key no longer matches its row.
             std::fill_n(bytes.begin() + 60, 4, '\0');
             std::fill_n(bytes.begin() + 68, 4, '\0');
             const std::size_t at = bytes.find(std::string("\x04\x02\x09\x00\xFB\x34", 6));
             if (at != std::string::npos)
                 bytes[at + 2] ^= 0x01;
             return bytes;
         }, nullptr, "missing from index ObjectsKey"},
        {"a truncated file", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }, nullptr,
         nullptr},
        {"not a database", [](const std::string&) { return std::string(4096, 'j'); }, nullptr, nullptr},
        {"values of the wrong type", same, "UPDATE Integers SET Value = 'abc'", nullptr},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string damaged = m_install.File("damaged" + std::to_string(index++) + ".tdb");
        Write(damaged, c.damage(m_good));
        if (c.sql)
            platform::Database::Open(damaged).ExecScript(c.sql);
        const std::string bytes = Bytes(damaged);

        // The command line, then the start-up choice of the last file: the same file.
        SetUserValue("", "LastOpenFile", damaged);
        SetUserValue("Recent File List", "File1", damaged);
        m_startChoice = TzInitFileDlg::kOpenLast;
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin", damaged}));
        ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        const std::vector<std::string> atStart = Refusals(damaged);
        ASSERT_EQ(atStart.size(), 2u) << ::testing::PrintToString(atStart);
        if (c.why) {
            EXPECT_NE(atStart.front().find(std::string("\n")), std::string::npos) << atStart.front();
        }
        if (c.why) {
            EXPECT_NE(atStart.front().find(c.why), std::string::npos) << atStart.front();
        }
        EXPECT_EQ(UserValue("", "LastOpenFile"), "") << "the last file is not offered again";
        ExpectRunningWithoutDatabase("start-up");

        // A recent file (which leaves the list), with the good plant open before.
        ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
        EXPECT_TRUE(m_app->OnRecentFile(TzMorvaneApp::kFirstRecentFile + 1)) << "the plant is the first now";
        EXPECT_EQ(Refusals(damaged).size(), 1u);
        EXPECT_EQ(m_app->GetRecentFiles(), std::vector<std::string>{m_plant});
        ExpectRunningWithoutDatabase("recent file");

        // File > Open from the main window, and the load into the connected drives.
        ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
        m_choose = damaged;
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileOpen);
        const std::vector<std::string> opened = Refusals(damaged);
        ASSERT_EQ(opened.size(), 2u) << ::testing::PrintToString(opened);
        EXPECT_EQ(opened.back(), "Failed to open " + damaged);
        ExpectRunningWithoutDatabase("File > Open");
        EXPECT_FALSE(m_app->LoadIntoConnectedDrives());
        EXPECT_EQ(Refusals(damaged).size(), 2u);
        ExpectRunningWithoutDatabase("load into the connected drives");

        // The program still opens a sound file, and the damaged one is as it was.
        m_choose = m_plant;
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileOpen);
        EXPECT_TRUE(m_app->IsDatabaseOpen());
        EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);
        EXPECT_EQ(Bytes(damaged), bytes);
        EXPECT_EQ(Bytes(m_plant), m_good);
        m_app->ExitInstance();
        m_app.reset();
        m_messages.Clear();
    }
}

// Every row of a ".tdb" file, table by table in stored order (the order of the links is
// the order of the children).
std::vector<std::string> Rows(const std::string& path)
{
    static constexpr const char* kTables[][2] = {
        {"Objects", "quote(Class), quote(Instance), quote(Object)"},
        {"Integers", "quote(Object), quote(Attribute), quote(Value)"},
        {"Floats", "quote(Object), quote(Attribute), quote(Value)"},
        {"Doubles", "quote(Object), quote(Attribute), quote(Value)"},
        {"Binary", "quote(Object), quote(Attribute), quote(Value)"},
        {"Booleans", "quote(Object), quote(Attribute), quote(Value)"},
        {"Strings", "quote(Object), quote(Attribute), quote(Value)"},
        {"Files", "quote(Path), quote(Value)"},
    };
    std::vector<std::string> rows;
    platform::Database db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
    for (const auto& table : kTables) {
        auto select = db.Prepare(std::string("SELECT ") + table[1] + " FROM " + table[0] + " ORDER BY rowid");
        while (select.Step()) {
            std::string row = table[0];
            for (int column = 0; column < select.ColumnCount(); ++column)
                row += "|" + select.Text(column);
            rows.push_back(row);
        }
    }
    return rows;
}

std::uint32_t PageSize(const std::string& bytes)
{
    const std::uint32_t size = (std::uint32_t(std::uint8_t(bytes[16])) << 8) | std::uint8_t(bytes[17]);
    return size == 1 ? 65536 : size;
}

TEST_F(DamagedFile, AChangedByteIsRefusedWithItsReasonOrTheFileOpensWithTheRowsItWasSavedWith)
{
    // A plant of five families.
    MakePlant({kInsertSolt, kInsertBrenn, kInsertOstrel});
    const std::vector<std::string> saved = Rows(m_plant);
    const std::size_t page = PageSize(m_good);
    const std::size_t pages = m_good.size() / page;
    ASSERT_GE(pages, 8u);
    const auto flip = [](std::size_t at, unsigned char mask = 0x10) {
        return [at, mask](std::string bytes) {
            bytes[at] = static_cast<char>(bytes[at] ^ mask);
            return bytes;
        };
    };
    // The object set-up record of the VexaN_D drive (see the first test).
    const std::size_t object = m_good.find(std::string("\x04\x02\x09\x00\xFB\x34", 6));
    ASSERT_NE(object, std::string::npos);
    // A value row: the name of the root folder, the file's name.
    const std::size_t value = m_good.rfind("plant");
    ASSERT_NE(value, std::string::npos);
    const struct {
        std::string what;
        std::function<std::string(std::string)> damage;
    } cases[] = {
        {"the engine's write version", flip(18, 0x03)},
        {"the change counter", flip(27, 0x01)},
        {"the size in pages", flip(31, 0x01)},
        {"the first page of the free list", flip(35, 0x02)},
        {"the count of free pages", flip(39, 0x01)},
        {"the schema's format", flip(44, 0x04)},
        {"the text encoding", flip(59, 0x02)},
        {"the check value", flip(61)},
        {"the check value's stamp", flip(68)},
        {"the engine's version number", flip(98)},
        {"the schema's records on the first page", flip(page - 40)},
        {"the page header of the second page", flip(page + 3, 0x01)},
        {"the cell area of the second page", flip(page + 5, 0x01)},
        {"the object table", flip(object + 2, 0x01)},
        {"a value row", flip(value + 2, 0x01)},
        {"the middle of the file", flip(m_good.size() / 2)},
        {"the last page", flip(m_good.size() - page / 2)},
        {"the last byte", flip(m_good.size() - 1, 0x01)},
        {"a zeroed page",
         [&](std::string bytes) {
             std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * (pages / 2)), page, '\0');
             return bytes;
         }},
        {"a page cut off", [&](const std::string& bytes) { return bytes.substr(0, bytes.size() - page); }},
        {"half a page cut off", [&](const std::string& bytes) { return bytes.substr(0, bytes.size() - page / 2); }},
    };

    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    m_messages.Clear();
    int index = 0;
    int refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Under the plant's own name: the root folder takes the name of its file.
        const fs::path folder = fs::path(m_install.File("case" + std::to_string(index)));
        fs::create_directories(folder);
        const std::string damaged = (folder / "plant.tdb").string();
        const std::string copy = m_install.File("copy" + std::to_string(index++) + ".tdb");
        const std::string bytes = c.damage(m_good);
        ASSERT_NE(bytes, m_good);
        Write(damaged, bytes);
        if (m_app->OpenDocumentFile(damaged)) {
            // Opened: with every row as saved, nothing else said and nothing marked modified.
            EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
            EXPECT_FALSE(m_app->IsDatabaseModified());
            EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 5u);
            m_app->GetDBStorage()->SaveDBAs(copy);
            EXPECT_EQ(Rows(copy), saved);
            EXPECT_TRUE(m_app->CloseDatabase());
        } else {
            ++refused;
            ExpectRefusedWithReason(damaged);
            EXPECT_FALSE(m_app->IsDatabaseOpen());
        }
        EXPECT_EQ(Bytes(damaged), bytes) << "the file is as it was";
        m_messages.Clear();
    }
    EXPECT_GE(refused, 15);

    // A file without the check value (as older saves wrote it) is checked by the engine alone:
    // damage to its structure is refused with the engine's finding.
    std::string older = m_good;
    std::fill_n(older.begin() + 60, 4, '\0');
    std::fill_n(older.begin() + 68, 4, '\0');
    fs::create_directories(m_install.File("older"));
    const std::string unstamped = m_install.File("older/plant.tdb");
    Write(unstamped, older);
    ASSERT_TRUE(m_app->OpenDocumentFile(unstamped)) << ::testing::PrintToString(m_messages.Texts());
    m_app->GetDBStorage()->SaveDBAs(m_install.File("older-copy.tdb"));
    EXPECT_EQ(Rows(m_install.File("older-copy.tdb")), saved);
    EXPECT_TRUE(m_app->CloseDatabase());
    const struct {
        const char* what;
        std::function<std::string(std::string)> damage;
    } structural[] = {
        {"the page header of the second page", flip(page + 3, 0x01)},
        {"a zeroed page",
         [&](std::string bytes) {
             std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * (pages / 2)), page, '\0');
             return bytes;
         }},
        {"a page cut off", [&](const std::string& bytes) { return bytes.substr(0, bytes.size() - page); }},
    };
    for (const auto& c : structural) {
        SCOPED_TRACE(std::string("older file: ") + c.what);
        const std::string damaged = m_install.File("older-changed.tdb");
        const std::string bytes = c.damage(older);
        Write(damaged, bytes);
        m_messages.Clear();
        EXPECT_FALSE(m_app->OpenDocumentFile(damaged));
        ExpectRefusedWithReason(damaged);
        EXPECT_EQ(Bytes(damaged), bytes);
    }
}

TEST_F(DamagedFile, FoldersLinked20000DeepAreRefusedAndTheProgramRunsOn)
{
    const std::string deep = m_install.File("deep.tdb");
    WriteFolderChain(deep, 20000);
    const std::string bytes = Bytes(deep);
    const std::string refusal = "Unable to open " + deep + "." + kUnrecognised + "\n" +
                                "Objects are nested more than 256 levels deep.";

    // From the command line, then as the last file offered at start-up.
    SetUserValue("", "LastOpenFile", deep);
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", deep}));
    ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    std::vector<std::string> said = Refusals(deep);
    ASSERT_EQ(said.size(), 2u) << ::testing::PrintToString(said);
    EXPECT_EQ(said.front(), refusal);
    EXPECT_EQ(said.back(), refusal);
    ExpectRunningWithoutDatabase("command line");

    // Through File > Open, with the plant open before; the program then opens the plant.
    ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
    m_choose = deep;
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileOpen);
    said = Refusals(deep);
    ASSERT_EQ(said.size(), 2u) << ::testing::PrintToString(said);
    EXPECT_EQ(said.front(), refusal);
    ExpectRunningWithoutDatabase("File > Open");
    ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);
    EXPECT_EQ(Bytes(deep), bytes);

    // A realistic depth opens.
    const std::string nested = m_install.File("nested.tdb");
    WriteFolderChain(nested, 59);
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(nested)) << ::testing::PrintToString(m_messages.Texts());
    int depth = 0;
    for (TzObject* at = m_app->GetOffLineRoot(); at; ++depth) {
        TzObject* folder = nullptr;
        for (TzObject* child : at->GetChildren())
            if (child->GetClass() == kFolderClass)
                folder = child;
        at = folder;
    }
    EXPECT_EQ(depth, 60);
    EXPECT_FALSE(m_app->IsDatabaseModified());
}

TEST_F(DamagedFile, ImportsNested20000DeepAreRefusedAndTheProgramRunsOn)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", m_plant}));
    ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    m_messages.Clear();
    TzOffLineDBNodeMgr* node = m_app->GetOffLineNodeMgr();
    // What the program said, but that the install folder has no firmware list for projects.
    const auto Said = [this] {
        std::vector<std::string> texts = m_messages.Texts();
        std::erase_if(texts, [](const std::string& text) { return text.ends_with("Versions.dat does not exist."); });
        return texts;
    };

    // An exchange file of a project whose folders nest 20,000 deep.
    constexpr int kDeep = 20000;
    std::string uxf = "ExportFileVersion:1.2\nBeginObject:" + std::to_string(kProjectClass) + "\n";
    for (int i = 0; i < kDeep; ++i)
        uxf += "BeginAttributes:\nEndAttributes:\nBeginChildren:\nBeginChild:" + std::to_string(kFolderClass) + "\n";
    uxf += "BeginAttributes:\nEndAttributes:\nBeginChildren:\nEndChildren:\n";
    for (int i = 0; i < kDeep; ++i)
        uxf += "EndChild:\nEndChildren:\n";
    uxf += "EndObject:\n";
    const std::string exchange = m_install.File("deep.uxf");
    Write(exchange, uxf);
    node->ImportFile(exchange);
    EXPECT_EQ(Said(),
              std::vector<std::string>{
                  "The import file nests objects more than 256 levels deep. Unable to complete import."});
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u) << "nothing of the file is taken";

    // A script whose blocks nest 20,000 deep.
    std::string qps = "PGMTYPE MAINPGM\n";
    for (int i = 0; i < kDeep; ++i)
        qps += "IF I1 ON\n{\n";
    qps += "V1 = 1\n";
    for (int i = 0; i < kDeep; ++i)
        qps += "}\n";
    const std::string script = m_install.File("deep.qps");
    Write(script, qps);
    node->ImportFile(script);
    QMdiSubWindow* results = nullptr;
    for (QMdiSubWindow* window : m_app->GetMainFrame()->MdiArea()->subWindowList())
        if (window->windowTitle() == QStringLiteral("deep.qps - Conversion Results"))
            results = window;
    ASSERT_NE(results, nullptr);
    const std::string report = qobject_cast<QsciScintilla*>(results->widget())->text().toStdString();
    EXPECT_NE(report.find("Error: Blocks are nested more than 256 levels deep on line 516.\n"), std::string::npos)
        << report.substr(report.size() > 400 ? report.size() - 400 : 0);
    EXPECT_NE(report.find("Conversion failed."), std::string::npos);
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);

    // The program runs on: a sound exchange file still imports.
    const std::string flat = m_install.File("flat.uxf");
    Write(flat, "ExportFileVersion:1.2\nBeginObject:" + std::to_string(kProjectClass) +
                    "\nBeginAttributes:\nEndAttributes:\nBeginChildren:\nBeginChild:" + std::to_string(kFolderClass) +
                    "\nBeginAttributes:\nEndAttributes:\nBeginChildren:\nEndChildren:\nEndChild:\nEndChildren:\n"
                    "EndObject:\n");
    m_messages.Clear();
    node->ImportFile(flat);
    EXPECT_TRUE(Said().empty()) << ::testing::PrintToString(Said());
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 3u);
}

TEST_F(DamagedFile, DamagedLinkRowsAreSaidOnceAndTheFileIsWrittenOverOnlyWhenTheUserSaysSo)
{
    // The links of the root and of the VexaA drive lead to no object.
    const std::string damaged = m_install.File("links.tdb");
    Write(damaged, m_good);
    platform::Database::Open(damaged).ExecScript(
        "UPDATE Integers SET Value = Value + 100000 WHERE Attribute = -1 AND Object IN "
        "(SELECT Object FROM Objects WHERE Class = -181 AND Instance = 1)");
    const std::string bytes = Bytes(damaged);
    // Each named by the object number it leads to, where it stands.
    std::vector<std::string> links;
    {
        platform::Database db = platform::Database::Open(damaged, platform::Database::Mode::ReadOnly);
        auto st = db.Prepare("SELECT i.Value FROM Integers i JOIN Objects o ON o.Object = i.Object WHERE "
                             "i.Attribute = -1 AND o.Class = -181 AND o.Instance = 1 ORDER BY i.rowid");
        while (st.Step())
            links.push_back("a link to a missing object (" + std::to_string(st.Int64(0)) + ") in links.tdb");
    }
    ASSERT_EQ(links.size(), 2u);

    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", damaged}));
    ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"Corrupted data file. Data may have been lost.\n2 damaged rows of links.tdb "
                                       "were left out; the file keeps them until it is saved. Damaged rows the "
                                       "workspace leaves out: " + links[0] + ", " + links[1] +
                                       ".\n\nDamaged rows the workspace leaves out:\n" + links[0] + "\n" + links[1]});
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    EXPECT_TRUE(m_app->GetOffLineRoot()->GetChildren().empty());
    EXPECT_FALSE(m_app->IsDatabaseModified());

    // Closing asks nothing and leaves the file as it was.
    m_messages.Clear();
    EXPECT_TRUE(m_app->CloseDatabase());
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(Bytes(damaged), bytes);

    // A change made to it is saved over the file only after a question that says what the
    // file loses; No saves under another name.
    ASSERT_TRUE(m_app->OpenDocumentFile(damaged));
    m_messages.Clear();
    ASSERT_NE(m_app->GetOffLineNodeMgr()->InsertDrive(kInsertVexaA), nullptr);
    EXPECT_TRUE(m_app->IsDatabaseModified());
    const std::string elsewhere = m_install.File("kept.tdb");
    m_choose = elsewhere;
    m_messages.Answer(platform::MsgAnswer::kNo);
    EXPECT_TRUE(m_app->SaveDatabase());
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().front(),
              "links.tdb was opened with 2 damaged rows left out.  Saving over the file loses them for good.\n\n"
              "Save over the file anyway?  (No saves the workspace under another name.)");
    EXPECT_EQ(Bytes(damaged), bytes);
    ASSERT_TRUE(fs::exists(elsewhere));
    EXPECT_EQ(m_app->GetDBStorage()->GetFileName(), elsewhere);
    // The new file holds the tree as it stands, and saves over itself without a question.
    m_messages.Clear();
    ASSERT_NE(m_app->GetOffLineNodeMgr()->InsertDrive(kInsertVexaA), nullptr);
    EXPECT_TRUE(m_app->SaveDatabase());
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(elsewhere));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);

    // A file that lost its root row: every object it holds is left out the same way.
    const std::string rootless = m_install.File("rootless.tdb");
    Write(rootless, m_good);
    std::int64_t objects = 0;
    {
        platform::Database db = platform::Database::Open(rootless);
        db.ExecScript("DELETE FROM Objects WHERE Class = -181 AND Instance = 1");
        auto count = db.Prepare("SELECT count(*) FROM Objects");
        ASSERT_TRUE(count.Step());
        objects = count.Int64(0);
    }
    ASSERT_GT(objects, 2);
    const std::string rootlessBytes = Bytes(rootless);
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(rootless));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Corrupted data file. Data may have been lost.\n" +
                                                           std::to_string(objects) +
                                                           " damaged rows of rootless.tdb were left out; the file "
                                                           "keeps them until it is saved."});
    EXPECT_FALSE(m_app->IsDatabaseModified());
    m_messages.Clear();
    EXPECT_TRUE(m_app->CloseDatabase());
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(Bytes(rootless), rootlessBytes);
}

TEST_F(DamagedFile, AStoredNameOf10MBIsTakenCutToTheNamesLength)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", m_plant}));
    ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);
    const std::string name = m_app->GetOffLineRoot()->GetChildren().front()->GetName()->GetValue();
    ASSERT_FALSE(name.empty());
    ASSERT_TRUE(m_app->CloseDatabase());

    const std::string large = m_install.File("large.tdb");
    Write(large, m_good);
    int names = 0;  // the drives of that name
    {
        platform::Database db = platform::Database::Open(large);
        auto update = db.Prepare("UPDATE Strings SET Value = hex(zeroblob(5000000)) WHERE Value = ?");
        update.Bind(1, name).Execute();
        names = db.Changes();
        ASSERT_GE(names, 1);
    }
    const std::string bytes = Bytes(large);
    // The same file with its names as the program stored them: the open of the long names does
    // about the same work (the engine's steps and the statements' own), and takes each 10 MB
    // from the engine once.
    const std::string plain = m_install.File("plain.tdb");
    Write(plain, m_good);
    // The blocks of code the program runs in memory too, wherever they stand: the text is
    // cut before anything walks it.
    std::int64_t blocks = 0;
    const auto workOfOpen = [&](const std::string& path) {
        m_messages.Clear();
        const platform::EngineWork before = platform::Database::Work();
        const std::int64_t blocksBefore = platform::CodeBlocksRun();
        EXPECT_TRUE(m_app->OpenDocumentFile(path)) << ::testing::PrintToString(m_messages.Texts());
        blocks = platform::CodeBlocksRun() - blocksBefore;
        const platform::EngineWork after = platform::Database::Work();
        return platform::EngineWork{after.statementSteps - before.statementSteps,
                                    after.engineSteps - before.engineSteps,
                                    after.bytesHandedOut - before.bytesHandedOut};
    };
    const platform::EngineWork usual = workOfOpen(plain);
    const std::int64_t usualBlocks = blocks;
    ASSERT_TRUE(m_app->CloseDatabase());
    const platform::EngineWork work = workOfOpen(large);
    ASSERT_TRUE(platform::CodeWorkCounted());
    EXPECT_LT(blocks, 2 * usualBlocks) << usualBlocks << " blocks for the names as stored";
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().front()->GetName()->GetValue(), std::string(32, '0'));
    EXPECT_FALSE(m_app->IsDatabaseModified());
    EXPECT_LE(work.statementSteps, usual.statementSteps + 10) << usual.statementSteps;
    EXPECT_LT(work.engineSteps, 2 * usual.engineSteps) << usual.engineSteps;
    const std::int64_t longer = names * (10000000 - static_cast<std::int64_t>(name.size()));
    EXPECT_EQ(work.bytesHandedOut - usual.bytesHandedOut, longer) << "the names' bytes, each taken once";
    EXPECT_TRUE(m_app->CloseDatabase());
    EXPECT_EQ(Bytes(large), bytes);
}

TEST_F(DamagedFile, AnOpenPastASecondShowsItsProgressAndCancelLeavesNoDatabase)
{
    // 30,000 folders under the root.
    const std::string wide = m_install.File("wide.tdb");
    tztest::WriteWideWorkspace(m_plant, wide);
    const std::string bytes = Bytes(wide);
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_TRUE(m_app->CloseDatabase());
    m_messages.Clear();

    // The user presses the meter's Cancel as soon as it shows; nothing is asked.
    const auto start = std::chrono::steady_clock::now();
    const bool pressed = tztest::PressMeterCancelDuring(*m_app->GetMainFrame(), [&] {
        EXPECT_FALSE(m_app->OpenDocumentFile(wide));
    });
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "no meter before a second";
    EXPECT_TRUE(pressed) << "the meter showed with its Cancel";
    EXPECT_FALSE(m_app->IsDatabaseOpen());
    EXPECT_EQ(Refusals(wide), std::vector<std::string>{"Failed to open " + wide})
        << "a cancelled opening is no damaged file";
    EXPECT_EQ(Bytes(wide), bytes);
    EXPECT_TRUE(m_app->GetMainFrame()->isEnabled());
    // The program runs on.
    ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);
}

// A file that lacks one of the tables the workspace is kept in is refused as damaged, with
// the open's one message and the engine's finding; the program runs on and the file is as it
// was.
TEST_F(DamagedFile, AFileWithoutOneOfItsTablesIsRefusedWithOneMessage)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    m_messages.Clear();
    for (const std::string table :
         {"Objects", "Integers", "Floats", "Doubles", "Binary", "Booleans", "Strings", "Files"}) {
        SCOPED_TRACE(table);
        const std::string damaged = m_install.File("no" + table + ".tdb");
        Write(damaged, m_good);
        platform::Database::Open(damaged).ExecScript("DROP TABLE " + table);
        const std::string bytes = Bytes(damaged);
        EXPECT_FALSE(m_app->OpenDocumentFile(damaged));
        ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_EQ(m_messages.Texts().front(), "Unable to open " + damaged + "." + kUnrecognised + "\n" +
                                                  "no such table: " + table);
        m_messages.Clear();
        EXPECT_FALSE(m_app->IsDatabaseOpen());
        EXPECT_EQ(Bytes(damaged), bytes);
    }
    ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);
}

// The object numbers of the first drive the root holds (the VexaA drive) and of the first
// page of that drive that holds objects of its own.
struct Stored {
    std::int64_t drive = 0;
    std::int64_t page = 0;
};

Stored FirstDriveAndPage(const std::string& path)
{
    platform::Database db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
    const auto children = [&db](std::int64_t object) {
        std::vector<std::int64_t> found;
        auto select = db.Prepare("SELECT Value FROM Integers WHERE Object = ? AND Attribute = -1 ORDER BY rowid");
        select.Bind(1, object);
        while (select.Step())
            found.push_back(select.Int64(0));
        return found;
    };
    auto root = db.Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance = 1");
    root.Bind(1, kFolderClass);
    Stored stored;
    if (!root.Step())
        return stored;
    const std::vector<std::int64_t> drives = children(root.Int64(0));
    if (drives.empty())
        return stored;
    stored.drive = drives.front();
    for (std::int64_t page : children(stored.drive))
        if (!children(page).empty()) {
            stored.page = page;
            break;
        }
    return stored;
}

// A page row of a drive the tree cannot take, stored at an instance below 1 or under a class
// the program does not know (a newer program's, say): the open keeps the row out of the tree
// and in the file, names what it kept once, says that the drive shows a default page in its
// place, and counts the workspace as changed, so Exit asks to save it. A drive row of such a
// class, or of one inside the program's range of ids that no class has, is named in the same
// message, in either edition. Saved, the file holds the default page beside the kept
// rows; later opens and saves add nothing. A drive row stored below instance 1 is kept out
// the same way, with nothing in its place and nothing to save.
TEST_F(DamagedFile, APageRowTheTreeCannotTakeIsKeptAndADefaultPageStandsInItsPlaceOnce)
{
    const Stored stored = FirstDriveAndPage(m_plant);
    ASSERT_NE(stored.page, 0);
    const std::size_t savedRows = Rows(m_plant).size();
    // The names the tree shows for the drive and for the page.
    std::string driveName;
    std::string otherName;  // the VexaN_D drive's
    std::string pageName;
    std::string driveOwnName;  // the first drive's own name and class, without its place
    int driveClass = 0;
    int pageClass = 0;
    {
        platform::Database db = platform::Database::Open(m_plant, platform::Database::Mode::ReadOnly);
        auto select = db.Prepare("SELECT Class FROM Objects WHERE Object = ?");
        select.Bind(1, stored.page);
        ASSERT_TRUE(select.Step());
        pageClass = static_cast<int>(select.Int64(0));
    }
    const auto start = [this](const std::string& path, bool engineering = false) {
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance(engineering ? std::vector<std::string>{"Tavrin", "-eng", path}
                                                    : std::vector<std::string>{"Tavrin", path}));
        ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        ASSERT_TRUE(m_app->IsDatabaseOpen()) << ::testing::PrintToString(m_messages.Texts());
    };
    const auto exit = [this](int answer) {
        m_messages.Clear();
        m_messages.Answer(answer);
        QAction* command = m_app->GetMainFrame()->CommandAction(TzMorvaneApp::kCmdExit);
        ASSERT_NE(command, nullptr);
        command->trigger();
        EXPECT_FALSE(m_app->GetMainFrame()->isVisible());
        m_app.reset();
    };
    {
        start(m_plant);
        TzObject* drive = m_app->GetOffLineRoot()->GetChildren().front();
        driveName = drive->GetName()->GetValue();
        driveOwnName = driveName;
        driveClass = drive->GetClass();
        // Both drives are named "Drive": the message tells them by their places in the tree.
        const QTreeWidgetItem* root = m_app->GetOffLineItem();
        for (int k = 0; k < root->childCount(); ++k) {
            TzObject* shown = TzWorkspaceView::NodeMgrOf(root->child(k))->GetObject();
            const std::string place = " (drive " + std::to_string(k + 1) + " of " + std::to_string(root->childCount()) + ")";
            if (shown == drive)
                driveName += place;
            else
                otherName = shown->GetName()->GetValue() + place;
        }
        TzObject* page = drive->GetChild(pageClass);
        ASSERT_NE(page, nullptr);
        pageName = page->GetName()->GetValue();
        m_messages.Clear();
        exit(platform::MsgAnswer::kNo);
    }
    ASSERT_FALSE(driveName.empty());
    ASSERT_FALSE(pageName.empty());
    // Nothing of the file is lost: no lead says that data may have been.
    const std::string kept =
        "one damaged row of plant.tdb was left out; the file keeps it, also when it is saved. Nothing is lost.";
    // A row kept whole (of a class the program does not know) is not called damaged.
    const std::string keptWhole =
        "one row of plant.tdb was left out; the file keeps it, also when it is saved. Nothing is lost.";
    const std::string page = std::to_string(stored.page);
    // A row of an object stored at an instance below 1, named with its holder and instance.
    const auto belowOne = [&](const std::string& holder, const std::string& name, int classId,
                              const std::string& instance) {
        return " " + holder + " holds \"" + name + "\" (class " + std::to_string(classId) + ") at instance " +
               instance + ", where no object of this program is stored.";
    };
    const std::string unknownPage = "UPDATE Objects SET Class = -31337 WHERE Object = " + page;
    const std::string unknownDrive =
        "INSERT INTO Objects (Class, Instance) VALUES (-31338, 1); "
        "INSERT INTO Integers (Object, Attribute, Value) SELECT r.Object, -1, u.Object FROM Objects r, Objects u "
        "WHERE r.Class = -181 AND r.Instance = 1 AND u.Class = -31338";
    // Classes inside the program's range of ids that no class has, where a newer program's
    // page or drive would be numbered.
    const std::string gapPage = "UPDATE Objects SET Class = -162 WHERE Object = " + page;
    const std::string gapDrive =
        "INSERT INTO Objects (Class, Instance) VALUES (-100, 1); "
        "INSERT INTO Integers (Object, Attribute, Value) SELECT r.Object, -1, u.Object FROM Objects r, Objects u "
        "WHERE r.Class = -181 AND r.Instance = 1 AND u.Class = -100";
    // Two rows: the first ten named in the text, every one on a line of the details.
    const auto two = [&driveName](int page, int drive) {
        const std::string what[] = {"an object of class " + std::to_string(page) + " in " + driveName,
                                    "an object of class " + std::to_string(drive) + " in plant.tdb"};
        return std::pair<std::string, std::string>{
            "2 rows of plant.tdb were left out; the file keeps them, also when it is saved. Nothing is lost. "
            "Objects of classes this program does not know: " + what[0] + ", " + what[1] + ".",
            "\n\nObjects of classes this program does not know:\n" + what[0] + "\n" + what[1]};
    };
    const auto [gapsKept, gapsDetails] = two(-162, -100);
    const auto [unknownKept, unknownDetails] = two(-31337, -31338);
    const struct {
        std::string what;
        std::string damage;  // run on the file
        std::string kept;    // the message at every open, but for a default page and the details
        std::string page;    // the page it says stands in the place (the drive's is named first)
        bool engineering = false;  // opened in the engineering mode ("-eng")
        std::string details = {};  // after the text
    } cases[] = {
        {"instance 0", "UPDATE Objects SET Instance = 0 WHERE Object = " + page, kept, pageName, false,
         belowOne(driveName, pageName, pageClass, "0")},
        {"instance -1", "UPDATE Objects SET Instance = -1 WHERE Object = " + page, kept, pageName, false,
         belowOne(driveName, pageName, pageClass, "-1")},
        {"the lowest instance", "UPDATE Objects SET Instance = -2147483648 WHERE Object = " + page, kept, pageName,
         false, belowOne(driveName, pageName, pageClass, "-2147483648")},  // named as stored
        {"a page and a drive of unknown classes", unknownPage + "; " + unknownDrive, unknownKept, pageName, false,
         unknownDetails},
        // A page without a name of its own is named as the tree shows it: the VexaN_D drive's
        // "ECAT Objects".
        {"a nameless page of an unknown class", "UPDATE Objects SET Class = -31337 WHERE Class = -1219",
         keptWhole + " " + otherName + " holds an object of class -31337, a class this program does not know.",
         "ECAT Objects"},
        {"a page and a drive of classes inside the range", gapPage + "; " + gapDrive, gapsKept, pageName, false,
         gapsDetails},
        {"the same in the engineering mode", gapPage + "; " + gapDrive, gapsKept, pageName, true, gapsDetails},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Under the plant's own name: the root folder takes the name of its file.
        const fs::path folder = m_install.File("damaged" + std::to_string(index++));
        fs::create_directories(folder);
        const std::string damaged = (folder / "plant.tdb").string();
        Write(damaged, m_good);
        platform::Database::Open(damaged).ExecScript(c.damage);
        const std::vector<std::string> damagedRows = Rows(damaged);
        ASSERT_GE(damagedRows.size(), savedRows);

        // Opened: one message, the default page in the tree, and the workspace changed.
        m_messages.Clear();
        start(damaged, c.engineering);
        ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        const std::string said = m_messages.Texts().front();
        const std::string& owner = c.page == pageName ? driveName : otherName;
        // The rows below instance 1 are named before the page that stands in their place.
        const bool named = c.details.starts_with(" ");
        // Details list the default page after the rows.
        const std::string standing = "\nDefault pages standing in their places:\n" + owner + " \"" + c.page + "\"";
        EXPECT_EQ(said, c.kept + (named ? c.details : "") + " " + owner + " shows a default \"" + c.page +
                            "\" page in its place." + (named || c.details.empty() ? "" : c.details + standing));
        EXPECT_TRUE(m_app->IsDatabaseModified());
        if (c.page == pageName) {
            TzObject* shown = m_app->GetOffLineRoot()->GetChildren().front()->GetChild(pageClass);
            ASSERT_NE(shown, nullptr);
            EXPECT_GT(shown->GetInstance(), 0);
        }
        // Exit asks, and Yes saves the default page beside the kept rows.
        exit(platform::MsgAnswer::kYes);
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Save changes to plant.tdb?"});
        const std::vector<std::string> first = Rows(damaged);
        EXPECT_GT(first.size(), damagedRows.size());
        std::vector<std::string> had = damagedRows;
        std::vector<std::string> has = first;
        std::sort(had.begin(), had.end());
        std::sort(has.begin(), has.end());
        std::vector<std::string> lost;
        std::set_difference(had.begin(), had.end(), has.begin(), has.end(), std::back_inserter(lost));
        EXPECT_TRUE(lost.empty()) << ::testing::PrintToString(lost);

        // Opened again: the kept rows are said again, the page is the saved one, nothing has
        // changed; saves and Exit add nothing.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            m_messages.Clear();
            start(damaged, c.engineering);
            EXPECT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
            EXPECT_EQ(m_messages.Texts().front(), c.kept + c.details);
            EXPECT_FALSE(m_app->IsDatabaseModified());
            m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileSave);
            EXPECT_EQ(Rows(damaged), first);
            exit(platform::MsgAnswer::kYes);
            EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
            EXPECT_EQ(Rows(damaged), first);
        }
    }

    // The drive's own row at an instance below 1: kept out, nothing stands in its place, and
    // the file stays as it is.
    const std::string driveless = m_install.File("driveless.tdb");
    Write(driveless, m_good);
    platform::Database::Open(driveless)
        .Prepare("UPDATE Objects SET Instance = 0 WHERE Object = ?")
        .Bind(1, stored.drive)
        .Execute();
    const std::string bytes = Bytes(driveless);
    m_messages.Clear();
    start(driveless);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"one damaged row of driveless.tdb was left out; the file "
                                                           "keeps it, also when it is saved. Nothing is lost." +
                                                           belowOne("driveless.tdb", driveOwnName, driveClass, "0")});
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
    EXPECT_FALSE(m_app->IsDatabaseModified());
    exit(platform::MsgAnswer::kYes);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(Bytes(driveless), bytes);
}

// A file's name stored in a project that leads outside it (a damaged row): each open says it
// once, in its message, and renames nothing; the file stays as it is through opens and saves.
TEST_F(DamagedFile, AStoredFileNameLeadingOutsideItsProjectIsSaidOnceByEachOpen)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", m_plant}));
    ASSERT_TRUE(tztest::RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    m_app->GetOffLineNodeMgr()->InsertProject();
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileSave);
    ASSERT_TRUE(m_app->CloseDatabase());
    // Under the plant's own name: the root folder takes the name of its file.
    fs::create_directories(m_install.File("outside"));
    const std::string damaged = m_install.File("outside/plant.tdb");
    Write(damaged, Bytes(m_plant));
    {
        platform::Database db = platform::Database::Open(damaged);
        db.ExecScript("UPDATE Strings SET Value = '../../Other.prj' WHERE Value = 'Settings.prj'");
        ASSERT_EQ(db.Changes(), 1);
    }
    const std::vector<std::string> rows = Rows(damaged);
    // What the program says, but that the install folder has no firmware list for projects.
    const auto said = [this] {
        std::vector<std::string> texts = m_messages.Texts();
        std::erase_if(texts, [](const std::string& text) { return text.ends_with("Versions.dat does not exist."); });
        m_messages.Clear();
        return texts;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m_messages.Clear();
        ASSERT_TRUE(m_app->OpenDocumentFile(damaged));
        EXPECT_EQ(said(), std::vector<std::string>{"The name plant.tdb holds for Project.prj/Settings.prj leads "
                                                   "outside its project (Invalid repository path "
                                                   "\"Project.prj/../../Other.prj\"). The file keeps it, also when "
                                                   "it is saved."});
        EXPECT_FALSE(m_app->IsDatabaseModified());
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileSave);
        EXPECT_TRUE(said().empty());
        EXPECT_EQ(Rows(damaged), rows);
        EXPECT_TRUE(m_app->CloseDatabase());
        EXPECT_TRUE(said().empty()) << "nothing to save";
    }
}

}  // namespace
}  // namespace tavrin_damaged_file_test


