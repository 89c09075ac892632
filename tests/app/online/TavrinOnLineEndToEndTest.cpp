// Tavrin as a user starts it, with the simulated drive on the port the settings name:
// the scan finds the drive, a double-click opens its parameters, and a value changed in
// the grid goes to the drive and, copied to a new off-line database, comes back from the saved file.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/MotorDatabaseFixture.h"
#include "tests/support/SimDrive.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QTreeWidgetItem>

using namespace tztest;

namespace {

class TavrinOnLine : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CreateMotorDatabase(m_install.File("Motors.mdb"));
        SetMachineValue("Install", m_install.Path().string());
        SetUserValue("", "Kandor Filename", "Motors.mdb");
        SetUserValue("Serial Port", "Port", "COM3");
        SetUserValue("Serial Port Map", "COM3", m_sim.Path());
        platform::Settings user(platform::Settings::Scope::User);
        user.SetInt("Serial Port", "Response Timeout", 150);
        user.Sync();
        SetVexaAValues(m_drive);
        m_sim.SetResponder(m_drive.Responder());
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        ShellTest::TearDown();
    }


    // Lets the program's event loop run until the condition holds (at most 10 s).
    static bool RunUntil(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    TempDir m_install;
    SimDrive m_sim{SimFraming::Ascii};
    SimAsciiDrive m_drive{1, "310"};
    std::vector<std::string> m_offers;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* question = dialog.findChild<QLabel*>(QStringLiteral("question"))) {
            m_offers.push_back(question->text().toStdString());
            return 7;  // No
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
    std::unique_ptr<TzMorvaneApp> m_app;
};

} // namespace

TEST_F(TavrinOnLine, TheScannedDrivesParameterGoesToTheDrive)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << "messages: " << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_offers, std::vector<std::string>{"Connected to VexaA Drive: \"Drive\" on node 1.\nWould you like to "
                                                 "run a wizard to help you configure this drive?"});

    TzNodeMgr* onLineNode = m_app->GetOnLineNodeMgr();
    ASSERT_NE(onLineNode, nullptr);
    ASSERT_EQ(onLineNode->GetNode()->childCount(), 1);
    QTreeWidgetItem* item = onLineNode->GetNode()->child(0);
    EXPECT_EQ(item->text(0), "Drive");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(item);
    ASSERT_NE(driveNode, nullptr);
    driveNode->DoDefaultAction();  // the double-click
    TzPropertiesView* view = driveNode->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);

    const int row = RowOf(*grid, "Initial Current Bias");
    ASSERT_GT(row, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(grid->SetCurrentCell(row, TzAttributeRow::kValueCol));
    ASSERT_TRUE(grid->StartEditing());
    grid->SetControlText("7");
    ASSERT_TRUE(grid->SetCurrentCell(row + 1, TzAttributeRow::kValueCol));
    bool written = false;
    for (const std::string& frame : m_sim.Frames())
        written = written || frame.find("CHP412") != std::string::npos;
    EXPECT_TRUE(written) << ::testing::PrintToString(m_sim.Frames());
    EXPECT_EQ(m_drive.Value("SET412").substr(0, 1), "7");

    // The drive goes into a new off-line database, saved as a ".tdb" and opened again.
    m_saveAs = m_install.File("Line 1.tdb");
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildren().size(), 1u);
    auto* stored = dynamic_cast<VexaADrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName()->GetValue(), "Drive");

    // The reopened drive shows what was copied: the edited value and the drive's own address.
    TzNodeMgr* offLineNode = m_app->GetOffLineNodeMgr();
    ASSERT_NE(offLineNode, nullptr);
    TzTreeItem* storedItem = offLineNode->FindChild("Drive", stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    TzNodeMgr* storedNode = TzWorkspaceView::NodeMgrOf(storedItem);
    ASSERT_NE(storedNode, nullptr);
    storedNode->DoDefaultAction();
    ASSERT_NE(storedNode->GetPropsView(), nullptr);
    TzPropertiesGrid* storedGrid = storedNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(storedGrid, nullptr);
    for (const auto& [name, value] : {std::pair{"Initial Current Bias", "7"}, std::pair{"Drive Address", "12"}}) {
        const int storedRow = RowOf(*storedGrid, name);
        ASSERT_GT(storedRow, 0) << name;
        EXPECT_EQ(storedGrid->GetValueRowCol(storedRow, TzAttributeRow::kValueCol), value) << name;
        EXPECT_EQ(stored->Attr(name).GetAsString(), value) << name;
    }
}
