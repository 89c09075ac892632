// Tavrin as a user runs it: the scan finds a VexaA drive on the simulated line, the drive
// node's "Upgrade Firmware..." opens the upgrade dialog, whose browse button offers the two
// kinds of firmware file and takes the image chosen there, the image goes to the drive in its
// boot mode, the drive is found again and reset, and copied into a ".tdb" it comes back
// from the saved file. A drive whose firmware is too old shows as a boot-mode node that
// takes the new image the same way, after which the scan finds the working drive.

#include "app/online/TzOnLine.h"
#include "app/shell/TzFWUpgrade.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TzBootModeNodes.h"
#include "drives/models/VexaABrokenDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/firmware/BootModeFixture.h"
#include "tests/app/firmware/DialogLooks.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <filesystem>
#include <fstream>

namespace tavrin_firmware_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr unsigned kUpgradeFirmware = 32848;

class TavrinFirmware : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        for (const char* command : {"EFU", "ETC14", "ETC16", "ETC17", "FU100"})
            m_drive.AddAcknowledged(command);
        for (const char* command : {"MDM31", "MDM73", "MDM74", "MDM75"})
            m_drive.SetValue(command, "1");
        m_image = Image("VxAF", 257);
        m_imagePath = m_install.File("VexaA_2_20.bin");
        std::ofstream(m_imagePath, std::ios::binary) << m_image;
    }

    // The entry of the node's context menu, as the tree shows it.
    QAction* MenuEntry(QTreeWidgetItem* item, unsigned command, Texts* lines = nullptr)
    {
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        tree->setCurrentItem(item);
        QMenu* menu = tree->PrepareContextMenu(item);
        if (!menu)
            return nullptr;
        if (lines)
            *lines = Lines(menu);
        for (QAction* action : CommandActions(menu))
            if (action->data().toUInt() == command)
                return action;
        return nullptr;
    }

    // The entry chosen in the opened menu: the tree hands its command to the selected node.
    void Choose(QAction* entry) { m_app->GetWorkspaceView()->RouteCommand(entry->data().toUInt()); }

    std::string m_image;
    std::string m_imagePath;
    std::string m_saveAs;
    std::vector<std::string> m_status;
    Texts m_listed;
    std::vector<QStringList> m_offered;  // the browse lists the upgrade dialog offered
    RecordedWaits m_waits;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7;  // No to the setup wizard
        if (auto* upgrade = dynamic_cast<TzFWUpgrade*>(&dialog)) {
            for (int i = 0; i < upgrade->DriveList()->count(); ++i)
                m_listed.push_back(upgrade->DriveList()->item(i)->text().toStdString());
            // The image is chosen as a user chooses it, in the browse button's file dialog.
            upgrade->BrowseButton()->click();
            EXPECT_EQ(upgrade->FileEdit()->text().toStdString(), m_imagePath);
            ExpectNothingClipped(dialog, "TAVRIN_FIRMWARE_SHOT");
            m_sim.ClearLog();
            upgrade->BeginButton()->click();
            m_status.push_back(upgrade->Status()->text().toStdString());
            return static_cast<int>(QDialog::Rejected);
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog);
            files && dynamic_cast<TzFWUpgrade*>(files->parentWidget())) {
            m_offered.push_back(files->nameFilters());
            files->selectFile(QString::fromStdString(m_imagePath));
            return static_cast<int>(QDialog::Accepted);
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

bool Has(const Texts& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(TavrinFirmware, UpgradeFirmwareSendsTheImageResetsTheDriveAndTheDriveComesBackFromTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    TzNodeMgr* onLineNode = m_app->GetOnLineNodeMgr();
    ASSERT_NE(onLineNode, nullptr);
    ASSERT_EQ(onLineNode->GetNode()->childCount(), 1);
    QTreeWidgetItem* item = onLineNode->GetNode()->child(0);
    EXPECT_EQ(item->text(0), "Drive");

    QAction* upgrade = MenuEntry(item, kUpgradeFirmware);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->isEnabled());
    m_messages.Clear();
    Choose(upgrade);

    EXPECT_EQ(m_listed, Texts{"Drive"});
    EXPECT_EQ(m_offered, (std::vector<QStringList>{{"Firmware Files (*.bin)", "Firmware Files (*.hex)"}}));
    EXPECT_EQ(m_status, Texts{"Firmware upgrade complete!"});
    EXPECT_TRUE(Has(m_messages.Texts(), "Firmware download finished successfully."))
        << ::testing::PrintToString(m_messages.Texts());
    const Texts sent = CommandsOf(m_sim);
    const auto at = [&](const char* command) { return std::find(sent.begin(), sent.end(), command) - sent.begin(); };
    ASSERT_TRUE(Has(sent, "ETC14")) << ::testing::PrintToString(sent);
    EXPECT_EQ(at("SET702") + 1, at("EFU"));
    EXPECT_EQ(at("EFU") + 1, at("ETC14"));
    EXPECT_GT(at("ETC16"), at("ETC14")) << "the reset after the drive was found again";
    EXPECT_NE(m_sim.Received().find(m_image), std::string::npos);
    EXPECT_EQ(m_sim.Received().find('\xFF'), std::string::npos) << "no fill bytes";
    // The silence after the readying and the wait after the last block.
    const std::vector<int>& waits = m_waits.waits;
    EXPECT_NE(std::find(waits.begin(), waits.end(), 10000), waits.end());
    EXPECT_NE(std::find(waits.begin(), waits.end(), 5000), waits.end());

    // The dialog's close posts the rescan; the drive is on the line as before.
    ASSERT_TRUE(RunEventsUntil([&] { return online.IsScanning(); }, 30000)) << "no rescan";
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning() && onLineNode->GetNode()->childCount() == 1; }));
    item = onLineNode->GetNode()->child(0);
    EXPECT_EQ(item->text(0), "Drive");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(item);
    ASSERT_NE(dynamic_cast<VexaANodeMgr*>(driveNode), nullptr);

    // Copied into a new database, saved as a ".tdb" and opened again.
    m_saveAs = m_install.File("Upgraded.tdb");
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    EXPECT_EQ(root->GetChildren().front()->GetName()->GetValue(), "Drive");
}

TEST_F(TavrinFirmware, ADriveWithTooOldFirmwareShowsAsABootModeNodeThatTakesTheImage)
{
    m_drive.SetValue("VER", "0.9");
    // The new firmware answers with its version once the image is in.
    m_sim.SetResponder([this](const std::string& frame) {
        if (frame.find("#ETC14:") != std::string::npos)
            m_drive.SetValue("VER", "2.14");
        return m_drive.Respond(frame);
    });
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    TzNodeMgr* onLineNode = m_app->GetOnLineNodeMgr();
    ASSERT_EQ(onLineNode->GetNode()->childCount(), 1);
    QTreeWidgetItem* item = onLineNode->GetNode()->child(0);
    EXPECT_EQ(item->text(0), "1 - Needs Firmware Upgrade!");
    EXPECT_EQ(item->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), boot_mode::kNodeImage);
    ASSERT_NE(dynamic_cast<VexaABrokenNodeMgr*>(TzWorkspaceView::NodeMgrOf(item)), nullptr);

    Texts lines;
    QAction* upgrade = MenuEntry(item, kUpgradeFirmware, &lines);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(lines, Texts{"Upgrade Firmware..."});
    Choose(upgrade);
    EXPECT_EQ(m_listed, Texts{"1 - Needs Firmware Upgrade!"});
    EXPECT_EQ(m_status, Texts{"Firmware upgrade complete!"});
    EXPECT_TRUE(Has(CommandsOf(m_sim), "ETC14"));
    EXPECT_NE(m_sim.Received().find(m_image), std::string::npos);

    ASSERT_TRUE(RunEventsUntil([&] { return online.IsScanning(); }, 30000)) << "no rescan";
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning() && onLineNode->GetNode()->childCount() == 1; }));
    EXPECT_EQ(onLineNode->GetNode()->child(0)->text(0), "Drive");
}

// The image goes out, but the drive answers the rescan from its boot loader: the dialog
// says the upgrade did not complete, never that it did, and the tree keeps the boot-mode
// node to load again, as the rescan after the dialog's close finds it too.
TEST_F(TavrinFirmware, ADriveStillInItsBootLoaderAfterTheImageFailsTheUpgrade)
{
    m_sim.SetResponder([this](const std::string& frame) {
        if (frame.find("#ETC14:") != std::string::npos)
            m_drive.SetValue("VER", "0.9");
        return m_drive.Respond(frame);
    });
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    TzNodeMgr* onLineNode = m_app->GetOnLineNodeMgr();
    ASSERT_EQ(onLineNode->GetNode()->childCount(), 1);
    QAction* upgrade = MenuEntry(onLineNode->GetNode()->child(0), kUpgradeFirmware);
    ASSERT_NE(upgrade, nullptr);
    m_messages.Clear();
    Choose(upgrade);

    EXPECT_EQ(m_status, Texts{"Firmware upgrade did not complete!"});
    EXPECT_NE(m_sim.Received().find(m_image), std::string::npos) << "the image went out";
    const Texts shown = m_messages.Texts();
    EXPECT_TRUE(Has(shown, "Firmware on node 1 is too old. The firmware must be upgraded."))
        << ::testing::PrintToString(shown);
    EXPECT_TRUE(Has(shown, "Firmware upgrade did not complete!")) << ::testing::PrintToString(shown);
    EXPECT_FALSE(Has(shown, "Firmware upgrade complete!"));
    ASSERT_TRUE(RunEventsUntil([&] { return online.IsScanning(); }, 30000)) << "no rescan";
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning() && onLineNode->GetNode()->childCount() == 1; }));
    EXPECT_EQ(onLineNode->GetNode()->child(0)->text(0), "1 - Needs Firmware Upgrade!");
}

}  // namespace
}  // namespace tavrin_firmware_end_to_end_test
