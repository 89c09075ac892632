// The windows of the on-line connection: the comm warning history, the rescan options and
// the serial port dialog with its port list.

#include "app/online/CCommWarningHistory.h"
#include "app/online/TzCommSetup.h"
#include "app/online/TzOnLine.h"
#include "app/online/TzRescanDlg.h"
#include "app/shell/TzMorvaneApp.h"
#include "platform/Settings.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tz_on_line_dialogs_test {
namespace {

using namespace tztest;

// The settings of one process share one file whatever the test's config folder: a test
// starts with the sections it reads emptied.
void ClearSection(const char* section)
{
    // The removals are flushed with Sync before the function returns, so the stores that later
    // objects open for this section start without the entries of an earlier test.
    platform::Settings user(platform::Settings::Scope::User);
    for (const std::string& name : user.Names(section))
        user.Remove(section, name);
    user.Sync();
}

// 150 warnings go in and 101 stay. Warning 150 is then at the front, and the last line kept is 150
// - 100 = 50, so the two end checks fix both the limit and the order.
TEST(CCommWarningHistory, NewestFirstWithTheTimeAndAtMost101Lines)
{
    // One-digit parts show the padding: 9, 5 and 3 become two digits each, and 7 milliseconds
    // become 007.
    EXPECT_EQ(CCommWarningHistory::FormatLine(9, 5, 3, 7, "Bad response from the drive"),
              "09:05:03.007 - Bad response from the drive");
    CCommWarningHistory history;
    EXPECT_FALSE(history.isVisible()) << "created hidden";
    for (int i = 1; i <= 150; ++i)
        history.AddWarning("warning " + std::to_string(i));
    const QStringList lines = history.Lines();
    ASSERT_EQ(lines.size(), 101);
    // AddWarning stamps the line with a time the test doesn't choose, so the pattern fixes its
    // digits and separators and leaves the value open.
    const QRegularExpression line(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d - warning 150$"));
    EXPECT_TRUE(line.match(lines.front()).hasMatch()) << lines.front().toStdString();
    EXPECT_TRUE(lines.back().endsWith(QStringLiteral(" - warning 50"))) << lines.back().toStdString();
    // The selection rests on the newest line even though every warning is put in above the ones
    // already there.
    EXPECT_EQ(history.GetList()->currentRow(), 0);
    EXPECT_TRUE(history.isVisible());

    // The window is already open from the first warnings; hiding it first makes the next check
    // depend on the new warning alone.
    history.hide();
    history.AddWarning("again");
    EXPECT_TRUE(history.isVisible()) << "a warning shows the hidden window";
    EXPECT_TRUE(history.Lines().front().endsWith(QStringLiteral(" - again")));
}

// Members are built in the order written and destroyed in reverse, so the config folder is in
// place before the application and the on-line root exist and outlasts both. The constructor body
// runs after all the members, so the section is emptied once app and online are there but before a
// test opens its dialog.
struct RescanFixture : ::testing::Test {
    ScopedConfigHome home;
    MessageRecorder boxes;
    RescanFixture() { ClearSection("ScanInfo"); }
    TzMorvaneApp app;
    TzOnLine online;
};

// Opens its own settings object, so it sees what was stored and not what a dialog or the on-line
// root holds in memory. A missing entry comes back as -1, which no test here expects, so it can't
// pass for a stored 0 or 1.
int Stored(const std::string& name)
{
    return platform::Settings(platform::Settings::Scope::User).GetInt("ScanInfo", name, -1);
}

using TzRescanDlgTest = RescanFixture;

TEST_F(TzRescanDlgTest, OkStoresTheRangesAsShownAndLettersStoreNothing)
{
    // The baud rate is set before the dialog is built because the check boxes are looked at
    // straight after construction. At 9600 the Brenn box can be used; the test at 115200 below
    // shows the other side.
    app.SetBaudRate("9600");
    TzRescanDlg dialog(&online);
    EXPECT_TRUE(dialog.CheckBox(TzScanInfo::Brenn)->isEnabled());
    dialog.FromEdit(TzScanInfo::VexaT)->setText(QStringLiteral("4"));
    dialog.ToEdit(TzScanInfo::VexaT)->setText(QStringLiteral("9"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored("VexaTNodeFrom"), 4);
    EXPECT_EQ(Stored("VexaTNodeTo"), 9);
    EXPECT_EQ(Stored("VexaNNodeTo"), 1) << "the other ranges as they were";
    EXPECT_EQ(Stored("QuenNodeTo"), 3);
    // An accepted dialog changes the live scan settings as well as the stored ones, so the next
    // scan needs no reading back.
    EXPECT_EQ(online.GetScanInfo()[TzScanInfo::VexaT].to, 9);

    // Each case puts one bad number in the VexaN range and a good 12 in the VexaT range. The whole
    // dialog is all or nothing: the 12 must not get through, and VexaT stays at the 9 stored
    // above. 0 and 256 lie just outside the node range, while x1 is no number and gets the other
    // text.
    struct Case {
        const char* from;
        const char* message;
    } cases[] = {{"x1", "Please enter an integer."}, {"0", "Please enter an integer between 1 and 255."},
                 {"256", "Please enter an integer between 1 and 255."}};
    for (const Case& c : cases) {
        // Without the clearing, the list compared below would still hold the message of the case
        // before.
        boxes.Clear();
        TzRescanDlg again(&online);
        again.FromEdit(TzScanInfo::VexaN)->setText(QString::fromUtf8(c.from));
        again.ToEdit(TzScanInfo::VexaT)->setText(QStringLiteral("12"));
        again.accept();
        EXPECT_NE(again.result(), QDialog::Accepted) << c.from;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message}) << c.from;
        EXPECT_EQ(Stored("VexaTNodeTo"), 9) << "nothing stored";
        EXPECT_EQ(online.GetScanInfo()[TzScanInfo::VexaT].to, 9);
    }
}

TEST_F(TzRescanDlgTest, BrennAndPramoAreOffAtTheFastBaudRate)
{
    // The scan flag is turned on first, so the unchecked box can only come from the baud rate.
    // Accepting the dialog then stores 0 for Brenn over the 1 set here.
    online.GetScanInfo()[TzScanInfo::Brenn].scan = 1;
    app.SetBaudRate("115200");
    TzRescanDlg dialog(&online);
    for (TzScanInfo::Family family : {TzScanInfo::Brenn, TzScanInfo::Pramo}) {
        EXPECT_FALSE(dialog.CheckBox(family)->isChecked());
        EXPECT_FALSE(dialog.CheckBox(family)->isEnabled());
    }
    // One box is cleared by hand and VexaA is left alone, which shows that the stored flags follow
    // the boxes family by family.
    dialog.CheckBox(TzScanInfo::VexaNV)->setChecked(false);
    dialog.accept();
    EXPECT_EQ(Stored("ScanBrenn"), 0);
    EXPECT_EQ(Stored("ScanPramo"), 0);
    EXPECT_EQ(Stored("ScanVexaNV"), 0);
    EXPECT_EQ(Stored("ScanVexaA"), 1);
}

// A machine's serial devices: the kernel's tty class folder and the device folder.
struct FakeMachine {
    // It must stay the first member: the initialisers of the two paths below call dir.File, and
    // members are initialised in the order they are declared.
    TempDir dir;
    std::string tty = dir.File("class");
    std::string dev = dir.File("dev");
    FakeMachine()
    {
        std::filesystem::create_directories(tty);
        std::filesystem::create_directories(dev);
    }
    // A negative uartType leaves out the type file, which is how the USB entries and the console
    // are made. The device itself is an empty ordinary file, enough for a check that the path
    // exists.
    void Add(const std::string& name, int uartType = -1)
    {
        std::filesystem::create_directories(tty + "/" + name);
        if (uartType >= 0)
            std::ofstream(tty + "/" + name + "/type") << uartType << "\n";
        std::ofstream(dev + "/" + name) << "";
    }
    // Takes away both the class entry and the device file, as when an adapter is unplugged. The
    // port map in the settings isn't touched, which the test of lasting names relies on.
    void Remove(const std::string& name)
    {
        std::filesystem::remove_all(tty + "/" + name);
        std::filesystem::remove(dev + "/" + name);
    }
};

// Asks for the ports anew at each call, so a device added or removed in between shows up in the
// next result.
QStringList Names(TzCommSetup& dialog)
{
    QStringList names;
    dialog.GetPortNames(names);
    return names;
}

TEST(TzCommSetup, PortsKeepTheirNamesAcrossRuns)
{
    ScopedConfigHome home;
    ClearSection("Serial Port Map");
    FakeMachine machine;
    // Of the five entries three become ports: ttyS0 is COM1, ttyUSB0 is COM2 and ttyACM0 is COM3.
    // ttyS1 is dropped for its type 0 and console isn't taken as a serial device.
    machine.Add("ttyS0", 4);
    machine.Add("ttyS1", 0);  // no UART behind it
    machine.Add("ttyUSB0");
    machine.Add("ttyACM0");
    machine.Add("console");
    TzCommSetup dialog;
    dialog.SetDeviceRoots(machine.tty, machine.dev);
    EXPECT_EQ(Names(dialog), (QStringList{"COM1", "COM2", "COM3"}));
    std::vector<TzCommSetup::SSerInfo> ports;
    dialog.ListPorts(ports);
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports[1].strDevPath, machine.dev + "/ttyUSB0");
    EXPECT_EQ(ports[1].strFriendlyName, "USB Serial Port (COM2)");
    EXPECT_TRUE(ports[1].bUsbDevice);
    EXPECT_FALSE(ports[0].bUsbDevice);
    // The lookup is static and knows nothing of the dialog, so it can only answer from what the
    // listing wrote to the port map.
    EXPECT_EQ(TzMorvaneApp::DeviceOfPort("COM2"), machine.dev + "/ttyUSB0") << "recorded in the port map";

    // The adapter goes, another comes: the first keeps its name for when it returns.
    machine.Remove("ttyUSB0");
    // COM2 stays reserved for the absent ttyUSB0, so ttyUSB1 gets the next unused name, COM4, and
    // not the gap. When ttyUSB0 is back it takes COM2 again.
    machine.Add("ttyUSB1");
    EXPECT_EQ(Names(dialog), (QStringList{"COM1", "COM3", "COM4"}));
    machine.Add("ttyUSB0");
    EXPECT_EQ(Names(dialog), (QStringList{"COM1", "COM2", "COM3", "COM4"}));

    // A name the user mapped to a device of another kind is listed while it is there.
    platform::Settings(platform::Settings::Scope::User).SetString("Serial Port Map", "COM9", machine.dev + "/link");
    // The mapping alone adds no port: the count stays at four until the file behind COM9 is
    // created on the next line.
    EXPECT_EQ(Names(dialog).size(), 4);
    std::ofstream(machine.dev + "/link") << "";
    EXPECT_EQ(Names(dialog).back(), "COM9");
}

TEST(TzCommSetup, DialogValuesAndLimits)
{
    ScopedConfigHome home;
    ClearSection("Serial Port Map");
    MessageRecorder boxes;
    FakeMachine machine;
    machine.Add("ttyUSB0");
    TzCommSetup dialog;
    dialog.SetDeviceRoots(machine.tty, machine.dev);
    // Prepare fills the controls from these fields, so they are set first. Port and format are
    // given in another letter case than the lists use; both are still matched, and Exchange later
    // hands the port back as COM1, in the list's spelling.
    dialog.m_strPort = "com1";
    dialog.m_strBaudRate = "9600";
    dialog.m_strFormat = "8 DATA BITS, NO PARITY";
    dialog.m_nResponseTimeout = 500;
    dialog.Prepare();
    EXPECT_EQ(dialog.GetPortList()->currentIndex(), 0) << "the stored port, any case";
    EXPECT_TRUE(dialog.GetPortList()->currentText().contains(QString::fromStdString(machine.dev + "/ttyUSB0")))
        << "the device beside the name";
    EXPECT_EQ(dialog.GetFormatList()->currentText(), "8 Data Bits, No Parity");
    EXPECT_EQ(dialog.GetBaudList()->currentText(), "9600");

    // The limits are 200 and 60000, both included, and an empty text is refused too. The order
    // matters: 200 comes last and is accepted, so after the loop the message list is empty and the
    // field holds 200.
    const std::pair<const char*, bool> timeouts[] = {{"199", false}, {"60001", false}, {"", false},
                                                     {"60000", true}, {"200", true}};
    for (const auto& [text, accepted] : timeouts) {
        boxes.Clear();
        dialog.GetTimeoutEdit()->setText(QString::fromUtf8(text));
        EXPECT_EQ(dialog.Exchange(), accepted) << text;
        EXPECT_EQ(boxes.Texts().empty(), accepted) << text;
    }
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    EXPECT_EQ(dialog.m_nResponseTimeout, 200);
    EXPECT_EQ(dialog.m_strPort, "COM1");

    machine.Remove("ttyUSB0");
    // A second dialog on the machine without its adapter: the stored COM1 isn't offered just
    // because it was saved, and Exchange succeeds with no port chosen.
    TzCommSetup empty;
    empty.SetDeviceRoots(machine.tty, machine.dev);
    empty.m_strPort = "COM1";
    empty.Prepare();
    EXPECT_EQ(empty.GetPortList()->count(), 0);
    ASSERT_TRUE(empty.Exchange());
    EXPECT_EQ(empty.m_strPort, "") << "no port: an empty port text";

    // The name in the parentheses is what is shown; a text without them is returned whole.
    const std::pair<const char*, const char*> names[] = {
        {"Communications Port (COM1)", "COM1"}, {"USB Serial Port (COM10)", "COM10"},
        {"Some Modem Device", "Some Modem Device"}, {"COM7", "COM7"}};
    for (const auto& [friendly, shown] : names)
        EXPECT_EQ(TzCommSetup::DisplayName(friendly), shown) << friendly;
}

}  // namespace
}  // namespace tz_on_line_dialogs_test
