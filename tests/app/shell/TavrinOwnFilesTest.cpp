// Every ".tdb" the program itself writes opens again with nothing refused and no value
// changed: for each edition that changes the classes or the rows a file holds, a drive of
// each family of the Insert menu inserted, a copy of each inside the file, and each sent to an exchange file and imported, saved; the file opened
// in its own edition and in the other one (the Tarsk edition for the others, the default one
// for Tarsk). No open leaves a row out (doubled rows, forbidden links, rows past
// the pages of an owner), says a word or marks the workspace modified unless its edition
// moves classes; every row of the file is in the workspace after the open with its value,
// and in the edition that wrote it no row is added and the tree shows exactly what it showed
// before the save (the Tarsk edition, which moves its own VexaA drives at the first open:
// from the file that open saved on).
// Headless: the program object and its database node without a window.

#include "app/shell/TzAppMenus.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzNewDriveTypeDlg.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/Database.h"
#include "tests/app/shell/PlantFile.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/ValueSnapshot.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidgetItem>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tavrin_own_files_test {
namespace {

using namespace tztest;

// The editions that change what a file holds: the Tarsk edition moves the VexaA classes
// at an open; HBR and the LINEAR option build other pages and start values.
struct Edition {
    const char* name;
    std::function<void(TzMorvaneApp&)> set;
};
const Edition kEditions[] = {
    {"Default", [](TzMorvaneApp&) {}},
    {"Tarsk", [](TzMorvaneApp& app) { app.m_bTarsk = true; }},
    {"HBR", [](TzMorvaneApp& app) { app.m_bHbr = true; }},
    {"LINEAR", [](TzMorvaneApp& app) { app.SetLinearMode(true); }},
};

// Every row of a file: the objects and the rows of each value table, with the object
// numbers that key them.
using Rows = std::multiset<std::string>;
Rows RowsOf(const std::string& path, bool withObjects)
{
    Rows rows = FileRows(path);
    if (!withObjects)
        std::erase_if(rows, [](const std::string& row) { return row.starts_with("Objects|"); });
    return rows;
}

std::string Missing(const Rows& from, const Rows& in)
{
    std::string missing;
    int count = 0;
    Rows left = in;
    for (const std::string& row : from) {
        auto found = left.find(row);
        if (found != left.end()) {
            left.erase(found);
        } else if (++count <= 5) {
            missing += row + "\n";
        }
    }
    return count ? std::to_string(count) + " rows, the first:\n" + missing : std::string();
}

// The texts of one snapshot that the other lacks or shows otherwise, the first few.
std::string Differences(const Snapshot& before, const Snapshot& after)
{
    std::string differences;
    int count = 0;
    for (const auto& [key, text] : before) {
        const auto found = after.find(key);
        const std::string now = found == after.end() ? "<none>" : found->second;
        if (now != text && ++count <= 5)
            differences += key + ": " + text + " -> " + now + "\n";
    }
    for (const auto& [key, text] : after)
        if (!before.contains(key) && ++count <= 5)
            differences += key + ": <none> -> " + text + "\n";
    return count ? std::to_string(count) + " texts, the first:\n" + differences : std::string();
}

void RefreshAll(TzObject& object)
{
    object.Refresh();
    for (TzObject* child : object.GetChildren())
        RefreshAll(*child);
}

class TavrinOwnFiles : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallWithMotorDatabase(m_install);
        TzObject::SetFactory(TzGlobalDataMgr::Instance()->GetObjectFactory());
    }
    void TearDown() override
    {
        m_app.reset();
        TzObject::SetFactory(nullptr);
        ShellTest::TearDown();
    }

    // The program object of the edition, with its workspace tree (never shown).
    TzMorvaneApp& Program(const Edition& edition)
    {
        m_app.reset();
        m_app = std::make_unique<TzMorvaneApp>();
        edition.set(*m_app);
        m_app->SetWorkspaceView(&m_tree);
        return *m_app;
    }

    // A drive of each Insert entry (with `copies`, a copy of each beside it, and each sent to
    // an exchange file and imported), saved at `path`: the texts its tree shows.
    Snapshot Write(const Edition& edition, const std::string& path, bool copies)
    {
        TzMorvaneApp& app = Program(edition);
        app.OnFileNew();
        TzOffLineDBNodeMgr* database = app.GetOffLineNodeMgr();
        EXPECT_NE(database, nullptr);
        if (!database)
            return {};
        std::vector<TzObject*> inserted;
        for (const unsigned command : m_inserts) {
            TzObject* drive = database->InsertDrive(command);
            EXPECT_NE(drive, nullptr) << command;
            if (drive)
                inserted.push_back(drive);
        }
        // The copies go through the code every edition shares: made once.
        if (!copies)
            inserted.clear();
        for (TzObject* drive : inserted) {
            QTreeWidgetItem* item = ItemOf(*database, drive);
            EXPECT_NE(item, nullptr);
            if (!item)
                continue;
            // A copy inside the file, as a drag onto the database makes it.
            database->DragCopy(item);
            // Out to an exchange file and in again.
            const std::string exchange = m_install.File(std::string(edition.name) + std::to_string(drive->GetClass()) + ".uxf");
            EXPECT_TRUE(TzWorkspaceView::NodeMgrOf(item)->Export(exchange.c_str()));
            database->Import(exchange.c_str());
        }
        EXPECT_EQ(app.GetOffLineRoot()->GetChildren().size(), (copies ? 3 : 1) * m_inserts.size())
            << ::testing::PrintToString(m_messages.Texts());
        // (A copy asks its questions, "Are you sure you want to Copy PDO Mapping?", answered
        // with their default.)
        m_messages.Clear();
        // The root folder takes the name of its file, as a save of the program names it.
        app.GetOffLineRoot()->GetName()->SetValue(std::filesystem::path(path).filename().string(), TzValueOrigin::Given);
        app.GetDBStorage()->SaveDBAs(path);
        Snapshot shown;
        RefreshAll(*app.GetOffLineRoot());
        Take(*app.GetOffLineRoot(), 0, shown);
        app.GetDBStorage()->SetModified(false);
        EXPECT_TRUE(app.CloseDatabase());
        return shown;
    }

    // The item of the drive under the database node, or null.
    static QTreeWidgetItem* ItemOf(TzOffLineDBNodeMgr& database, const TzObject* drive)
    {
        QTreeWidgetItem* root = database.GetNode();
        for (int i = 0; i < root->childCount(); ++i)
            if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(root->child(i)); node && node->GetObject() == drive)
                return root->child(i);
        return nullptr;
    }

    TempDir m_install;
    // A question the program asks a person (a save at close) is answered No and counted; the
    // model dialog of a Fenn insert takes `m_fennModel`.
    std::vector<std::string> m_dialogTitles;
    std::string m_fennModel;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        m_dialogTitles.push_back(dialog.windowTitle().toStdString());
        if (const std::optional<int> chosen = ChooseFennModel(dialog, m_fennModel))
            return *chosen;
        return AnswerNoOrSaveAs(dialog, "");
    }};
    TzWorkspaceView m_tree;
    std::unique_ptr<TzMorvaneApp> m_app;
    std::vector<unsigned> m_inserts = InsertDriveCommands();
};

TEST_F(TavrinOwnFiles, EveryFileTheProgramWritesOpensInItsOwnAndTheOtherEditionWithNothingRefusedOrChanged)
{
    ASSERT_EQ(m_inserts.size(), 13u) << "the families of the Insert menu";
    for (const Edition& writer : kEditions) {
        const std::string written = m_install.File(std::string("by") + writer.name + ".tdb");
        const bool copies = &writer == &kEditions[0];
        const Snapshot shown = Write(writer, written, copies);
        ASSERT_FALSE(shown.empty()) << writer.name;
        const Rows stored = RowsOf(written, true);
        const Edition& other = writer.name == std::string("Tarsk") ? kEditions[0] : kEditions[1];
        for (const Edition& reader : {writer, other}) {
            SCOPED_TRACE(std::string("written in ") + writer.name + ", opened in " + reader.name);
            TzMorvaneApp& app = Program(reader);
            m_messages.Clear();
            m_dialogTitles.clear();
            ASSERT_TRUE(app.OpenDocumentFile(written)) << ::testing::PrintToString(m_messages.Texts());
            EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
            EXPECT_TRUE(m_dialogTitles.empty()) << ::testing::PrintToString(m_dialogTitles);
            DBStorage& db = *app.GetDBStorage();
            EXPECT_EQ(db.GetLeftOutRows(), 0) << db.GetLeftOutText();
            const bool tarsk = reader.name == std::string("Tarsk");
            EXPECT_EQ(app.IsDatabaseModified(), tarsk) << "only the Tarsk class remap of the VexaA drives changes it";
            EXPECT_EQ(app.GetOffLineRoot()->GetChildren().size(), (copies ? 3 : 1) * m_inserts.size());
            const std::string reopened = m_install.File(std::string("by") + writer.name + "in" + reader.name + ".tdb");
            db.SaveDBAs(reopened);
            // Every row of the file is still there with its value; the edition that wrote
            // it adds none and shows what it showed.
            EXPECT_EQ(Missing(RowsOf(written, false), RowsOf(reopened, false)), "");
            if (reader.name == writer.name) {
                // The Tarsk edition moves a file's VexaA drives to the VexaT classes at every
                // open, its own files included (its Insert makes VexaA drives): the first open
                // turns each into a VexaT drive (on a free instance where the VexaT class has
                // its instance, with the pages a VexaT drive has beyond the VexaA's), so its
                // rows and the keys of what it shows change once. The file it saves then opens
                // again with no row added and no text changed.
                Rows before = stored;
                Snapshot expected = shown;
                std::string compared = reopened;
                if (tarsk) {
                    // Saved as the program saves it, the root named after its file.
                    app.GetOffLineRoot()->GetName()->SetValue(std::filesystem::path(reopened).filename().string(), TzValueOrigin::Given);
                    app.GetDBStorage()->SaveDBAs(reopened);
                    expected.clear();
                    RefreshAll(*app.GetOffLineRoot());
                    Take(*app.GetOffLineRoot(), 0, expected);
                    app.GetDBStorage()->SetModified(false);
                    ASSERT_TRUE(app.CloseDatabase());
                    ASSERT_TRUE(app.OpenDocumentFile(reopened)) << ::testing::PrintToString(m_messages.Texts());
                    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
                    EXPECT_EQ(app.GetDBStorage()->GetLeftOutRows(), 0) << app.GetDBStorage()->GetLeftOutText();
                    before = RowsOf(reopened, true);
                    compared = m_install.File(std::string("by") + writer.name + "in" + reader.name + "again.tdb");
                    app.GetDBStorage()->SaveDBAs(compared);
                }
                EXPECT_EQ(Missing(RowsOf(compared, true), before), "") << "rows the open added";
                Snapshot after;
                RefreshAll(*app.GetOffLineRoot());
                Take(*app.GetOffLineRoot(), 0, after);
                EXPECT_EQ(Differences(expected, after), "");
            }
            app.GetDBStorage()->SetModified(false);
            EXPECT_TRUE(app.CloseDatabase());
        }
    }
}

// An export writes its file and changes nothing in the workspace: a drive of every kind that
// can be inserted (the families of the Insert menu, the Solt and Galt drives and both Fenn
// classes) and a project, in each edition, inserted into a new workspace and saved, goes out
// to an exchange file from the saved workspace and again after the file is opened anew;
// neither export leaves the workspace modified, and a save after each writes the rows the
// save before it wrote.
TEST_F(TavrinOwnFiles, AnExportOfADriveOfEveryKindLeavesTheWorkspaceAndItsFileAsTheyWere)
{
    struct Kind {
        unsigned command;
        const char* fennModel;
    };
    std::vector<Kind> kinds;
    for (unsigned command : m_inserts)
        kinds.push_back({command, ""});
    for (const Kind kind : {Kind{32947, ""}, Kind{TzOffLineDBNodeMgr::kInsertGalt, ""},
                            Kind{TzOffLineDBNodeMgr::kInsertFenn, "FN-210-S"},
                            Kind{TzOffLineDBNodeMgr::kInsertFenn, "FN-210-I"},
                            Kind{TzOffLineDBNodeMgr::kInsertProject, ""}})
        kinds.push_back(kind);
    for (const Edition& edition : kEditions) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(edition.name) + " edition, insert " + std::to_string(kind.command) + " " +
                         kind.fennModel);
            m_fennModel = kind.fennModel;
            TzMorvaneApp& app = Program(edition);
            app.OnFileNew();
            TzOffLineDBNodeMgr* database = app.GetOffLineNodeMgr();
            ASSERT_NE(database, nullptr);
            if (kind.command == TzOffLineDBNodeMgr::kInsertProject)
                database->InsertProject();
            else
                database->InsertDrive(kind.command);
            ASSERT_EQ(app.GetOffLineRoot()->GetChildren().size(), 1u);
            const TzObject* drive = app.GetOffLineRoot()->GetChildren().front();
            const int classId = drive->GetClass();
            const std::string saved = m_install.File("saved.tdb");
            app.GetOffLineRoot()->GetName()->SetValue("saved.tdb", TzValueOrigin::Given);
            app.GetDBStorage()->SaveDBAs(saved);
            ASSERT_FALSE(app.IsDatabaseModified());
            Rows rows = RowsOf(saved, true);
            const std::string exchange = m_install.File("drive.uxf");
            const auto exportDrive = [&](const char* when) {
                SCOPED_TRACE(when);
                std::filesystem::remove(exchange);
                QTreeWidgetItem* item = ItemOf(*app.GetOffLineNodeMgr(), app.GetOffLineRoot()->GetChildren().front());
                ASSERT_NE(item, nullptr);
                ASSERT_TRUE(TzWorkspaceView::NodeMgrOf(item)->Export(exchange.c_str()));
                EXPECT_GT(std::filesystem::file_size(exchange), 0u);
                EXPECT_FALSE(app.IsDatabaseModified());
                const std::string again = m_install.File("again.tdb");
                app.GetDBStorage()->SaveDBAs(again);
                EXPECT_EQ(Missing(RowsOf(again, true), rows), "") << "rows the export added to class " << classId;
                EXPECT_EQ(Missing(rows, RowsOf(again, true)), "") << "rows the export took away";
            };
            exportDrive("exported after the save");
            app.GetDBStorage()->SetModified(false);
            ASSERT_TRUE(app.CloseDatabase());
            ASSERT_TRUE(app.OpenDocumentFile(saved)) << ::testing::PrintToString(m_messages.Texts());
            if (edition.name == std::string("Tarsk")) {
                // Its open moves a VexaA drive to the VexaT classes: the moved file is the one
                // the export must leave as it is.
                app.GetDBStorage()->SaveDBAs(saved);
                ASSERT_TRUE(app.CloseDatabase());
                ASSERT_TRUE(app.OpenDocumentFile(saved)) << ::testing::PrintToString(m_messages.Texts());
            }
            ASSERT_FALSE(app.IsDatabaseModified());
            rows = RowsOf(saved, true);
            exportDrive("exported after the open");
            app.GetDBStorage()->SetModified(false);
            EXPECT_TRUE(app.CloseDatabase());
            m_messages.Clear();
        }
    }
}

}  // namespace
}  // namespace tavrin_own_files_test
