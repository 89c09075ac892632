// A workspace saved by an earlier build changes only when the user changes it. The file: a
// drive of every kind the program inserts (the families of the Insert menu, the Solt and Galt
// drives and both Fenn drives), saved as an earlier build saved it: without the rows of the
// drives' statuses (this build stores them when it makes a drive; the earlier one did not)
// and without the check value this build writes. Tavrin started as a user starts it with the
// file, in the default and in the Tarsk edition (whose file holds its VexaA drives under the
// classes it moves them to): every drive exported from its menu and every page of it opened
// off line (in the Tarsk edition those of its own drives), then File > Exit asks nothing,
// and the file is byte for byte what it was.

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/Database.h"
#include "tests/app/shell/PlantFile.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QTreeWidgetItem>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tavrin_earlier_build_file_test {
namespace {

using namespace tztest;
namespace fs = std::filesystem;

struct Edition {
    const char* name;
    bool tarsk;
};
const Edition kEditions[] = {{"Default", false}, {"Tarsk", true}};
// The class the Tarsk edition keeps its VexaA and VexaT drives under.
constexpr int kTarskDriveClass = -700;

void PrintTo(const Edition& edition, std::ostream* out)
{
    *out << edition.name;
}

// A drive of the Insert menu, or one of the other kinds with the Fenn model its dialog takes.
struct Kind {
    unsigned command;
    const char* fennModel = "";
};

// Every kind the program inserts: the Insert menu's drives and the other kinds.
std::vector<Kind> EveryKind()
{
    std::vector<Kind> kinds;
    for (unsigned command : InsertDriveCommands())
        kinds.push_back({command});
    for (const Kind kind : {Kind{32947}, Kind{TzOffLineDBNodeMgr::kInsertGalt},
                            Kind{TzOffLineDBNodeMgr::kInsertFenn, "FN-210-S"},
                            Kind{TzOffLineDBNodeMgr::kInsertFenn, "FN-210-I"}})
        kinds.push_back(kind);
    return kinds;
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The status values of the object and its descendants that their stores hold beside their
// properties: class, instance and attribute id.
using StatusRow = std::tuple<int, int, int>;
void StatusRows(TzObject& object, std::set<StatusRow>& rows)
{
    std::set<int> properties;
    for (TzAttribute* property : object.GetProperties())
        properties.insert(property->GetAttribute());
    for (TzAttribute* status : object.GetStatus())
        if (status->GetAttribute() != -1 && !properties.contains(status->GetAttribute()))
            rows.insert({object.GetClass(), object.GetInstance(), status->GetAttribute()});
    for (TzObject* child : object.GetChildren())
        StatusRows(*child, rows);
}

class TavrinEarlierBuildFile : public TavrinProgram, public ::testing::WithParamInterface<Edition> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.SetValue("SET702", "0"); // no drive on the line
        // The export's file dialog chooses the file named for it.
        m_chooser = TzFileDialog::SetChooser([this](const TzFileDialog::Request& request) {
            m_files.push_back(request.title);
            return m_choose;
        });
    }
    void TearDown() override
    {
        TzFileDialog::SetChooser(m_chooser);
        TavrinProgram::TearDown();
    }

    // The file of every kind of drive, as the earlier build of the edition saved it: the
    // status rows this build stores for a new drive taken out, and the check value.
    void SaveEarlierFile(const std::string& path)
    {
        std::set<StatusRow> statuses;
        TzObject::SetFactory(TzGlobalDataMgr::Instance()->GetObjectFactory());
        {
            TzWorkspaceView tree;
            TzMorvaneApp maker;
            maker.m_bTarsk = GetParam().tarsk;
            maker.SetWorkspaceView(&tree);
            maker.OnFileNew();
            for (const Kind& kind : EveryKind()) {
                m_fennModel = kind.fennModel;
                EXPECT_NE(maker.GetOffLineNodeMgr()->InsertDrive(kind.command), nullptr) << kind.command;
            }
            m_choose = path;
            EXPECT_TRUE(maker.SaveDatabase());
            // The Tarsk edition moves its VexaA drives to the classes of its own at an open:
            // its file holds them there once saved after one.
            EXPECT_TRUE(maker.CloseDatabase());
            EXPECT_TRUE(maker.OpenDocumentFile(path));
            if (maker.IsDatabaseModified()) {
                EXPECT_TRUE(maker.SaveDatabase());
            }
            StatusRows(*maker.GetOffLineRoot(), statuses);
            maker.GetDBStorage()->SetModified(false);
            EXPECT_TRUE(maker.CloseDatabase());
        }
        TzObject::SetFactory(nullptr);
        TzGlobalDataMgr::DestroyInstance();
        ASSERT_FALSE(statuses.empty());
        platform::Database db = platform::Database::Open(path);
        int taken = 0;
        for (const char* table : {"Integers", "Floats", "Booleans", "Strings", "Binary"}) {
            auto remove = db.Prepare(std::string("DELETE FROM ") + table +
                                     " WHERE Attribute = ? AND Object IN (SELECT Object FROM Objects WHERE Class = ? "
                                     "AND Instance = ?)");
            for (const auto& [classId, instance, attribute] : statuses) {
                remove.Bind(1, attribute).Bind(2, classId).Bind(3, instance).Execute();
                taken += db.Changes();
                remove.Reset();
            }
        }
        EXPECT_GT(taken, 0) << "no status row to take out";
        db.Close();
        TakeOffCheckValue(path);
    }

    // The item's node and every node below it opened as a double-click opens it (its page
    // shown and read), each closed again before the next.
    int OpenEveryNode(QTreeWidgetItem* item)
    {
        int opened = 0;
        if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item)) {
            m_app->GetWorkspaceView()->setCurrentItem(item);
            node->DoDefaultAction();
            QApplication::processEvents();
            m_app->GetMainFrame()->MdiArea()->closeAllSubWindows();
            ++opened;
        }
        for (int i = 0; i < item->childCount(); ++i)
            opened += OpenEveryNode(item->child(i));
        return opened;
    }

    std::string m_choose;
    std::vector<std::string> m_files; // the titles of the file dialogs
    TzFileDialog::Chooser m_chooser;
    std::string m_fennModel;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (const std::optional<int> chosen = ChooseFennModel(dialog, m_fennModel))
            return *chosen;
        return AnswerNoOrSaveAs(dialog, m_choose);
    }};
};

TEST_P(TavrinEarlierBuildFile, EveryDriveExportedAndEveryPageOpenedOffLineLeavesTheFileAsItWas)
{
    const std::string plant = m_install.File("plant.tdb");
    SaveEarlierFile(plant);
    const std::string saved = Bytes(plant);
    ASSERT_FALSE(saved.empty());

    std::vector<std::string> arguments{"Tavrin"};
    if (GetParam().tarsk)
        arguments.push_back("-Tarsk");
    arguments.push_back(plant);
    m_messages.Clear();
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance(arguments));
    m_app->GetMainFrame()->resize(1280, 800);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_FALSE(m_app->IsDatabaseModified()) << "the open";
    QTreeWidgetItem* database = m_app->GetOffLineItem();
    ASSERT_EQ(database->childCount(), static_cast<int>(EveryKind().size()));

    for (int i = 0; i < database->childCount(); ++i) {
        QTreeWidgetItem* drive = database->child(i);
        const int classId = TzWorkspaceView::NodeMgrOf(drive)->GetObject()->GetClass();
        SCOPED_TRACE(classId);
        // Export, from the drive's menu, to a file of its own.
        m_choose = m_install.File("drive" + std::to_string(i) + ".uxf");
        m_files.clear();
        ASSERT_TRUE(ChooseInContextMenu(*m_app->GetWorkspaceView(), drive, [](const QAction& action) {
            return action.text().remove(QLatin1Char('&')) == QStringLiteral("Export");
        }));
        EXPECT_EQ(m_files, std::vector<std::string>{"Export To:"});
        ASSERT_TRUE(fs::exists(m_choose));
        EXPECT_GT(fs::file_size(m_choose), 0u);
        EXPECT_FALSE(m_app->IsDatabaseModified()) << "the export";
        // Every page of every drive; in the Tarsk edition those of the drives it keeps under
        // classes of its own (the others are the default edition's drives).
        if (!GetParam().tarsk || classId == kTarskDriveClass) {
            EXPECT_GT(OpenEveryNode(drive), 1);
        }
        EXPECT_FALSE(m_app->IsDatabaseModified()) << "the pages opened";
    }

    // File > Exit asks nothing.
    m_messages.Clear();
    QAction* exit = m_app->GetMainFrame()->CommandAction(TzMorvaneApp::kCmdExit);
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_FALSE(m_app->GetMainFrame()->isVisible());
    m_app.reset();
    EXPECT_TRUE(Bytes(plant) == saved) << "the file changed";
}

INSTANTIATE_TEST_SUITE_P(Editions, TavrinEarlierBuildFile, ::testing::ValuesIn(kEditions),
                         [](const ::testing::TestParamInfo<Edition>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin_earlier_build_file_test
