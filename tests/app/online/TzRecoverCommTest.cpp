// The communications recovery wizard run by its command: the PC listens at 9600 baud while
// the scanning page polls node 254, the found Fenn drive's settings are shown and written,
// "10A1" goes to the drive and the PC settings are stored; a drive in its boot loader
// stops the polling, and Cancel gives the PC its settings back.

#include "app/online/TzOnLine.h"
#include "app/online/TzRecoverComm.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzIdleController.h"
#include "platform/Settings.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace tz_recover_comm_test {
namespace {

using namespace tztest;

struct RecoverComm : ::testing::Test {
    ScopedConfigHome home;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimKestDrive drive{TzRecoverComm::kRecoveryNode};
    SimDrive sim{SimFraming::Kest};
    TzMorvaneApp app;
    TzModalDialog::Driver previous;

    RecoverComm()
    {
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString(TzMorvaneApp::kPortMapSection, "COM3", sim.Path());
        user.Sync();
        app.SetPortName("COM3");
        app.SetBaudRate("38400");
        app.SetFormat("8 Data Bits, Even Parity");
        app.SetResponseTimeout(150);
        sim.SetResponder(drive.Responder());
        drive.SetValue("0020", "0133");
        drive.SetValue("1790", "01");
        drive.SetValue("0000", "00000002");
        drive.SetValue("0500", "03");  // 9600
        drive.SetValue("0510", "02");  // 8 Data, No Parity
        drive.SetValue("0520", "05");
        drive.SetValue("0530", "FE");
        drive.SetValue("0CF0", "00000000");
    }
    ~RecoverComm() override
    {
        TzModalDialog::SetDriver(previous);
        if (app.HasOnLine())
            app.GetOnLine().Shutdown();
        TzIdleController::DestroyInstance();
        TzGlobalDataMgr::DestroyInstance();
    }
    // Runs the command with `work` as the user at the sheet.
    bool Run(std::function<int(TzRecoverComm&)> work)
    {
        previous = TzModalDialog::SetDriver([work](QDialog& dialog) { return work(dynamic_cast<TzRecoverComm&>(dialog)); });
        return app.OnRecoverCommunications();
    }
    static bool WaitForPage(TzRecoverComm& sheet, int id)
    {
        return QTest::qWaitFor([&] { return sheet.CurrentPage() && sheet.CurrentPage()->Id() == id; }, 5000);
    }
    bool Sent(const std::string& request) const
    {
        const auto requests = drive.Requests();
        return std::find(requests.begin(), requests.end(), request) != requests.end();
    }
};

TEST_F(RecoverComm, FindsTheDriveWritesItsSettingsAndStoresThePCs)
{
    ASSERT_TRUE(Run([&](TzRecoverComm& sheet) {
        EXPECT_EQ(app.GetBaudText(), "9600") << "the PC listens at 9600 baud";
        EXPECT_EQ(app.GetFormat(), "8 DATA BITS, NO PARITY");
        sheet.Next();
        sheet.Next();
        auto* scanning = dynamic_cast<TzRCScanning*>(sheet.CurrentPage());
        EXPECT_NE(scanning, nullptr);
        EXPECT_TRUE(scanning && scanning->IsPolling());
        drive.SetSilent(2);  // the drive is powered up a moment later
        EXPECT_TRUE(WaitForPage(sheet, 275));
        const std::vector<std::string> polls = drive.Requests();
        EXPECT_GE(std::count(polls.begin(), polls.end(), std::string("0010")), 2) << "node 254 was polled again";
        auto* setup = dynamic_cast<TzRCCommSetup*>(sheet.CurrentPage());
        if (!setup)
            return static_cast<int>(QDialog::Rejected);
        EXPECT_NE(sheet.GetDrive(), nullptr);
        EXPECT_EQ(setup->DriveBaud()->currentText(), "9600");
        EXPECT_EQ(setup->DriveFormat()->currentText(), "8 Data, No Parity");
        EXPECT_EQ(setup->DriveAddress()->text(), "5");
        EXPECT_EQ(setup->BroadcastAddress()->text(), "254");
        EXPECT_EQ(setup->PcBaud()->currentText(), "38400") << "the caller's PC settings";
        EXPECT_EQ(setup->PcBaud()->count(), 7);
        EXPECT_EQ(setup->DriveBaud()->count(), 6);

        // A drive address the drive cannot take keeps the page open with nothing written.
        drive.ClearRequests();
        setup->DriveAddress()->setText("x");
        sheet.Finish();
        EXPECT_EQ(sheet.result(), 0);
        EXPECT_FALSE(Sent("052307"));
        EXPECT_FALSE(boxes.Texts().empty());

        setup->DriveAddress()->setText("7");
        setup->DriveBaud()->setCurrentText("19200");
        setup->PcBaud()->setCurrentText("19200");
        setup->PcFormat()->setCurrentText("8 Data Bits, No Parity");
        sheet.Finish();
        return sheet.result();
    }));
    EXPECT_TRUE(Sent("050304"));  // Baud Rate = 19200
    EXPECT_TRUE(Sent("052307"));  // Drive Address = 7
    EXPECT_TRUE(Sent("10A1"));
    EXPECT_TRUE(app.GetOnLine().GetChildren().empty()) << "the found drive left with the sheet";
    platform::Settings user(platform::Settings::Scope::User);
    EXPECT_EQ(user.GetString("Serial Port", "Baud Rate", ""), "19200");
    EXPECT_EQ(user.GetString("Serial Port", "Format", ""), "8 Data Bits, No Parity");
    // The rescan does not attach a drive of the Fenn line: the message says what reaches it.
    EXPECT_EQ(boxes.Texts().back(), "Communications Recovery complete. The drive is reached through the command-line "
                                    "loaders (-FennFW, -FennDrive); Tools/Rescan does not attach it.");
}

TEST_F(RecoverComm, ABootLoaderStopsThePollingAndCancelRestoresThePC)
{
    drive.SetValue("0020", "");  // the version has the wrong length: the boot loader answers
    EXPECT_FALSE(Run([&](TzRecoverComm& sheet) {
        sheet.Next();
        sheet.Next();
        auto* scanning = dynamic_cast<TzRCScanning*>(sheet.CurrentPage());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.Texts().empty(); }, 5000));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Unable to talk to drive. Power-up error or invalid firmware."});
        EXPECT_TRUE(scanning && !scanning->IsPolling());

        // Back from a polling page stops it.
        sheet.Back();
        sheet.Next();
        EXPECT_TRUE(scanning && scanning->IsPolling());
        sheet.Back();
        EXPECT_TRUE(scanning && !scanning->IsPolling());
        sheet.reject();
        return sheet.result();
    }));
    EXPECT_EQ(app.GetBaudText(), "38400");
    EXPECT_EQ(app.GetFormat(), "8 DATA BITS, EVEN PARITY");
    EXPECT_TRUE(app.GetOnLine().GetChildren().empty());
}

}  // namespace
}  // namespace tz_recover_comm_test
