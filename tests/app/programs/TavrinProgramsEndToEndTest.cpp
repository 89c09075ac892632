// Tavrin as a user meets a Galt program project: a new project in a new ".tdb", a source
// file inserted through the project's context menu, typed in the program editor and built
// from there with the installed tool chain; the program dragged onto a connected drive's
// "Programs" (a simulated Galt drive on a pseudo-terminal) and run there; the ".tdb" saved
// and opened again.

#include "app/online/TzOnLine.h"
#include "app/programs/TzFileNodeMgr.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProgramNodeMgr.h"
#include "app/programs/TzProgramsNodeMgr.h"
#include "app/programs/TzProject.h"
#include "app/programs/TzProjectNodeMgr.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzEditFrame.h"
#include "app/views/TzEditView.h"
#include "app/views/TzEditorController.h"
#include "app/views/TzOutputView.h"
#include "comm/DF1Master.h"
#include "drives/models/TzLumeq.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/programs/ProgramsTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/SimGaltPrograms.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace tztest;

namespace {

using Strings = std::vector<std::string>;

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

    static QTreeWidgetItem* Child(QTreeWidgetItem* item, const std::string& name)
    {
        for (int i = 0; item && i < item->childCount(); ++i)
            if (item->child(i)->text(0).toStdString() == name)
                return item->child(i);
        return nullptr;
    }
    // The entry of the item's context menu (the registered one) with that text, triggered.
    bool Trigger(QTreeWidgetItem* item, const std::string& text)
    {
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        tree->setCurrentItem(item);
        QMenu* menu = tree->PrepareContextMenu(item);
        if (!menu)
            return false;
        // The chosen entry's command goes to the selected node, as after the menu closes.
        for (QAction* action : menu->findChildren<QAction*>())
            if (action->text().remove(QLatin1Char('&')).toStdString() == text && action->isEnabled())
                return tree->RouteCommand(action->data().toUInt());
        return false;
    }

    TempDir m_install;
    FakeToolChain m_tools{m_install.Path()};
    std::string m_saveAs;
    DialogDriver m_driver{[this](QDialog& dialog) {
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

} // namespace

TEST_F(TavrinPrograms, AProjectIsWrittenBuiltDroppedIntoTheDriveAndRun)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    ASSERT_TRUE(m_app->IsDatabaseOpen());

    // A new project: the newest firmware offered, the newer compiler.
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
    m_app->SetPortName("COM3");
    m_app->SetResponseTimeout(150);
    TzOnLine& online = m_app->GetOnLine();
    online.Init();
    DF1Master::Timeouts timeouts;
    timeouts.messageTotal = 2000;
    timeouts.messageResponse = 100;
    timeouts.checkResponse = 100;
    DF1Master::Instance()->SetTimeouts(timeouts);
    TzObject* attached = nullptr;
    std::string message;
    ASSERT_EQ(online.ScanNode(1, attached, message, TzOnLine::kGaltScanType), TzOnLine::NoRemark) << message;
    auto* drive = dynamic_cast<TzLumeq*>(attached);
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* programsItem = nullptr;
    TzWorkspaceView* tree = m_app->GetWorkspaceView();
    for (int i = 0; i < tree->topLevelItemCount() && !programsItem; ++i) {
        QTreeWidgetItem* root = tree->topLevelItem(i);
        for (int k = 0; k < root->childCount() && !programsItem; ++k) {
            TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(root->child(k));
            if (node && node->GetObject() == drive)
                programsItem = Child(root->child(k), "Programs");
        }
    }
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
