// Tavrin as a user starts it, with a Brenn drive found by the serial line's scan: a new
// Pramo drive from the Insert menu (no Pramo model table is installed, so its model
// selection holds only the entry of an unknown value) dropped on the connected drive
// writes the standard motor entry and no unknown model, and the connected drive copied into
// a saved ".tdb" holds none either. Dropped on a connected Pramo drive, the new drive writes
// no model at all: the drive keeps the model code it holds. With a Pramo model table
// installed that begins with a byte-order mark, a new Pramo drive shows its first row.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/PramoMotorModels.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motor/BrennMotor.h"
#include "framework/model/TzAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/support/IdleRounds.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTreeWidgetItem>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tavrin_pramo_into_brenn_end_to_end_test {
namespace {

using namespace tztest;

constexpr unsigned kInsertPramo = 33131;
constexpr int kPramoMotor = -127;
constexpr const char* kUnknown = "Unexpected Value";

// The property with that parameter number of the object; null when none.
TzAttribute* Parameter(TzObject& object, int number)
{
    for (TzAttribute* attribute : object.GetProperties())
        if (attribute->GetAttribute() == number)
            return attribute;
    return nullptr;
}

// The program with one connected drive, into which a new Pramo drive of the Insert menu is
// dropped.
class NewPramoDropped : public TavrinProgram {
protected:
    // The new Pramo drive's tree item dropped on the connected drive, which asks first
    // (answered OK); the frames sent since are the drop's.
    void DropOnConnected(TzObject* pramo)
    {
        QTreeWidgetItem* item = nullptr;
        for (int i = 0; i < m_app->GetOffLineItem()->childCount(); ++i)
            if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(m_app->GetOffLineItem()->child(i));
                node && node->GetObject() == pramo)
                item = m_app->GetOffLineItem()->child(i);
        QTreeWidgetItem* target = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
        ASSERT_TRUE(item && target);
        m_sim.ClearLog();
        m_messages.Clear();
        m_messages.Answer(platform::MsgAnswer::kOk);
        m_messages.Answer(platform::MsgAnswer::kNo); // a reset question the copy may leave
        EXPECT_EQ(Drag(item, target, false), TzWorkspaceView::kCursorCopy);
        ASSERT_TRUE(IdleRounds().RunFor(2));  // the reset question comes when the program is idle
        ASSERT_FALSE(m_messages.Texts().empty());
        EXPECT_EQ(m_messages.Texts().front(), "Are you sure you want to replace the Drive?");
    }
    // "Pramo" of the Insert menu: the one drive of the new workspace.
    TzObject* InsertPramo()
    {
        EXPECT_TRUE(m_app->OnCommand(TzMorvaneApp::kCmdFileNew));
        QAction* insert = m_app->GetMainFrame()->CommandAction(kInsertPramo);
        EXPECT_NE(insert, nullptr);
        if (!insert)
            return nullptr;
        m_app->GetMainFrame()->UpdateCommandStates();
        EXPECT_TRUE(insert->isEnabled());
        insert->trigger();
        QApplication::processEvents();
        const std::vector<TzObject*> offLine = m_app->GetOffLineRoot()->GetChildren();
        EXPECT_EQ(offLine.size(), 1u);
        return offLine.size() == 1u && offLine.front()->GetClass() == PramoDrive::kClassId ? offLine.front() : nullptr;
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

class TavrinPramoIntoBrenn : public NewPramoDropped {
protected:
    void SetUp() override
    {
        NewPramoDropped::SetUp();
        SetSerialDriveValues(m_drive, "1.39.5");
        m_drive.SetValue("SET702", "200");
        // The drive runs the standard motor.
        m_drive.SetValue("SET001", std::to_string(0x90000));
        SetUserValue(TzScanInfo::kSection, "ScanBrenn", "1");
        SetUserValue(TzScanInfo::kSection, "BrennNodeTo", "1");
    }
};

TEST_F(TavrinPramoIntoBrenn, ANewPramoDriveDroppedOnTheConnectedBrennWritesNoUnknownModel)
{
    auto* brenn = dynamic_cast<BrennDrive*>(StartWithOneDrive());
    ASSERT_NE(brenn, nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    TzObject* pramo = InsertPramo();
    ASSERT_NE(pramo, nullptr);
    TzObject* pramoMotor = pramo->GetChild(kPramoMotor);
    ASSERT_NE(pramoMotor, nullptr);
    ASSERT_NE(Parameter(*pramoMotor, 1), nullptr);
    ASSERT_EQ(Parameter(*pramoMotor, 1)->GetAsString(), kUnknown);

    DropOnConnected(pramo);
    QTreeWidgetItem* target = m_app->GetOnLineNodeMgr()->GetNode()->child(0);

    // The drive takes the standard entry once and no model of the Pramo drive.
    const std::vector<std::string> sent = CommandsOf(m_sim);
    EXPECT_EQ(SentWith("CHP001"), std::vector<std::string>{"CHP001" + std::to_string(0x90000)})
        << ::testing::PrintToString(sent);
    EXPECT_EQ(SentWith("CHP950"), std::vector<std::string>{}) << ::testing::PrintToString(sent);
    for (const std::string& frame : sent) {
        EXPECT_EQ(frame.find("-99999"), std::string::npos) << frame;
        EXPECT_EQ(frame.find(kUnknown), std::string::npos) << frame;
    }
    BrennMotor* motor = brenn->GetMotor();
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(brenn->Attr("QXK Motor Model").GetAsString(), "Standard Motor");
    EXPECT_NE(motor->GetModelAttribute().GetAsString(), kUnknown);

    // The connected drive copied into a saved file of its own (the workspace with the Pramo
    // drive closed unsaved) and opened again: no unknown model.
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kNo);
    ASSERT_TRUE(m_app->CloseDatabase()) << ::testing::PrintToString(m_messages.Texts());
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(target);
    ASSERT_NE(driveNode, nullptr);
    TzObject* stored = CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "brenn.tdb", false);
    auto* storedBrenn = dynamic_cast<BrennDrive*>(stored);
    ASSERT_NE(storedBrenn, nullptr);
    storedBrenn->Attr("QXK Motor Model").Refresh(false);
    EXPECT_EQ(storedBrenn->Attr("QXK Motor Model").GetAsString(), "Standard Motor");
    BrennMotor* storedMotor = storedBrenn->GetMotor();
    ASSERT_NE(storedMotor, nullptr);
    storedMotor->Refresh();
    EXPECT_NE(storedMotor->GetModelAttribute().GetAsString(), kUnknown);
    EXPECT_NE(storedMotor->Attr("QXK Motor Model").GetAsString(), kUnknown);
    std::ifstream file(m_saveAs, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find(kUnknown), std::string::npos);
}

// A Pramo drive found by the scan, running a motor whose code no catalogue of the program has.
class TavrinPramoIntoPramo : public NewPramoDropped {
protected:
    void SetUp() override
    {
        NewPramoDropped::SetUp();
        m_drive.SetValue("SET702", "0");
        SetSerialDriveValues(m_drive, "1.30.0", "200");
        m_drive.SetValue("SET001", std::to_string(0x90000));
        SetUserValue("Serial Port", "Baud Rate", "38400");
        SetUserValue(TzScanInfo::kSection, "ScanPramo", "1");
        SetUserValue(TzScanInfo::kSection, "PramoNodeTo", "1");
    }
};

TEST_F(TavrinPramoIntoPramo, ANewPramoDriveDroppedOnTheConnectedPramoLeavesItsModel)
{
    TzObject* connected = StartWithOneDrive();
    ASSERT_NE(dynamic_cast<PramoDrive*>(connected), nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    TzObject* pramo = InsertPramo();
    ASSERT_NE(pramo, nullptr);
    DropOnConnected(pramo);
    const std::vector<std::string> sent = CommandsOf(m_sim);
    EXPECT_FALSE(SentWith("CHP").empty()) << ::testing::PrintToString(sent);
    EXPECT_EQ(SentWith("CHP001"), std::vector<std::string>{}) << ::testing::PrintToString(sent);
    for (const std::string& frame : sent) {
        EXPECT_EQ(frame.find("-99999"), std::string::npos) << frame;
        EXPECT_EQ(frame.find(kUnknown), std::string::npos) << frame;
    }
    EXPECT_EQ(m_drive.Value("SET001"), std::to_string(0x90000));
}

// The Pramo model table installed as a common editor saves it, with a UTF-8 byte-order mark;
// the program reads it from the install folder when the first Pramo drive is made. The
// table is read once a process: the suites run before this one in its process have used
// it, so it is read again as a program just started reads it.
class TavrinPramoCatalogueFile : public NewPramoDropped {
protected:
    void SetUp() override
    {
        NewPramoDropped::SetUp();
        std::ofstream(m_install.File("PramoMotorModels.txt"), std::ios::binary)
            << "\xEF\xBB\xBF" "100\tPRM-A\r\n0XFF\tPRM-FF\r\n";
        pramo::Catalogue().Forget();
    }
    void TearDown() override
    {
        NewPramoDropped::TearDown();
        pramo::Catalogue().Set({}); // read once a process: later suites of it find no table
    }
    // The text the node's properties grid, opened from its menu, shows for the property of
    // that name and parameter number; empty when it has no row.
    std::string Shown(QTreeWidgetItem* item, const std::string& name, int number)
    {
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        if (!node || !OpenProperties(*m_app->GetWorkspaceView(), item) || !node->GetPropsView())
            return {};
        TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
        for (TzGridRow* row : grid ? grid->GetRows() : std::vector<TzGridRow*>{})
            if (auto* shown = dynamic_cast<TzAttributeRow*>(row); shown && shown->GetAttribute()->GetName() == name &&
                                                                   shown->GetAttribute()->GetAttribute() == number)
                return grid->GetDisplayText(shown->GetRow(), TzAttributeRow::kValueCol);
        return {};
    }
};

TEST_F(TavrinPramoCatalogueFile, ANewPramoDriveShowsTheFirstRowOfAFileWithAByteOrderMark)
{
    ASSERT_NE(StartWithOneDrive(), nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    TzObject* pramo = InsertPramo();
    ASSERT_NE(pramo, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOffLineItem()->child(0);
    ASSERT_NE(driveItem, nullptr);
    EXPECT_EQ(Shown(driveItem, "Motor Model", 1), "PRM-A");
    QTreeWidgetItem* motorItem = nullptr;
    for (int i = 0; i < driveItem->childCount(); ++i)
        if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(driveItem->child(i));
            node && node->GetObject() == pramo->GetChild(kPramoMotor))
            motorItem = driveItem->child(i);
    ASSERT_NE(motorItem, nullptr);
    EXPECT_EQ(Shown(motorItem, "Motor Model", 1), "PRM-A");
}

}  // namespace
}  // namespace tavrin_pramo_into_brenn_end_to_end_test
