// Tavrin as a user meets a Galt program project: a new project in a new ".tdb", a source
// file inserted through the project's context menu, typed in the program editor and built
// from there with the installed tool chain; the program dragged onto a connected drive's
// "Programs" (a simulated Galt drive on a pseudo-terminal) and run there; the ".tdb" saved
// and opened again. And a global variable inserted on the connected drive, an element
// typed in its grid, the drive copied into a ".tdb" that is opened again. And a cam made
// from a CSV file on the drive, dragged in its editor, saved, camming enabled, and the drive
// copied into a ".tdb" that is opened again with its motion folder and cam. And the cams of
// an off-line drive in a reopened ".tdb" pasted and dropped onto the drive's cam folder,
// which asks before it replaces the drive's cams.

#include "app/online/TzOnLine.h"
#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamFileNodeMgr.h"
#include "app/programs/TzCamGalt.h"
#include "app/programs/TzCamPositionView.h"
#include "app/programs/TzCamPropsView.h"
#include "app/programs/TzCamView.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzFileNodeMgr.h"
#include "app/programs/TzMotionCmdsDlgBar.h"
#include "app/programs/TzNewVariableDlg.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProgramNodeMgr.h"
#include "app/programs/TzProgramsFolder.h"
#include "app/programs/TzProgramsNodeMgr.h"
#include "app/programs/TzProject.h"
#include "app/programs/TzProjectNodeMgr.h"
#include "app/programs/TzVarValueEditRow.h"
#include "app/programs/TzVariableNodeMgr.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzEditFrame.h"
#include "app/views/TzEditView.h"
#include "app/views/TzEditorController.h"
#include "app/views/TzOutputView.h"
#include "app/views/TzTextController.h"
#include "drives/models/TzLumeq.h"
#include "drives/motor/TzMotorGalt.h"
#include "drives/programs/TzVarValue.h"
#include "drives/programs/TzVariable.h"
#include "drives/programs/TzVariablesList.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzGridWnd.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzStringEntry.h"
#include "framework/views/TzWorkspaceView.h"
#include "framework/views/CDlgSelectMotor.h"
#include "framework/views/TzAttributeRow.h"
#include "platform/Database.h"
#include "tests/app/online/GaltLine.h"
#include "tests/app/programs/ProgramsTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/AsStored.h"
#include "tests/support/FileTables.h"
#include "tests/support/SimGaltPrograms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <Qsci/qsciscintilla.h>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace tavrin_programs_end_to_end_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;
using Files = std::map<std::string, std::string>;

// A cam file's bytes as the reader of a failure wants them: its points, then a digest of
// every byte (two cams of the same points differ in it too).
std::string CamText(const std::string& bytes)
{
    std::ostringstream text;
    try {
        TzCamProfile cam;
        cam.DecodeContents(TzCamProfile::Bytes(bytes.begin(), bytes.end()));
        text << cam.GetCount() << " points:";
        for (int i = 0; i < cam.GetCount(); ++i)
            text << " (" << cam.GetInput(i) << ", " << cam.GetPosition(i) << ")";
    } catch (const TzError&) {
        text << "no cam";
    }
    text << " #" << std::hash<std::string>{}(bytes);
    return text.str();
}

// The cam files a ".tdb" file holds (those in a "Cam.dir" folder), each as `CamText`.
Files CamFilesOf(const std::string& tdb)
{
    Files cams;
    for (const auto& [path, contents] : FileFiles(tdb))
        if (path.find("Cam.dir/") != std::string::npos)
            cams[path] = CamText(contents);
    return cams;
}

class App : public TzMorvaneApp {
public:
    void StartFirstScan() override {}
};

class TavrinPrograms : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallWithMotorDatabase(m_install);
        SetUserValue(TzMorvaneApp::kPortMapSection, "COM3", m_line.Path());
        m_drive.SetHandler(m_sim.Handler());
        m_line.SetResponder(m_drive.Responder());
    }
    void TearDown() override
    {
        if (m_app) {
            if (m_app->HasOnLine())
                m_app->GetOnLine().Shutdown();
            m_app->ExitInstance();
        }
        m_app.reset();
        m_line.SetResponder({});
        ShellTest::TearDown();
    }

    // The entry of the item's context menu (the registered one) with that text, triggered.
    bool Trigger(QTreeWidgetItem* item, const std::string& text)
    {
        return ChooseInContextMenu(*m_app->GetWorkspaceView(), item, [&](const QAction& action) {
            return action.text().remove(QLatin1Char('&')).toStdString() == text;
        });
    }

    // "Import CSV file..." of the cam folder's item with a CSV file of those rows, named so,
    // that the file dialog hands over: whether the entry ran.
    bool ImportCsv(QTreeWidgetItem* camItem, const std::string& name, const std::string& rows)
    {
        const std::string csv = m_pc.File(name);
        std::ofstream(csv) << rows;
        TzFileDialog::SetChooser([csv](const TzFileDialog::Request&) { return csv; });
        const bool done = Trigger(camItem, "Import CSV file...");
        TzFileDialog::SetChooser({});
        return done;
    }

    // The item of the cam folder of the off-line drive of that name, or null.
    QTreeWidgetItem* CamItemOf(const std::string& drive)
    {
        return Child(Child(Child(m_app->GetOffLineNodeMgr()->GetNode(), drive), "Motion"), "Cam");
    }
    // The cams of that off-line drive as their nodes read them from the workspace, each as
    // `CamText`, by name.
    Files CamsOf(const std::string& drive)
    {
        Files cams;
        QTreeWidgetItem* camItem = CamItemOf(drive);
        for (int i = 0; camItem && i < camItem->childCount(); ++i)
            if (auto* node = dynamic_cast<TzCamFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(camItem->child(i)))) {
                node->GetCamFile()->Refresh();
                cams[camItem->child(i)->text(0).toStdString()] = CamText(Text(node->GetCamFile()->GetContents()));
            }
        return cams;
    }

    // The off-line drive of that name exported from its menu into an exchange file, which
    // the database's "Import" takes back in: whether both entries ran.
    bool ExportAndImport(const std::string& drive)
    {
        QTreeWidgetItem* offLine = m_app->GetOffLineNodeMgr()->GetNode();
        const std::string exchange = m_pc.File(drive + ".uxf");
        TzFileDialog::SetChooser([exchange](const TzFileDialog::Request&) { return exchange; });
        const bool exported = Trigger(Child(offLine, drive), "Export");
        TzFileDialog::SetChooser({});
        m_saveAs = exchange;
        const bool imported = exported && Trigger(offLine, "Import");
        m_saveAs.clear();
        return imported;
    }

    // The main window's command, with nothing chosen in the tree, triggered when enabled.
    bool TriggerMainCommand(unsigned command)
    {
        TzMainFrame* frame = m_app->GetMainFrame();
        m_app->GetWorkspaceView()->setCurrentItem(nullptr);
        frame->UpdateCommandStates();
        QAction* action = frame->CommandAction(command);
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }

    // Leaves the line, closes the workspace and opens that ".tdb" of the install again; the
    // item of the Galt drive in its off-line folder, or null.
    QTreeWidgetItem* ReopenCopy(const std::string& tdb)
    {
        m_app->GetOnLine().Shutdown();
        if (!m_app->CloseDatabase() || !m_app->OpenDocumentFile(m_install.File(tdb)))
            return nullptr;
        QTreeWidgetItem* offLine = m_app->GetOffLineNodeMgr()->GetNode();
        for (int i = 0; i < offLine->childCount(); ++i)
            if (dynamic_cast<TzLumeq*>(TzWorkspaceView::NodeMgrOf(offLine->child(i))->GetObject()))
                return offLine->child(i);
        return nullptr;
    }
    static Strings Texts(QTreeWidgetItem* item)
    {
        Strings texts;
        for (int i = 0; item && i < item->childCount(); ++i)
            texts.push_back(item->child(i)->text(0).toStdString());
        return texts;
    }

    // Scans node 1 of the line: the connected Galt drive.
    TzLumeq* ConnectDrive()
    {
        OpenDf1Line(*m_app, 150);
        TzObject* attached = nullptr;
        std::string message;
        EXPECT_EQ(m_app->GetOnLine().ScanNode(1, attached, message, TzOnLine::kGaltScanType), TzOnLine::NoRemark) << message;
        return dynamic_cast<TzLumeq*>(attached);
    }
    // Starts the program over a motor database holding the motors (then changed by `sql`),
    // connects the Galt drive, and opens its "Motor" page by "Properties...", the messages
    // cleared before: the page's grid (null when a step fails) and the row of its "Motor
    // Model".
    TzPropertiesGrid* OpenMotorGrid(const std::vector<TestMotor>& motors, const char* sql, TzLumeq*& drive,
                                    int& modelRow)
    {
        m_app = std::make_unique<App>();
        if (!m_app->InitInstance({"Tavrin"}))
            return nullptr;
        platform::Database& db = TzGlobalDataMgr::Instance()->GetMotorDatabase();
        for (const TestMotor& motor : motors)
            AddMotor(db, motor);
        db.ExecScript(sql);
        drive = ConnectDrive();
        if (!drive)
            return nullptr;
        m_messages.Clear();
        QTreeWidgetItem* motorItem = Child(ItemOf(drive), "Motor");
        TzNodeMgr* motorNode = motorItem ? TzWorkspaceView::NodeMgrOf(motorItem) : nullptr;
        if (!motorNode || !Trigger(motorItem, "Properties...") || !motorNode->GetPropsView())
            return nullptr;
        TzPropertiesGrid* grid = motorNode->GetPropsView()->GetParamGrid();
        modelRow = grid ? RowOf(*grid, "Motor Model") : -1;
        return grid;
    }
    // Clicks the row's button: "Select Motor" opens, lists its motors (`listed`) and the
    // named one is picked as a user clicks it and presses OK (cancelled when not listed).
    // False when no "Select Motor" came up.
    bool PickMotor(TzPropertiesGrid& grid, int modelRow, const std::string& model, Strings& listed)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* pick = qobject_cast<CDlgSelectMotor*>(QApplication::activeModalWidget());
            if (!pick)
                return;
            seen = true;
            listed = pick->ListedNames();
            const auto at = std::find(listed.begin(), listed.end(), model);
            if (at == listed.end()) {
                pick->reject();
                return;
            }
            pick->SelectEntry(static_cast<int>(at - listed.begin()));
            pick->accept();
        });
        grid.ClickButton(modelRow, TzAttributeRow::kValueCol);
        return seen;
    }
    // The tree item of the drive's object.
    QTreeWidgetItem* ItemOf(TzObject* object)
    {
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* root = tree->topLevelItem(i);
            for (int k = 0; k < root->childCount(); ++k) {
                TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(root->child(k));
                if (node && node->GetObject() == object)
                    return root->child(k);
            }
        }
        return nullptr;
    }

    TempDir m_install;
    // The PC's own files (CSV files, exchange files).
    TempDir m_pc;
    FakeToolChain m_tools{m_install.Path()};
    std::string m_saveAs;
    // Works the program's other dialogs when set.
    std::function<int(QDialog&)> m_dialog;
    DialogDriver m_driver{[this](QDialog& dialog) {
        if (m_dialog && !qobject_cast<QFileDialog*>(&dialog))
            return m_dialog(dialog);
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
    SimGaltPrograms m_sim;
    SimGaltDrive m_drive;
    SimDrive m_line{SimFraming::Df1};
    std::unique_ptr<App> m_app;
};

TEST_F(TavrinPrograms, AProjectIsWrittenBuiltDroppedIntoTheDriveAndRun)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    ASSERT_TRUE(m_app->IsDatabaseOpen());

    // A new project: the last firmware "Versions.dat" offers, the newer compiler.
    m_tools.LayOut({"2.0.x", "1.9.x"}, "Targeted Firmware:1.9.x,2.0.x");
    TzMainFrame* frame = m_app->GetMainFrame();
    QAction* insert = frame->CommandAction(TzOffLineDBNodeMgr::kInsertProject);
    ASSERT_NE(insert, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(nullptr);
    frame->UpdateCommandStates();
    ASSERT_TRUE(insert->isEnabled());
    insert->trigger();
    QTreeWidgetItem* projectItem = Child(m_app->GetOffLineNodeMgr()->GetNode(), "Project");
    ASSERT_NE(projectItem, nullptr);
    auto* projectNode = dynamic_cast<TzProjectNodeMgr*>(TzWorkspaceView::NodeMgrOf(projectItem));
    ASSERT_NE(projectNode, nullptr);
    TzProject* project = projectNode->GetProject();
    EXPECT_EQ(project->GetTargetedFirmware()->GetAsString(), "2.0.x");
    EXPECT_EQ(project->GetCompilerVersion()->GetAsString(), "2.x");

    // A source file from the project's menu, typed in the editor and built from there.
    ASSERT_TRUE(Trigger(projectItem, "Insert Source File"));
    QTreeWidgetItem* sourceItem = Child(projectItem, "Source.c");
    ASSERT_NE(sourceItem, nullptr);
    auto* sourceNode = dynamic_cast<TzFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(sourceItem));
    ASSERT_NE(sourceNode, nullptr);
    sourceNode->DefaultAction();
    ASSERT_NE(sourceNode->GetEditorFrame(), nullptr);
    TzEditView* editor = sourceNode->GetEditorFrame()->GetView();
    editor->setText("int main(void)\n{\n    return 0;\n}\n");
    editor->GetEditorController()->OnBuild();
    auto* pane = dynamic_cast<TzOutputView*>(m_app->GetOutputView());
    ASSERT_NE(pane, nullptr);
    const std::string shown = pane->toPlainText().toStdString();
    EXPECT_NE(shown.find("Compiling Source.c..."), std::string::npos) << shown;
    EXPECT_NE(shown.find("Build completed successfully!"), std::string::npos) << shown;
    EXPECT_EQ(m_tools.Calls().front().arguments.back(), "Source.i");
    QTreeWidgetItem* programItem = Child(projectItem, "Project.exe");
    ASSERT_NE(programItem, nullptr);

    // On line: the drive's Programs take the program dragged onto them.
    TzOnLine& online = m_app->GetOnLine();
    TzLumeq* drive = ConnectDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* programsItem = Child(ItemOf(drive), "Programs");
    ASSERT_NE(programsItem, nullptr);
    auto* programsNode = dynamic_cast<TzProgramsNodeMgr*>(TzWorkspaceView::NodeMgrOf(programsItem));
    ASSERT_NE(programsNode, nullptr);
    TzTreeItem* target = nullptr;
    bool copy = false;
    bool ctrlCopy = false;
    programsNode->CanDrop(programItem, target, copy, ctrlCopy);
    ASSERT_EQ(target, programsItem);
    ASSERT_TRUE(copy);
    m_sim.Forget();
    programsNode->DragCopy(programItem);
    EXPECT_EQ(m_sim.File("Programs.dir/Project.exe"), FakeToolChain::kExecutableBytes);
    EXPECT_EQ(m_sim.Services(TzLumeq::kClassId), (std::vector<SimGaltPrograms::Service>{{16, 128, 1}}))
        << "the drive keeps its power-up values, once";
    ASSERT_EQ(m_sim.programs.size(), 1u);
    const int instance = m_sim.programs.begin()->first;
    EXPECT_EQ(m_sim.programs.begin()->second.attributes[130], SimGaltPrograms::Text("Programs.dir/Project.exe"));
    QTreeWidgetItem* inDrive = Child(programsItem, "Project.exe");
    ASSERT_NE(inDrive, nullptr);

    // Run starts it.
    m_sim.Script(instance, {2});
    m_sim.Forget();
    ASSERT_TRUE(Trigger(inDrive, "Run"));
    const auto sent = m_sim.Services(TzProgram::kClassId);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), (SimGaltPrograms::Service{8, 128, instance}));

    // The ".tdb" keeps the project, its source and its program.
    m_saveAs = m_install.File("Programs.tdb");
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    online.Shutdown();
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_install.File("Programs.tdb")));
    QTreeWidgetItem* reopened = Child(m_app->GetOffLineNodeMgr()->GetNode(), "Project");
    ASSERT_NE(reopened, nullptr);
    Strings names;
    for (int i = 0; i < reopened->childCount(); ++i)
        names.push_back(reopened->child(i)->text(0).toStdString());
    EXPECT_EQ(names, (Strings{"Source.c", "Project.exe"}));
    auto* reopenedProject = dynamic_cast<TzProject*>(TzWorkspaceView::NodeMgrOf(reopened)->GetObject());
    ASSERT_NE(reopenedProject, nullptr);
    auto* source = dynamic_cast<TzFile*>(reopenedProject->GetChildren().at(1));
    ASSERT_NE(source, nullptr);
    source->Refresh();
    EXPECT_EQ(Text(source->GetContents()), "int main(void)\n{\n    return 0;\n}\n");
}

TEST_F(TavrinPrograms, AVariableInsertedOnTheDriveIsTypedInItsGridAndKeptInACopyOfTheDrive)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    TzLumeq* drive = ConnectDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = ItemOf(drive);
    QTreeWidgetItem* variablesItem = Child(driveItem, "Global Variables");
    ASSERT_NE(variablesItem, nullptr);

    // "Insert Variable" from the list's menu: Speed, 3 elements, Float.
    bool longIntFirst = false;
    m_dialog = [&](QDialog& dialog) {
        auto* insert = dynamic_cast<TzNewVariableDlg*>(&dialog);
        if (!insert) {
            dialog.reject();
            return static_cast<int>(QDialog::Rejected);
        }
        longIntFirst = insert->TypeGroup()->checkedId() == 0;
        insert->NameEdit()->setText("Speed");
        insert->SizeEdit()->setText("3");
        insert->TypeGroup()->button(1)->setChecked(true);
        insert->accept();
        return static_cast<int>(insert->result());
    };
    m_sim.Forget();
    ASSERT_TRUE(Trigger(variablesItem, "Insert Variable..."));
    m_dialog = nullptr;
    EXPECT_TRUE(longIntFirst) << "the dialog opens with Long Int chosen";
    const auto allocated = m_sim.VariableRequests(TzVariable::kAllocateService);
    ASSERT_EQ(allocated.size(), 1u);
    EXPECT_EQ(allocated.front().data, std::string("\x02\x03", 2));
    EXPECT_EQ(m_sim.Services(TzLumeq::kClassId), (std::vector<SimGaltPrograms::Service>{{16, 128, 1}}))
        << "the drive keeps its power-up values, once";

    // Its node shows the three values; typing 1.5 into row 1 writes that element.
    QTreeWidgetItem* speedItem = Child(variablesItem, "Speed");
    ASSERT_NE(speedItem, nullptr);
    auto* speedNode = dynamic_cast<TzVariableNodeMgr*>(TzWorkspaceView::NodeMgrOf(speedItem));
    ASSERT_NE(speedNode, nullptr);
    ASSERT_TRUE(Trigger(speedItem, "Properties..."));
    ASSERT_NE(speedNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = speedNode->GetPropsView()->GetParamGrid();
    std::vector<TzVarValueEditRow*> rows;
    for (TzGridRow* row : grid->GetRows())
        if (auto* element = dynamic_cast<TzVarValueEditRow*>(row))
            rows.push_back(element);
    ASSERT_EQ(rows.size(), 3u);
    auto* first = dynamic_cast<TzStaticHeader*>(grid->GetRows().front()->GetHeader());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetHeaderName(), "Array Instance 1");
    EXPECT_EQ(grid->GetValueRowCol(0, TzVarValueEditRow::kDescriptionCol), "Description");
    m_sim.Forget();
    grid->SetLockReadOnly(false);
    grid->SetValueRange(rows[1]->GetRow(), TzAttributeRow::kValueCol, "1.5");
    grid->SetLockReadOnly(true);
    rows[1]->OnEndEditing(TzAttributeRow::kValueCol);
    const auto written = m_sim.VariableRequests(TzVarValue::kWriteService);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written.front().data, std::string("\x01\x02\x00\x00\xC0\x3F", 6));
    EXPECT_EQ(grid->GetValueRowCol(rows[1]->GetRow(), TzAttributeRow::kValueCol), "1.5");

    // A second variable, cut again: the drive lets it go and keeps its power-up values.
    m_dialog = [](QDialog& dialog) {
        auto& insert = static_cast<TzNewVariableDlg&>(dialog);
        insert.NameEdit()->setText("Gain");
        insert.SizeEdit()->setText("1");
        insert.accept();
        return insert.result();
    };
    ASSERT_TRUE(Trigger(variablesItem, "Insert Variable..."));
    m_dialog = nullptr;
    QTreeWidgetItem* gainItem = Child(variablesItem, "Gain");
    ASSERT_NE(gainItem, nullptr);
    ASSERT_EQ(m_sim.variables.size(), 2u);
    const int gain = m_sim.variables.rbegin()->first;
    EXPECT_EQ(m_sim.File("Arrays/" + std::to_string(gain) + ".dsc"), "");
    m_sim.Forget();
    ASSERT_TRUE(Trigger(gainItem, "Cut"));
    EXPECT_EQ(Child(variablesItem, "Gain"), nullptr);
    EXPECT_EQ(m_sim.variables.count(gain), 0u);
    EXPECT_EQ(m_sim.files.count("Arrays/" + std::to_string(gain) + ".dsc"), 0u) << "its descriptions go with it";
    EXPECT_EQ(m_sim.Services(TzLumeq::kClassId), (std::vector<SimGaltPrograms::Service>{{16, 128, 1}}))
        << "the drive keeps its power-up values, once";

    // A copy of the drive in a ".tdb" keeps the variable and its values.
    m_saveAs = m_install.File("Variables.tdb");
    ASSERT_TRUE(Trigger(driveItem, "Copy to Offline and Save")) << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    QTreeWidgetItem* copyItem = ReopenCopy("Variables.tdb");
    ASSERT_NE(copyItem, nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* copied = Child(Child(copyItem, "Global Variables"), "Speed");
    ASSERT_NE(copied, nullptr);
    auto* variable = dynamic_cast<TzVariable*>(TzWorkspaceView::NodeMgrOf(copied)->GetObject());
    ASSERT_NE(variable, nullptr);
    ASSERT_EQ(variable->GetElementCount(), 3);
    TzVarValue* element = variable->GetElement(1);
    ASSERT_TRUE(element->Refresh(true));
    EXPECT_EQ(element->GetAsString(), "1.5");
    EXPECT_EQ(variable->GetTypeAttribute()->GetAsString(), "Float");
}

TEST_F(TavrinPrograms, ACamImportedFromCsvIsDraggedInItsEditorSavedToTheDriveAndKeptInACopyOfTheDrive)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    TzLumeq* drive = ConnectDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* camItem = Child(Child(ItemOf(drive), "Motion"), "Cam");
    ASSERT_NE(camItem, nullptr);

    // "Import CSV file..." with the file the dialog hands over.
    ASSERT_TRUE(ImportCsv(camItem, "lift.csv", "0,0\n100,10\n200,20\n300,0\n"));
    QTreeWidgetItem* tableItem = Child(camItem, "Table.cam");
    ASSERT_NE(tableItem, nullptr);
    auto* tableNode = dynamic_cast<TzCamFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(tableItem));
    ASSERT_NE(tableNode, nullptr);
    const std::string path = tableNode->GetCamFile()->GetPath();
    ASSERT_FALSE(m_sim.File(path).empty()) << path;

    // Its editor: point 2 dragged to (250, 35), then Save.
    ASSERT_TRUE(Trigger(tableItem, "Properties..."));
    TzCamView* view = tableNode->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->PositionPlot()->DragTo(2, QPointF(250.2, 35.4)), "(250, 35)");
    view->PositionPlot()->EndDrag();
    view->Props()->SaveButton()->click();
    const std::string stored = m_sim.File(path);
    TzCamProfile saved;
    saved.DecodeContents(TzCamProfile::Bytes(stored.begin(), stored.end()));
    ASSERT_EQ(saved.GetCount(), 4);
    EXPECT_EQ(saved.GetInput(2), 250);
    EXPECT_EQ(saved.GetPosition(2), 35);
    EXPECT_EQ(saved.GetLength(), 300);

    // "Enable Cam" runs the cam folder's command 128.
    auto* cam = dynamic_cast<TzCamGalt*>(TzWorkspaceView::NodeMgrOf(camItem)->GetObject());
    ASSERT_NE(cam, nullptr);
    m_sim.Forget();
    ASSERT_TRUE(Trigger(camItem, "Enable Cam"));
    EXPECT_EQ(m_sim.Services(TzCamGalt::kClassId),
              (std::vector<SimGaltPrograms::Service>{{TzCamGalt::kClassId, 128, cam->GetInstance()}}));

    // The drive copied into a ".tdb" that is opened again keeps its motion folder, and the
    // cam there holds the table as it was saved.
    m_saveAs = m_install.File("Cam.tdb");
    ASSERT_TRUE(Trigger(ItemOf(drive), "Copy to Offline and Save"))
        << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    QTreeWidgetItem* copyItem = ReopenCopy("Cam.tdb");
    ASSERT_NE(copyItem, nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* motionItem = Child(copyItem, "Motion");
    ASSERT_NE(motionItem, nullptr);
    EXPECT_EQ(Texts(motionItem), (Strings{"Jog", "Move", "Cam", "Gear"}));
    QTreeWidgetItem* copiedTable = Child(Child(motionItem, "Cam"), "Table.cam");
    ASSERT_NE(copiedTable, nullptr);
    auto* copiedNode = dynamic_cast<TzCamFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(copiedTable));
    ASSERT_NE(copiedNode, nullptr);
    TzCamFile* copied = copiedNode->GetCamFile();
    copied->Refresh();
    ASSERT_EQ(copied->GetCount(), 4);
    EXPECT_EQ(copied->GetInput(2), 250);
    EXPECT_EQ(copied->GetPosition(2), 35);
}

// The cams of an off-line Galt drive, kept in a ".tdb" that is saved and opened again,
// pasted from the cam folder's menu and dropped in the tree onto the cam folder of a
// connected drive that holds cams of its own: each time the program asks first, and Cancel
// leaves every cam of the drive as it was (nothing written, renamed or deleted there); OK
// makes the drive's cams those of the off-line folder.
TEST_F(TavrinPrograms, AnOffLineCamFolderPastedOrDroppedOnADrivesCamsAsksFirstAndCancelKeepsThem)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    ASSERT_TRUE(TriggerMainCommand(TzOffLineDBNodeMgr::kInsertGalt));
    const auto offLineCamItem = [&] {
        TzTreeItem* driveItem = m_app->GetOffLineNodeMgr()->FindChild("Drive", TzLumeq::kClassId);
        return Child(Child(driveItem, "Motion"), "Cam");
    };
    ASSERT_NE(offLineCamItem(), nullptr);

    // Off line: a cam from a CSV file and two new tables; the ".tdb" saved and opened again.
    ASSERT_TRUE(ImportCsv(offLineCamItem(), "swing.csv", "0,0\n50,5\n400,40\n"));
    ASSERT_TRUE(Trigger(offLineCamItem(), "Insert Table"));
    ASSERT_TRUE(Trigger(offLineCamItem(), "Insert Table"));
    m_saveAs = m_install.File("Cams.tdb");
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_install.File("Cams.tdb")));
    QTreeWidgetItem* sourceItem = offLineCamItem();
    ASSERT_NE(sourceItem, nullptr);
    const Strings offLineCams{"Table.cam", "Table1.cam", "Table2.cam"};
    ASSERT_EQ(Texts(sourceItem), offLineCams);
    auto* source = dynamic_cast<TzCamGalt*>(TzWorkspaceView::NodeMgrOf(sourceItem)->GetObject());
    ASSERT_NE(source, nullptr);

    // On line: the drive's own cams, one from a CSV file and one new table.
    TzLumeq* drive = ConnectDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* camItem = Child(Child(ItemOf(drive), "Motion"), "Cam");
    ASSERT_NE(camItem, nullptr);
    ASSERT_TRUE(ImportCsv(camItem, "lift.csv", "0,0\n100,10\n200,20\n300,0\n"));
    ASSERT_TRUE(Trigger(camItem, "Insert Table"));
    ASSERT_EQ(Texts(camItem), (Strings{"Table.cam", "Table1.cam"}));
    auto* cam = dynamic_cast<TzCamGalt*>(TzWorkspaceView::NodeMgrOf(camItem)->GetObject());
    ASSERT_NE(cam, nullptr);
    const std::string camDir = cam->GetPath() + "/";
    const std::map<std::string, std::string> drivesCams = m_sim.files;
    ASSERT_FALSE(m_sim.File(camDir + "Table.cam").empty());
    ASSERT_FALSE(m_sim.File(camDir + "Table1.cam").empty());

    // What the drive may be asked while the program only looks: its free space and files.
    const auto onlyLooked = [&] {
        std::vector<SimGaltPrograms::Service> changes;
        for (const SimGaltPrograms::Service& sent : m_sim.Services(6))
            if (sent.service != 0x80 && sent.service != 0x85 && sent.service != 0x86 && sent.service != 0x87)
                changes.push_back(sent);
        for (const SimGaltPrograms::Service& sent : m_sim.Services(5))
            changes.push_back(sent);
        return changes;
    };
    const std::string question = "Are you sure you want to replace the " + cam->GetName()->GetValue() + "?";

    // "Paste" from the cam folder's menu, answered Cancel.
    ASSERT_TRUE(Trigger(sourceItem, "Copy"));
    m_sim.Forget();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kCancel);
    ASSERT_TRUE(Trigger(camItem, "Paste"));
    EXPECT_EQ(m_messages.Texts(), Strings{question});
    const std::vector<SimGaltPrograms::Service> asked = m_sim.Services(6);
    EXPECT_NE(std::find(asked.begin(), asked.end(), SimGaltPrograms::Service{6, 0x80, 0}), asked.end())
        << "the drive is asked for its free space first";
    EXPECT_TRUE(onlyLooked().empty()) << onlyLooked().size() << " changing requests";
    EXPECT_EQ(m_sim.files, drivesCams);
    EXPECT_EQ(Texts(camItem), (Strings{"Table.cam", "Table1.cam"}));

    // The off-line folder dragged onto the drive's and dropped there, answered Cancel.
    m_sim.Forget();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kCancel);
    EXPECT_EQ(DragInTree(*m_app->GetWorkspaceView(), sourceItem, camItem, false), TzWorkspaceView::kCursorCopy);
    EXPECT_EQ(m_messages.Texts(), Strings{question});
    EXPECT_TRUE(onlyLooked().empty()) << onlyLooked().size() << " changing requests";
    EXPECT_EQ(m_sim.files, drivesCams);
    EXPECT_EQ(Texts(camItem), (Strings{"Table.cam", "Table1.cam"}));

    // "Paste" answered OK: the drive holds the off-line folder's cams, byte for byte.
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk);
    ASSERT_TRUE(Trigger(camItem, "Paste"));
    EXPECT_EQ(m_messages.Texts(), Strings{question});
    EXPECT_EQ(Texts(camItem), offLineCams);
    std::map<std::string, std::string> expected;
    for (const auto& [path, contents] : drivesCams)
        if (path.rfind(camDir, 0) != 0)
            expected[path] = contents;
    for (TzObject* child : source->GetChildren()) {
        auto* file = dynamic_cast<TzCamFile*>(child);
        ASSERT_NE(file, nullptr);
        file->Refresh();
        expected[camDir + file->GetName()->GetValue()] = Text(file->GetContents());
    }
    EXPECT_EQ(m_sim.files, expected);
    EXPECT_NE(m_sim.File(camDir + "Table.cam"), drivesCams.at(camDir + "Table.cam"));
}

// Off line, each Galt drive keeps its cams under its own path. A drive with a cam from a
// CSV file and a new table, renamed G1, is exported and imported again: the drive G11 with
// the same cams. G11's "Table.cam" deleted and made again from another CSV file, a third
// drive's cam of that name, G11 deleted, the ".tdb" saved and opened again: the file holds
// G1's cams as G1 made them, under G1, and so does its tree.
TEST_F(TavrinPrograms, GaltDrivesWithCamsOfOneNameKeepEachItsOwnThroughImportDeleteAndSave)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    const auto offLine = [&] { return m_app->GetOffLineNodeMgr()->GetNode(); };
    ASSERT_TRUE(TriggerMainCommand(TzOffLineDBNodeMgr::kInsertGalt));
    ASSERT_TRUE(ImportCsv(CamItemOf("Drive"), "swing.csv", "0,0\n50,5\n400,40\n"));
    ASSERT_TRUE(Trigger(CamItemOf("Drive"), "Insert Table"));
    const Files made = CamsOf("Drive");
    ASSERT_EQ(made.size(), 2u);
    ASSERT_EQ(made.at("Table.cam").substr(0, 8), "3 points");
    ASSERT_NE(made.at("Table.cam"), made.at("Table1.cam"));
    // The label edited: the drive's cams go with its name.
    std::string name = "G1";
    ASSERT_TRUE(TzWorkspaceView::NodeMgrOf(Child(offLine(), "Drive"))->EditName(name));
    EXPECT_EQ(CamsOf("G1"), made);

    // Exported and imported: G11 with the same cams.
    ASSERT_TRUE(ExportAndImport("G1"));
    ASSERT_EQ(Texts(offLine()), (Strings{"G1", "G11"})) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(CamsOf("G11"), made);

    // G11's "Table.cam" deleted and made again from another CSV file; a third drive's cam
    // of that name from the same file.
    m_messages.Answer(platform::MsgAnswer::kOk);
    ASSERT_TRUE(Trigger(Child(CamItemOf("G11"), "Table.cam"), "Delete"));
    ASSERT_EQ(Texts(CamItemOf("G11")), Strings{"Table1.cam"});
    EXPECT_EQ(CamsOf("G1"), made);
    const std::string rows = "0,0\n100,10\n200,20\n300,0\n";
    ASSERT_TRUE(ImportCsv(CamItemOf("G11"), "lift.csv", rows));
    ASSERT_TRUE(TriggerMainCommand(TzOffLineDBNodeMgr::kInsertGalt));
    ASSERT_TRUE(ImportCsv(CamItemOf("Drive"), "lift.csv", rows));
    const std::string lift = CamsOf("Drive").at("Table.cam");
    EXPECT_EQ(lift.substr(0, 8), "4 points");
    EXPECT_EQ(CamsOf("G11"), (Files{{"Table.cam", lift}, {"Table1.cam", made.at("Table1.cam")}}));
    EXPECT_EQ(CamsOf("G1"), made);

    // G11 deleted, the file saved: G1's cams stay, under G1.
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk);
    ASSERT_TRUE(Trigger(Child(offLine(), "G11"), "Delete"));
    ASSERT_EQ(Texts(offLine()), (Strings{"G1", "Drive"}));
    EXPECT_EQ(CamsOf("G1"), made);
    const std::string tdb = m_install.File("Cams.tdb");
    m_saveAs = tdb;
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    EXPECT_EQ(CamFilesOf(tdb), (Files{{"G1.dir/Cam.dir/Table.cam", made.at("Table.cam")},
                                      {"G1.dir/Cam.dir/Table1.cam", made.at("Table1.cam")},
                                      {"Drive.dir/Cam.dir/Table.cam", lift}}));

    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(tdb));
    EXPECT_EQ(CamsOf("G1"), made);
    EXPECT_EQ(CamsOf("Drive"), (Files{{"Table.cam", lift}}));
}

// A Galt drive "G1" with a program "P6" in its Programs and "P12" in its Drivers, exported and
// imported (G11) and dragged onto the database (a copy, G12): the programs of each copy
// hold the path of their own drive's folder (attribute 130, "G11.dir/Programs.dir/P6") from
// the moment they are made, and the file saved holds those; opened again in either edition it
// changes nothing, so Exit asks nothing.
TEST_F(TavrinPrograms, AGaltDriveImportedOrCopiedByADragNamesItsOwnFolderInItsProgramsPaths)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    const auto offLine = [&] { return m_app->GetOffLineNodeMgr()->GetNode(); };
    ASSERT_TRUE(TriggerMainCommand(TzOffLineDBNodeMgr::kInsertGalt));
    std::string name = "G1";
    ASSERT_TRUE(TzWorkspaceView::NodeMgrOf(Child(offLine(), "Drive"))->EditName(name));
    TzObject* g1 = TzWorkspaceView::NodeMgrOf(Child(offLine(), "G1"))->GetObject();
    for (TzObject* folder : g1->GetChildren())
        if (folder->GetClass() == TzProgramsFolder::kClassId || folder->GetClass() == TzLumeq::kDriverFolderClassId) {
            auto* program = dynamic_cast<TzProgram*>(TzObject::GetFactory()->CreateObject(TzProgram::kClassId));
            ASSERT_NE(program, nullptr);
            program->Init();
            program->GetName()->SetValue(folder->GetClass() == TzProgramsFolder::kClassId ? "P6" : "P12", TzValueOrigin::Given);
            folder->AddChild(program, true);
        }
    // The paths the programs of each drive shown hold, in the order of its folders.
    const auto pathsOf = [&](const std::string& drive) {
        Strings paths;
        QTreeWidgetItem* item = Child(offLine(), drive);
        TzObject* object = item ? TzWorkspaceView::NodeMgrOf(item)->GetObject() : nullptr;
        for (TzObject* folder : object ? object->GetChildren() : std::vector<TzObject*>{})
            for (TzObject* child : folder->GetChildren())
                if (auto* program = dynamic_cast<TzProgram*>(child))
                    paths.push_back(program->GetPathAttribute().GetValue());
        return paths;
    };
    const auto own = [](const std::string& drive) {
        return Strings{drive + ".dir/Programs.dir/P6", drive + ".dir/Drivers.dir/P12"};
    };
    ASSERT_EQ(pathsOf("G1"), own("G1"));

    ASSERT_TRUE(ExportAndImport("G1"));
    ASSERT_EQ(Texts(offLine()), (Strings{"G1", "G11"})) << ::testing::PrintToString(m_messages.Texts());
    // A plain drag of a drive onto its own database copies it.
    DragInTree(*m_app->GetWorkspaceView(), Child(offLine(), "G1"), offLine(), false);
    const Strings drives = Texts(offLine());
    ASSERT_EQ(drives.size(), 3u) << ::testing::PrintToString(drives);
    Strings expected;
    for (const std::string& drive : drives) {
        EXPECT_EQ(pathsOf(drive), own(drive));
        for (const std::string& path : own(drive))
            expected.push_back(path);
    }
    const std::string tdb = m_install.File("Copies.tdb");
    m_saveAs = tdb;
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    {
        platform::Database db = platform::Database::Open(tdb, platform::Database::Mode::ReadOnly);
        auto st = db.Prepare("SELECT v.Value FROM Objects o JOIN Strings v ON v.Object = o.Object "
                             "WHERE o.Class = ? AND v.Attribute = ?");
        st.Bind(1, TzProgram::kClassId).Bind(2, TzProgram::kPathId);
        Strings stored;
        while (st.Step())
            stored.push_back(st.Text(0));
        std::ranges::sort(stored);
        std::ranges::sort(expected);
        EXPECT_EQ(stored, expected);
    }
    ASSERT_TRUE(m_app->CloseDatabase());
    for (const bool tarsk : {false, true}) {
        SCOPED_TRACE(tarsk ? "Tarsk edition" : "default edition");
        m_app->ExitInstance();
        m_app = std::make_unique<App>();
        ASSERT_TRUE(m_app->InitInstance(tarsk ? Strings{"Tavrin", "-TARSK"} : Strings{"Tavrin"}));
        m_messages.Clear();
        ASSERT_TRUE(m_app->OpenDocumentFile(tdb)) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_FALSE(m_app->IsDatabaseModified()) << "a reopen that changes the file";
        for (const std::string& drive : drives)
            EXPECT_EQ(pathsOf(drive), own(drive));
        ASSERT_TRUE(m_app->CloseDatabase());
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    }
}

// Galt drives in one off-line database: G1's variable V1, with descriptions of its own, is
// moved (dragged with Ctrl) onto the "Global Variables" of G11, an import of G1's export
// that has a V1 of its own. The move says nothing; the moved variable takes a name G11 does
// not hold yet, and its own description file goes under G11 with it, while the other
// variable's (V2's, which stays on G1) does not move. In the saved ".tdb", opened again,
// each variable is there once, with its own descriptions.
TEST_F(TavrinPrograms, AVariableMovedToAnotherDriveTakesItsOwnDescriptionFileAlong)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    const auto offLine = [&] { return m_app->GetOffLineNodeMgr()->GetNode(); };
    const auto variables = [&](const std::string& drive) { return Child(Child(offLine(), drive), "Global Variables"); };
    const auto variableOf = [&](const std::string& drive, const std::string& name) {
        QTreeWidgetItem* item = Child(variables(drive), name);
        return item ? dynamic_cast<TzVariable*>(TzWorkspaceView::NodeMgrOf(item)->GetObject()) : nullptr;
    };
    ASSERT_TRUE(TriggerMainCommand(TzOffLineDBNodeMgr::kInsertGalt));
    std::string name = "G1";
    ASSERT_TRUE(TzWorkspaceView::NodeMgrOf(Child(offLine(), "Drive"))->EditName(name));
    // V1 and V2, each with a description of its first element, stored ("Save Descriptions").
    for (const char* variable : {"V1", "V2"}) {
        m_dialog = [variable](QDialog& dialog) {
            auto& insert = static_cast<TzNewVariableDlg&>(dialog);
            insert.NameEdit()->setText(variable);
            insert.SizeEdit()->setText("2");
            insert.accept();
            return insert.result();
        };
        ASSERT_TRUE(Trigger(variables("G1"), "Insert Variable..."));
        m_dialog = nullptr;
        ASSERT_NE(variableOf("G1", variable), nullptr) << variable;
        variableOf("G1", variable)->GetElement(0)->SetDescription(std::string("about G1's ") + variable);
        TzWorkspaceView::NodeMgrOf(Child(variables("G1"), variable))->DoCommand(TzVariableNodeMgr::kSaveDescriptions);
    }
    ASSERT_TRUE(ExportAndImport("G1"));
    ASSERT_EQ(Texts(offLine()), (Strings{"G1", "G11"})) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_EQ(Texts(variables("G11")), (Strings{"V1", "V2"}));
    for (const char* variable : {"V1", "V2"}) {
        variableOf("G11", variable)->GetElement(0)->SetDescription(std::string("about G11's ") + variable);
        TzWorkspaceView::NodeMgrOf(Child(variables("G11"), variable))->DoCommand(TzVariableNodeMgr::kSaveDescriptions);
    }

    m_messages.Clear();
    DragInTree(*m_app->GetWorkspaceView(), Child(variables("G1"), "V1"), variables("G11"), true);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    // (drive, variable) -> the description of its first element.
    using Descriptions = std::map<std::pair<std::string, std::string>, std::string>;
    const Descriptions expected = {{{"G1", "V2"}, "about G1's V2"},
                                   {{"G11", "V1"}, "about G11's V1"},
                                   {{"G11", "V2"}, "about G11's V2"},
                                   {{"G11", "V11"}, "about G1's V1"}};
    const auto described = [&] {
        Descriptions now;
        for (const char* drive : {"G1", "G11"})
            for (const std::string& variable : Texts(variables(drive)))
                if (TzVariable* object = variableOf(drive, variable))
                    now[{drive, variable}] = object->GetElement(0)->GetDescription();
        return now;
    };
    EXPECT_EQ(described(), expected);

    // In the saved file each variable's description file lies under its own drive, and
    // holds that variable's descriptions.
    const std::string tdb = m_install.File("Moved.tdb");
    m_saveAs = tdb;
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    const Files files = FileFiles(tdb);
    Files stored;
    Files wanted;
    for (const auto& [path, bytes] : files)
        if (path.find("/Arrays/") != std::string::npos)
            stored[path] = bytes.find("about ") == std::string::npos ? bytes : bytes.substr(bytes.find("about "));
    for (const auto& [key, text] : expected) {
        TzVariable* object = variableOf(key.first, key.second);
        ASSERT_NE(object, nullptr) << key.first << " " << key.second;
        wanted[object->GetDescriptionFile()->GetPath()] = text + "\n";
        EXPECT_EQ(object->GetDescriptionFile()->GetPath().rfind(key.first + ".dir/Arrays/", 0), 0u)
            << key.first << " " << key.second;
    }
    EXPECT_EQ(stored, wanted);

    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(tdb));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(Texts(variables("G1")), Strings{"V2"});
    EXPECT_EQ(Texts(variables("G11")), (Strings{"V1", "V2", "V11"}));
    EXPECT_EQ(described(), expected);
}

// A ".tdb" of an earlier build kept the cams of every Galt drive at "Cam.dir/<name>", one
// file for each name however many drives had a cam of it. Such a file opens with every cam
// whole and asks nothing; saved, each drive's cams are under its own path, so that deleting
// one drive leaves the other's cams in the file.
TEST_F(TavrinPrograms, AFileOfAnEarlierBuildOpensWithItsCamsAndSavesThemUnderEachDrive)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    const auto offLine = [&] { return m_app->GetOffLineNodeMgr()->GetNode(); };
    for (int drive = 0; drive < 2; ++drive)
        ASSERT_TRUE(TriggerMainCommand(TzOffLineDBNodeMgr::kInsertGalt));
    ASSERT_TRUE(ImportCsv(CamItemOf("Drive"), "swing.csv", "0,0\n50,5\n400,40\n"));
    ASSERT_TRUE(Trigger(CamItemOf("Drive"), "Insert Table"));
    ASSERT_TRUE(Trigger(CamItemOf("Drive1"), "Insert Table"));
    const Files made = CamsOf("Drive");
    ASSERT_EQ(made.size(), 2u);
    ASSERT_EQ(made.at("Table.cam").substr(0, 8), "3 points");
    const std::string tdb = m_install.File("Earlier.tdb");
    m_saveAs = tdb;
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    ASSERT_TRUE(m_app->CloseDatabase());

    // As the earlier build saved it: one file a name, the first drive's written last.
    {
        platform::Database db = platform::Database::Open(tdb);
        db.ExecScript("DELETE FROM Files WHERE Path LIKE 'Drive1.dir/Cam.dir/%';"
                      "UPDATE Files SET Path = substr(Path, length('Drive.dir/') + 1) "
                      "WHERE Path LIKE 'Drive.dir/Cam.dir/%';");
    }
    TakeOffCheckValue(tdb);
    ASSERT_EQ(CamFilesOf(tdb),
              (Files{{"Cam.dir/Table.cam", made.at("Table.cam")}, {"Cam.dir/Table1.cam", made.at("Table1.cam")}}));

    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(tdb));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_FALSE(m_app->IsDatabaseModified()) << "the open changes nothing the user made";
    EXPECT_EQ(CamsOf("Drive"), made);
    EXPECT_EQ(CamsOf("Drive1"), (Files{{"Table.cam", made.at("Table.cam")}})) << "the one file of that name";

    // The second drive deleted, the file saved and opened again: the first drive's cams are
    // whole, under its own path.
    m_messages.Answer(platform::MsgAnswer::kOk);
    ASSERT_TRUE(Trigger(Child(offLine(), "Drive1"), "Delete"));
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    const Files saved = CamFilesOf(tdb);
    for (const auto& [cam, text] : made) {
        const auto found = saved.find("Drive.dir/Cam.dir/" + cam);
        EXPECT_EQ(found != saved.end() ? found->second : "<none>", text) << cam;
    }
    EXPECT_EQ(saved.count("Drive1.dir/Cam.dir/Table.cam"), 0u);
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(tdb));
    EXPECT_EQ(CamsOf("Drive"), made);
}

// An older indexer script named in the self-tests' queue is imported from the off-line
// node's menu: its report window, the "Main" project it makes, the project's "Source.c" in
// the editor with the "Motion Library" beside it, a snippet pasted, and the ".tdb" kept.
TEST_F(TavrinPrograms, AnImportedScriptBecomesAProjectEditedWithTheMotionLibrary)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    TzMainFrame* frame = m_app->GetMainFrame();
    ASSERT_NE(frame->MotionCmdsBar(), nullptr);
    EXPECT_FALSE(frame->MotionCmdsBar()->isVisible()) << "hidden without an editor";

    const std::string script = m_install.File("move.qps");
    std::ofstream(script) << "; moves once\nPGMTYPE MAINPGM\nV1 = 5\nEND\n";
    QTreeWidgetItem* offLine = m_app->GetOffLineNodeMgr()->GetNode();
    TzWorkspaceView* tree = m_app->GetWorkspaceView();
    tree->setCurrentItem(offLine);
    QMenu* menu = tree->PrepareContextMenu(offLine);
    ASSERT_NE(menu, nullptr);
    QAction* import = nullptr;
    for (QAction* action : menu->findChildren<QAction*>())
        if (action->data().toUInt() == TzOffLineDBNodeMgr::kImport)
            import = action;
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(import->isEnabled());
    TzTestEx::s_bRunningTests = true;
    TzTestEx::Instance()->AddResponseToQue(script);
    EXPECT_TRUE(tree->RouteCommand(TzOffLineDBNodeMgr::kImport));
    TzTestEx::s_bRunningTests = false;

    QMdiSubWindow* results = nullptr;
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList())
        if (window->windowTitle() == QStringLiteral("move.qps - Conversion Results"))
            results = window;
    ASSERT_NE(results, nullptr);
    const std::string report = qobject_cast<QsciScintilla*>(results->widget())->text().toStdString();
    EXPECT_EQ(report, "\nConversion completed successfully.\n");
    EXPECT_EQ(offLine->text(0), QStringLiteral("Off-line: move.qps")) << "the root folder takes the script's name";
    EXPECT_EQ(m_app->GetDatabaseName(), "move.qps");

    QTreeWidgetItem* projectItem = Child(offLine, "Main");
    ASSERT_NE(projectItem, nullptr);
    QTreeWidgetItem* sourceItem = Child(projectItem, "Source.c");
    ASSERT_NE(sourceItem, nullptr);
    auto* sourceNode = dynamic_cast<TzFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(sourceItem));
    ASSERT_NE(sourceNode, nullptr);
    sourceNode->DefaultAction();
    ASSERT_NE(sourceNode->GetEditorFrame(), nullptr);
    frame->MdiArea()->setActiveSubWindow(sourceNode->GetEditorFrame());
    TzEditView* editor = sourceNode->GetEditorFrame()->GetView();
    const std::string generated = editor->text().toStdString();
    EXPECT_NE(generated.find("// ; moves once\n// PGMTYPE MAINPGM\n\tif (gzINIT_MAIN() != 0)\n"), std::string::npos)
        << generated;
    EXPECT_TRUE(frame->MotionCmdsBar()->isVisible()) << "shown beside the editor";

    // The catalogue's first command at the caret.
    TzMotionCmdsDlgBar* bar = frame->MotionCmdsBar();
    ASSERT_GT(bar->GetCommandList()->count(), 0);
    bar->GetCommandList()->setCurrentRow(0);
    editor->setCursorPosition(0, 0);
    bar->GetPasteButton()->click();
    const std::string pasted = editor->text().toStdString();
    const std::string snippet = "gzMOVP(gzCONST(1000, 0.0f), gzCONST(0, 0.0f));";
    EXPECT_EQ(pasted, snippet + generated);

    // Another kind of window: the bar goes, without the user's choice.
    frame->MdiArea()->setActiveSubWindow(results);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(bar->IsHiddenByUser());

    // The ".tdb" keeps the project and its edited source (the editor's question answered
    // with its default, Yes).
    sourceNode->GetEditorFrame()->close();
    m_saveAs = m_install.File("Script.tdb");
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_install.File("Script.tdb")));
    QTreeWidgetItem* reopened = Child(m_app->GetOffLineNodeMgr()->GetNode(), "Main");
    ASSERT_NE(reopened, nullptr);
    auto* project = dynamic_cast<TzProject*>(TzWorkspaceView::NodeMgrOf(reopened)->GetObject());
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetCompilerVersion()->GetAsString(), "2.x");
    TzFile* source = nullptr;
    for (TzObject* child : project->GetChildren())
        if (auto* file = dynamic_cast<TzFile*>(child); file && file->GetClass() == TzFile::kSourceClass)
            source = file;
    ASSERT_NE(source, nullptr);
    source->Refresh();
    EXPECT_EQ(Text(source->GetContents()), pasted);
}

TEST_F(TavrinPrograms, TheGaltMotorGridListsTheDatabasesGaltMotorsAndWritesThePickedOne)
{
    // Two Galt motors, one with an encoder a Galt drive does not read, one induction motor.
    TzLumeq* drive = nullptr;
    int modelRow = -1;
    TzPropertiesGrid* grid = OpenMotorGrid({{.id = 41, .model = "GR-100", .encoder = 1},
                                            {.id = 42, .model = "GL-200", .type = 1, .encoder = 2},
                                            {.id = 43, .model = "GX-300", .encoder = 4},
                                            {.id = 44, .model = "GI-400", .type = 2, .encoder = 1}},
                                           "", drive, modelRow);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_GT(modelRow, 0);

    // The row's button opens "Select Motor" over the motors the Galt filter admits.
    Strings listed;
    ASSERT_TRUE(PickMotor(*grid, modelRow, "GL-200", listed));
    EXPECT_EQ(listed, (Strings{"GL-200", "GR-100"}));
    ASSERT_NE(drive->GetMotor(), nullptr);
    EXPECT_EQ(drive->GetMotor()->GetModelAttribute()->GetAsString().substr(0, 6), "GL-200");
    EXPECT_EQ(drive->GetMotor()->GetName()->GetAttribute(), 2) << "the drive's name attribute of the motor";
}

// A motor whose row holds a value its field cannot take (a long beyond 32 bits, a single
// beyond single precision), first, between or last in the list, is named once when the
// grid opens; "Select Motor" offers every other motor.
TEST_F(TavrinPrograms, AMotorThatCannotBeReadIsNamedAndHidesNoOtherInSelectMotor)
{
    TzLumeq* drive = nullptr;
    int modelRow = -1;
    TzPropertiesGrid* grid =
        OpenMotorGrid({{.id = 41, .model = "GR-100", .encoder = 1},
                       {.id = 42, .model = "GL-200", .type = 1, .encoder = 2},
                       {.id = 45, .model = "GA-001", .encoder = 1},
                       {.id = 46, .model = "GM-150", .type = 1, .encoder = 1},
                       {.id = 47, .model = "GZ-999", .encoder = 3},
                       {.id = 48, .model = "GS-500", .encoder = 3}},
                      "UPDATE Motor SET RatedVoltage = 5000000000 WHERE MotorID = 45;"
                      "UPDATE Motor SET Resistance = 1e39 WHERE MotorID = 46;"
                      "UPDATE Motor SET RatedVoltage = 99999999999 WHERE MotorID = 47;"
                      // The largest values that fit.
                      "UPDATE Motor SET RatedVoltage = 2147483647, Resistance = 3.4e38 WHERE MotorID = 48;",
                      drive, modelRow);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(m_messages.Texts(), (Strings{"These motors of the motor database cannot be offered:\n"
                                           "GA-001: The value of [RatedVoltage] does not fit its field.\n"
                                           "GM-150: The value of [Resistance] does not fit its field.\n"
                                           "GZ-999: The value of [RatedVoltage] does not fit its field."}));
    ASSERT_GT(modelRow, 0);
    Strings listed;
    ASSERT_TRUE(PickMotor(*grid, modelRow, "GS-500", listed));
    EXPECT_EQ(listed, (Strings{"GL-200", "GR-100", "GS-500"}));
    ASSERT_NE(drive->GetMotor(), nullptr);
    EXPECT_EQ(drive->GetMotor()->GetModelAttribute()->GetAsString().substr(0, 6), "GS-500");
}

}  // namespace
}  // namespace tavrin_programs_end_to_end_test

namespace tavrin_programs_end_to_end_test {
namespace {

// With a project's source file open in its editor window, the main window's commands and
// the editor's context menu are enabled by the editor's rules and do their jobs: build,
// delete, locate, print preview, find and replace, the bookmarks, go to line, the matching
// bracket, the line numbers, the split boxes and help on F1 and from the context menu.
TEST_F(TavrinPrograms, TheEditorWindowsCommandsAreEnabledByItsRulesAndDoTheirJobs)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    TzMainFrame* frame = m_app->GetMainFrame();
    m_app->GetWorkspaceView()->setCurrentItem(nullptr);
    frame->UpdateCommandStates();
    frame->CommandAction(TzOffLineDBNodeMgr::kInsertProject)->trigger();
    QTreeWidgetItem* projectItem = Child(m_app->GetOffLineNodeMgr()->GetNode(), "Project");
    ASSERT_NE(projectItem, nullptr);
    ASSERT_TRUE(Trigger(projectItem, "Insert Source File"));
    QTreeWidgetItem* sourceItem = Child(projectItem, "Source.c");
    ASSERT_NE(sourceItem, nullptr);
    auto* sourceNode = dynamic_cast<TzFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(sourceItem));
    ASSERT_NE(sourceNode, nullptr);
    sourceNode->DefaultAction();
    TzEditFrame* window = sourceNode->GetEditorFrame();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(frame->MdiArea()->currentSubWindow(), window);
    TzEditView* editor = window->GetView();
    editor->setText("int main(void)\n{\n    int count = 0;\n    count = count + 1;\n    return count;\n}\n");
    editor->setFocus();
    editor->setCursorPosition(0, 0);

    const auto enabled = [&](unsigned command) {
        frame->UpdateCommandStates();
        QAction* action = frame->CommandAction(command);
        return action && action->isEnabled();
    };
    const auto run = [&](unsigned command) {
        QAction* action = frame->CommandAction(command);
        ASSERT_NE(action, nullptr) << command;
        ASSERT_TRUE(enabled(command)) << command;
        action->trigger();
    };
    // Enabled by their rules: always, or while a bookmark or a selection exists.
    for (const unsigned command : {32788u, 42501u, 57607u, 57609u, 57636u, 57641u, 45267u, 57637u})
        EXPECT_TRUE(enabled(command)) << command;
    for (const unsigned command : {57632u, 57634u, 57635u, 45300u, 45333u, 45366u})
        EXPECT_FALSE(enabled(command)) << command;

    // The context menu: the editor's entries answer their rules, not greyed by the frame.
    std::unique_ptr<QMenu> popup = editor->BuildContextMenu();
    ASSERT_NE(popup, nullptr);
    QMenu& menu = *popup;
    frame->UpdateCommandStates();
    std::map<unsigned, bool> entries;
    for (QAction* action : menu.findChildren<QAction*>())
        if (action->data().isValid() && action->data().toUInt() != 0)
            entries[action->data().toUInt()] = action->isEnabled();
    EXPECT_EQ(entries, (std::map<unsigned, bool>{{32788, true}, {32938, true}, {32939, true}, {32944, true}, {57670, true}}));

    // Find: the next match is selected, from the caret on.
    std::vector<std::string> shown;
    m_dialog = [&](QDialog& dialog) {
        shown.emplace_back(dialog.metaObject()->className());
        if (dialog.objectName() == QStringLiteral("Find") || dialog.objectName() == QStringLiteral("Replace")) {
            dialog.findChild<QLineEdit*>(QStringLiteral("findWhat"))->setText(QStringLiteral("count"));
            if (auto* with = dialog.findChild<QLineEdit*>(QStringLiteral("replaceWith")))
                with->setText(QStringLiteral("total"));
            dialog.findChild<QPushButton*>(QStringLiteral("findNext"))->click();
            dialog.findChild<QPushButton*>(QStringLiteral("findNext"))->click();
            if (auto* all = dialog.findChild<QPushButton*>(QStringLiteral("replaceAll")))
                all->click();
        }
        if (auto* entry = qobject_cast<TzStringEntry*>(&dialog)) {
            entry->m_strText = "5";
            return static_cast<int>(QDialog::Accepted);
        }
        return static_cast<int>(QDialog::Rejected);
    };
    run(57636);
    int line = 0;
    int column = 0;
    int toLine = 0;
    int toColumn = 0;
    editor->getSelection(&line, &column, &toLine, &toColumn);
    EXPECT_EQ((std::vector<int>{line, column, toLine, toColumn}), (std::vector<int>{3, 4, 3, 9})) << "the second match";
    EXPECT_EQ(editor->selectedText(), "count");
    EXPECT_TRUE(enabled(57632)) << "Delete with a selection";
    EXPECT_TRUE(enabled(57635)) << "Cut with a selection";

    // Replace All: every match.
    run(57641);
    EXPECT_EQ(editor->text().count(QStringLiteral("total")), 4);
    EXPECT_EQ(editor->text().count(QStringLiteral("count")), 0);

    // Delete removes the selection.
    editor->setSelection(4, 4, 4, 10);
    ASSERT_EQ(editor->selectedText(), "return");
    run(57632);
    EXPECT_EQ(editor->text(4), "     total;\n");
    run(57643);
    EXPECT_EQ(editor->text(4), "    return total;\n") << "Undo";

    // Bookmarks: set on lines 2 and 4, reached forwards and backwards, cleared.
    editor->setCursorPosition(2, 0);
    run(45267);
    editor->setCursorPosition(4, 0);
    run(45267);
    editor->setCursorPosition(0, 0);
    run(45300);
    editor->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 2);
    run(45300);
    editor->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 4);
    run(45300);
    editor->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 2) << "round to the first";
    run(45333);
    editor->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 4) << "back round to the last";
    run(45267);
    EXPECT_FALSE(editor->GetEditorController()->GetSearch().IsBookmarked(4)) << "toggled off";
    run(45366);
    EXPECT_FALSE(enabled(45300));

    // Go to line and the matching bracket from the context menu.
    const auto entry = [&](unsigned command) {
        for (QAction* action : menu.findChildren<QAction*>())
            if (action->data().toUInt() == command)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(entry(32939), nullptr);
    entry(32939)->trigger();
    editor->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 4) << "line 5";
    editor->setCursorPosition(1, 0);
    entry(32938)->trigger();
    editor->getCursorPosition(&line, &column);
    EXPECT_EQ((std::pair{line, column}), (std::pair{5, 0})) << "the matching }";
    const bool numbers = TzTextController::GetShowLineNumbers();
    entry(32944)->trigger();
    EXPECT_NE(TzTextController::GetShowLineNumbers(), numbers);
    entry(32944)->trigger();
    EXPECT_EQ(TzTextController::GetShowLineNumbers(), numbers);

    // Help: F1 and the context menu's entry open the editor's topic.
    m_app->GetWorkspaceView()->setFocus();
    editor->setFocus();
    const auto topic = static_cast<unsigned>(editor->GetController()->GetHelpTopic());
    EXPECT_TRUE(topic == 1009u || topic == 1010u) << topic;
    QTest::keyClick(editor, Qt::Key_F1);
    EXPECT_EQ(m_app->GetLastHelpTopic(), topic);
    TzTextController::ShowHelp(0);
    ASSERT_EQ(m_app->GetLastHelpTopic(), 0u);
    entry(57670)->trigger();
    EXPECT_EQ(m_app->GetLastHelpTopic(), topic);

    // Print preview opens its window.
    shown.clear();
    run(57609);
    EXPECT_TRUE(RunEventsUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(shown, std::vector<std::string>{"QPrintPreviewDialog"});

    // The split boxes make a second row and a second column, once each.
    QWidget* rows = window->GetSplitBox(Qt::Vertical);
    ASSERT_NE(rows, nullptr);
    frame->MdiArea()->setActiveSubWindow(window);
    RunEventsUntil([] { return false; }, 100);
    EXPECT_TRUE(rows->isVisible()) << "at the top of the vertical scroll bar, also for a short text";
    EXPECT_TRUE(window->GetSplitBox(Qt::Horizontal)->isVisible());
    QMetaObject::invokeMethod(rows, "click");
    EXPECT_EQ(window->GetViews().size(), 2u);
    EXPECT_TRUE(rows->isHidden());
    QMetaObject::invokeMethod(window->GetSplitBox(Qt::Horizontal), "click");
    EXPECT_EQ(window->GetViews().size(), 4u);

    // Locate selects the file's item in the workspace.
    m_app->GetWorkspaceView()->setCurrentItem(nullptr);
    frame->MdiArea()->setActiveSubWindow(window);
    run(42501);
    EXPECT_EQ(m_app->GetWorkspaceView()->currentItem(), sourceItem);

    // Build from the toolbar runs the tool chain into the output pane.
    frame->MdiArea()->setActiveSubWindow(window);
    editor->setFocus();
    run(32788);
    auto* pane = dynamic_cast<TzOutputView*>(m_app->GetOutputView());
    ASSERT_NE(pane, nullptr);
    const std::string output = pane->toPlainText().toStdString();
    EXPECT_NE(output.find("Compiling Source.c..."), std::string::npos) << output;
    EXPECT_FALSE(m_tools.Calls().empty());
    m_dialog = nullptr;
}

}  // namespace
}  // namespace tavrin_programs_end_to_end_test
