// Tavrin as a user meets the legacy Fenn drive: a new database, the Insert command with
// its model dialog, the drive's node and pages, a value changed in its properties window
// kept through saving and reopening the ".tdb", and an older drive's parameter file
// converted into a new drive with its results shown.

#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzNewDriveTypeDlg.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/MotorDatabaseFixture.h"

#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTreeWidgetItem>

#include <fstream>

using namespace tztest;

namespace {

// The program with the machine's serial line left alone.
class App : public TzMorvaneApp {
public:
    void StartFirstScan() override {}
};

class TavrinFenn : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CreateMotorDatabase(m_install.File("Motors.mdb"));
        SetMachineValue("Install", m_install.Path().string());
        SetUserValue("", "Kandor Filename", "Motors.mdb");
        m_previousLoader = TzIvoConverter::SetLoader([](const std::string& path, TzIvoConverter& converter) {
            TzIvoConverter::Values& file = converter.GetValues();
            if (path.find("jorn.par") != std::string::npos) {
                file.modelCode = 6; // a Jorn SERCOS drive
                return true;
            }
            if (path.find("axis7.par") == std::string::npos)
                return false;
            file.modelCode = 1; // an Ivo drive without indexing
            file.formatVersion = 8;
            file.driveName = "Axis 7";
            file.address = 300;
            file.forwardCurrentLimit = 64;
            file.reverseCurrentLimit = 64;
            return true;
        });
    }
    void TearDown() override
    {
        TzIvoConverter::SetLoader(m_previousLoader);
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        ShellTest::TearDown();
    }

    static std::vector<std::string> Children(QTreeWidgetItem* item)
    {
        std::vector<std::string> names;
        for (int i = 0; i < item->childCount(); ++i)
            names.push_back(item->child(i)->text(0).toStdString());
        return names;
    }
    QMdiSubWindow* Window(const std::string& title) const
    {
        for (QMdiSubWindow* window : m_app->GetMainFrame()->findChildren<QMdiSubWindow*>())
            if (window->windowTitle().toStdString() == title)
                return window;
        return nullptr;
    }

    TempDir m_install;
    std::string m_model = "FN-210-I"; // 2 kW, with indexing
    std::string m_saveAs;
    std::vector<std::string> m_dialogs;
    DialogDriver m_driver{[this](QDialog& dialog) {
        m_dialogs.push_back(dialog.windowTitle().toStdString());
        if (auto* models = dynamic_cast<TzNewDriveTypeDlg*>(&dialog)) {
            const auto found = models->List()->findItems(QString::fromStdString(m_model), Qt::MatchExactly);
            if (found.isEmpty())
                return static_cast<int>(QDialog::Rejected);
            models->List()->setCurrentItem(found.front());
            static_cast<QDialog*>(models)->accept(); // the OK button
            return static_cast<int>(QDialog::Accepted);
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
    TzIvoConverter::Loader m_previousLoader;
    std::unique_ptr<App> m_app;
};

} // namespace

TEST_F(TavrinFenn, InsertEditSaveReopenAndConvertAParameterFile)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    ASSERT_TRUE(m_app->IsDatabaseOpen());

    // Insert asks for the model (kind and size) and shows the drive with its pages.
    ASSERT_TRUE(m_app->OnInsertCommand(TzOffLineDBNodeMgr::kInsertFenn, nullptr));
    EXPECT_EQ(std::count(m_dialogs.begin(), m_dialogs.end(), "Select New Drive"), 1);
    TzOffLineDBNodeMgr* database = m_app->GetOffLineNodeMgr();
    ASSERT_NE(database, nullptr);
    ASSERT_EQ(database->GetNode()->childCount(), 1);
    QTreeWidgetItem* item = database->GetNode()->child(0);
    EXPECT_EQ(item->text(0), "Drive");
    auto* node = dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(Children(item), (std::vector<std::string>{"Mode Configuration", "Motor", "Tuning", "Encoders",
                                                        "Digital Inputs", "Digital Outputs", "Analog Outputs",
                                                        "Monitor", "Oscilloscope", "Faults", "Service Info"}));
    TzDrive* drive = node->GetDrive();
    EXPECT_EQ(drive->GetClass(), TzDrive::kIndexingClassId);
    EXPECT_EQ(drive->GetProductType(), 0x0200000D) << "size 2 in the top byte, the indexing variant's bits";
    EXPECT_EQ(m_dialogs.back(), "Information") << "the drive-added notice";

    // Its context menu is the registered one; off line the drive's actions are disabled.
    QMenu* menuOwner = nullptr;
    QMenu* menu = node->CreateContextMenu(menuOwner);
    ASSERT_NE(menu, nullptr);
    QMenu* commands = menu->actions().back()->menu();
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(commands->actions().size(), 6);
    for (QAction* action : commands->actions()) {
        TzCmdUI state;
        ASSERT_TRUE(node->OnCmdMsg(action->data().toUInt(), &state)) << action->text().toStdString();
        const bool panel = action->text().endsWith(QStringLiteral("Panel..."));
        EXPECT_EQ(state.enabled, panel) << action->text().toStdString();
    }
    delete menuOwner;

    // A value edited in the drive's properties window.
    node->DefaultAction(); // the double-click
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int row = RowOf(*grid, "Drive Address");
    ASSERT_GT(row, 0);
    ASSERT_TRUE(grid->SetCurrentCell(row, TzAttributeRow::kValueCol));
    ASSERT_TRUE(grid->StartEditing());
    grid->SetControlText("42");
    ASSERT_TRUE(grid->SetCurrentCell(row + 1, TzAttributeRow::kValueCol));
    EXPECT_EQ(drive->Attr("Drive Address").GetAsString(), "42");

    // Saved, closed and opened again: the drive keeps the value.
    m_saveAs = m_install.File("Line 3.tdb");
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_install.File("Line 3.tdb")));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildren().size(), 1u);
    auto* reopened = dynamic_cast<TzDrive*>(root->GetChildren().front());
    ASSERT_NE(reopened, nullptr);
    TzTreeItem* reopenedItem = m_app->GetOffLineNodeMgr()->FindChild("Drive", TzDrive::kIndexingClassId);
    ASSERT_NE(reopenedItem, nullptr);
    TzNodeMgr* reopenedNode = TzWorkspaceView::NodeMgrOf(reopenedItem);
    reopenedNode->DefaultAction();
    TzPropertiesGrid* reopenedGrid = reopenedNode->GetPropsView()->GetParamGrid();
    const int reopenedRow = RowOf(*reopenedGrid, "Drive Address");
    ASSERT_GT(reopenedRow, 0);
    EXPECT_EQ(reopenedGrid->GetValueRowCol(reopenedRow, TzAttributeRow::kValueCol), "42");
    EXPECT_EQ(reopened->GetProductType(), 0x0200000D);

    // An older drive's parameter file becomes a new drive; its results are shown.
    const std::string par = m_install.File("axis7.par");
    std::ofstream(par) << "parameters";
    m_app->GetOffLineNodeMgr()->ImportFile(par);
    QMdiSubWindow* results = Window("axis7.par - Conversion Results");
    ASSERT_NE(results, nullptr);
    auto* text = qobject_cast<QPlainTextEdit*>(results->widget());
    ASSERT_NE(text, nullptr);
    const std::string shown = text->toPlainText().toStdString();
    EXPECT_NE(shown.find("Warning: Drive address is out of range. Setting to max allowed."), std::string::npos);
    EXPECT_NE(shown.find("Conversion completed successfully."), std::string::npos);
    ASSERT_EQ(root->GetChildren().size(), 2u);
    EXPECT_NE(m_app->GetOffLineNodeMgr()->FindChild("Axis 7", TzDrive::kClassId), nullptr);

    // A Jorn SERCOS file is refused and adds nothing.
    const std::string jorn = m_install.File("jorn.par");
    std::ofstream(jorn) << "parameters";
    m_app->GetOffLineNodeMgr()->ImportFile(jorn);
    QMdiSubWindow* refused = Window("jorn.par - Conversion Results");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(refused->widget())->toPlainText().toStdString(),
              "Error: Jorn Sercos is not supported.\nConversion failed.\n");
    EXPECT_EQ(root->GetChildren().size(), 2u);

    // A file the converter cannot open adds nothing and says so.
    m_app->GetOffLineNodeMgr()->ImportFile(m_install.File("missing.PAR"));
    QMdiSubWindow* failed = Window("missing.PAR - Conversion Results");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(failed->widget())->toPlainText().toStdString(),
              "Conversion failed. Could not open .par file\n");
    EXPECT_EQ(root->GetChildren().size(), 2u);
}
