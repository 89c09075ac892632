/*
 * Checks how the application object turns serial port texts into numbers and a device path, first
 * from direct setters and then from stored user settings. Texts that cannot be used must still
 * give a defined result: a fallback number, or an empty device path.
 */
#include "app/shell/TzMorvaneApp.h"
#include "platform/Settings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace tz_morvane_app_test {
namespace {

TEST(TzMorvaneApp, SerialFormatGivesDataBitsAndParity)
{
    TzMorvaneApp app;
    // Parity is 0 for none, 1 for odd and 2 for even. Letter case does not matter, and an empty
    // format counts as 8 bits without parity.
    struct Case {
        const char* format;
        int dataBits;
        int parity;
    } cases[] = {
        {"7 Data Bits, Odd Parity", 7, 1},
        {"8 Data, Even Parity", 8, 2},
        {"", 8, 0},
        {"8 DATA BITS, NO PARITY", 8, 0},
    };
    for (const Case& c : cases) {
        app.SetFormat(c.format);
        EXPECT_EQ(app.GetDataBits(), c.dataBits) << c.format;
        EXPECT_EQ(app.GetParity(), c.parity) << c.format;
    }
    app.SetFormat("7 data bits, odd parity");
    app.GetParity();
    // The text comes back in upper case once GetParity has run, so callers cannot count on the
    // spelling they set.
    EXPECT_EQ(app.GetFormat(), "7 DATA BITS, ODD PARITY");
}

TEST(TzMorvaneApp, BaudRateText)
{
    TzMorvaneApp app;
    EXPECT_EQ(app.GetBaudRate(), 115200);
    // Leading blanks and trailing words are ignored. Text without a number gives 38400, not the
    // 115200 a new object starts with.
    const std::pair<const char*, int> cases[] = {{"9600", 9600}, {" 19200 baud", 19200}, {"abc", 38400}, {"", 38400}};
    for (const auto& [text, baud] : cases) {
        app.SetBaudRate(text);
        EXPECT_EQ(app.GetBaudRate(), baud) << text;
    }
}

TEST(TzMorvaneApp, SettingsAndPortDevice)
{
    tztest::ScopedConfigHome home;
    {
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString("Serial Port", "Port", "com3");
        user.SetString("Serial Port", "Format", "7 Data Bits, Even Parity");
        user.SetInt("Serial Port", "Response Timeout", 250);
        user.SetString("Serial Port Map", "COM3", "ttyUSB0");
        user.SetString("Serial Port Map", "COM5", "/dev/serial/by-id/drive");
        user.SetString("Serial Port Map", "COM6", "../sda");
        // Stored before the application loads them; until LoadSerialSettings runs, the timeout is
        // still 1000.
        ASSERT_TRUE(user.Sync());
    }
    TzMorvaneApp app;
    EXPECT_EQ(TzMorvaneApp::GetApp(), &app);
    EXPECT_EQ(app.GetResponseTimeout(), 1000);
    app.LoadSerialSettings();
    EXPECT_EQ(app.GetBaudRate(), 115200);  // not stored: the default stays
    EXPECT_EQ(app.GetResponseTimeout(), 250);
    EXPECT_EQ(app.GetParity(), 2);
    EXPECT_EQ(app.GetDataBits(), 7);
    EXPECT_EQ(app.GetPortName(), "COM3");
    EXPECT_EQ(app.GetPortDevice(), "/dev/ttyUSB0");

    // Unmapped ports count from one while the ttyS devices count from zero, so com12 becomes
    // ttyS11 and COM0 has no device. A mapping wins over that rule, as COM5 shows, and the lookup
    // works on the upper-case name.
    const std::pair<const char*, const char*> ports[] = {
        {"COM1", "/dev/ttyS0"},
        {"com12", "/dev/ttyS11"},
        {"COM5", "/dev/serial/by-id/drive"},
        {"COM6", ""},  // a mapped name may not leave /dev
        {"COM0", ""},
        {"/dev/ttyACM0", "/dev/ttyACM0"},
        {"/dev/com1", "/dev/com1"},  // a device path keeps its case
    };
    for (const auto& [name, device] : ports) {
        app.SetPortName(name);
        EXPECT_EQ(app.GetPortDevice(), device) << name;
    }
    EXPECT_EQ(app.GetPortName(), "/dev/com1");
}

}  // namespace
}  // namespace tz_morvane_app_test
