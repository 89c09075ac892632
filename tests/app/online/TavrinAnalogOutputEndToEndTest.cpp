// Tavrin as a user starts it, with a simulated VexaA drive on the port the settings name:
// the "Analog Outputs" node shows the two outputs' signals; picking "Analog Command -
// Velocity" for output 1 in the channel set-up writes its code, the scale then reads in the
// signal's units per volt, a scale beyond the stored range is refused and sends nothing,
// and the drive copied into a saved ".tdb" and opened again keeps signal and scale.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/io/VexaAAnalogOut.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/scope/VexaABChannelRow.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzChannelSetup.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QDialog>
#include <QTreeWidgetItem>

namespace tavrin_analog_output_end_to_end_test {
namespace {

using namespace tztest;

class TavrinAnalogOutput : public TavrinProgram {
protected:
    std::string m_saveAs;
    TzChannelOption* m_pick = nullptr;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* setup = dynamic_cast<TzChannelSetup*>(&dialog); setup && m_pick) {
            // The user ticks the signal in the channel set-up and presses OK.
            if (QTreeWidgetItem* choice = setup->FindItem(m_pick))
                choice->setCheckState(0, Qt::Checked);
            setup->accept();
            return static_cast<int>(QDialog::Accepted);
        }
        return AnswerNoOrSaveAs(dialog, m_saveAs);
    }};
};

VexaABChannelRow* ChannelRowOf(TzPropertiesGrid& grid, const std::string& name)
{
    for (TzGridRow* row : grid.GetRows())
        if (auto* channel = dynamic_cast<VexaABChannelRow*>(row))
            if (channel->GetAttribute()->GetName() == name)
                return channel;
    return nullptr;
}

TEST_F(TavrinAnalogOutput, APickedSignalReachesTheDriveAndTheSavedFileKeepsIt)
{
    m_drive.SetValue("SET505", "0");
    m_drive.SetValue("SET506", "1");
    m_drive.SetValue("SET507", "500");
    m_drive.SetValue("SET508", "500");
    auto* drive = dynamic_cast<VexaADrive*>(StartWithOneDrive());
    ASSERT_NE(drive, nullptr);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* outputsItem = Child(driveItem, "Analog Outputs");
    ASSERT_NE(outputsItem, nullptr);
    auto* node = dynamic_cast<analog_out::NodeMgr*>(TzWorkspaceView::NodeMgrOf(outputsItem));
    ASSERT_NE(node, nullptr);

    // The registered menu holds "Properties..." alone.
    EXPECT_EQ(ContextMenuIds(outputsItem), (std::vector<unsigned>{32782}));

    node->DoDefaultAction();
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetParentFrame(), nullptr);
    EXPECT_EQ(view->GetParentFrame()->windowTitle().toStdString(),
              drive->GetName()->GetValue() + " - Analog Outputs");
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    VexaABChannelRow* signal = ChannelRowOf(*grid, "Analog Output Ch 1 Selection");
    ASSERT_NE(signal, nullptr);
    EXPECT_EQ(signal->OptionText(), "Velocity Feedback");
    ASSERT_NE(ChannelRowOf(*grid, "Analog Output Ch 2 Selection"), nullptr);
    EXPECT_EQ(ChannelRowOf(*grid, "Analog Output Ch 2 Selection")->OptionText(), "Velocity Command");

    // Output 1 on the velocity command input: code 20 is written, the scale reads in volts.
    auto& page = static_cast<VexaAAnalogOut&>(*node->GetObject());
    m_pick = page.GetChannelOptionList()->FindOption(20);
    ASSERT_NE(m_pick, nullptr);
    m_sim.ClearLog();
    signal->OnClickedButton(TzAttributeRow::kValueCol);
    m_pick = nullptr;
    EXPECT_EQ(SentWith("CHP"), (std::vector<std::string>{"CHP50520"})) << ::testing::PrintToString(SentWith("CHP"));
    EXPECT_EQ(m_drive.Value("SET505"), "20");
    EXPECT_EQ(signal->OptionText(), "Analog Command - Velocity");
    EXPECT_EQ(page.Scale(1).GetUnits(), "Volts/Volt");
    EXPECT_EQ(page.Scale(1).GetAsString(), "5.00");

    // Beyond the stored range (999.99 in volts): the message names the shown limit, no frame.
    m_sim.ClearLog();
    m_messages.Clear();
    TypeInto(*grid, "Analog Output Ch 1 Scale", "1000", "Analog Output Ch 2 Scale");
    EXPECT_TRUE(SentWith("CHP").empty()) << ::testing::PrintToString(SentWith("CHP"));
    ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_NE(m_messages.Texts().front().find("Value cannot be more than 999.99"), std::string::npos)
        << m_messages.Texts().front();
    m_messages.Clear();
    ASSERT_TRUE(TypeInto(*grid, "Analog Output Ch 1 Scale", "2.5", "Analog Output Ch 2 Scale"));
    EXPECT_EQ(m_drive.Value("SET507"), "250");

    // Copied into a new off-line database, saved and opened again.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaADrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Outputs.tdb", true));
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode =
        dynamic_cast<analog_out::NodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Analog Outputs")));
    ASSERT_NE(storedNode, nullptr);
    auto& storedPage = static_cast<VexaAAnalogOut&>(*storedNode->GetObject());
    storedPage.Refresh();
    EXPECT_EQ(storedPage.SignalName(1), "Analog Command - Velocity");
    EXPECT_EQ(storedPage.Scale(1).GetAsString(), "2.50");
    EXPECT_EQ(storedPage.Scale(1).GetUnits(), "Volts/Volt");
}

}  // namespace
}  // namespace tavrin_analog_output_end_to_end_test
