// A person with the keys and the mouse, and with a screen reader, at the pages of a drive of
// each line (analog, network, linear, serial). The suite runs once without a screen reader
// and once with one (test_app_reader_on), whose bridge holds each key and posts a copy of it
// later.
// One pick, one write: the person picks an entry in a drop-down list of the drive's own
// page, with the keys (a click opens the list, Down or Up to the entry, Return) or with the
// mouse (a click on the entry), on a choice row and an on/off row, once while the drive
// refuses the parameter (as an enabled drive refuses it) and once while it takes it. Each
// pick reaches the drive as one write (a refusal as the storage's four attempts of it, the
// comm warning history one line more), the row showing the drive's value.
// The command rows of every kind of page are buttons on the accessibility bus: each page's
// pane has one push button per command row, named with its text, and a press of one, found
// by its text as a screen reader finds it, runs its command.

#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/outside/ScreenReader.h"
#include "tests/app/reader/ReaderProgram.h"
#include "tests/drives/models/BrennFixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin_screen_reader_end_to_end_test {
namespace {

using namespace tztest;

// A drive of a line as it is put on the line, its two rows and its command rows pressed.
struct Line {
    const char* name;
    std::function<void(SimAsciiDrive&)> values;  // over the VexaA values of the program fixture
    const char* scanKey;                         // the scan's settings that look for it, if needed
    ListRow choice;
    ListRow onOff;
    std::vector<Press> presses;
};

void PrintTo(const Line& line, std::ostream* out)
{
    *out << line.name;
}

class TavrinScreenReader : public ReaderProgram, public ::testing::WithParamInterface<Line> {
protected:
    void SetUp() override
    {
        ReaderProgram::SetUp();
        PutDrive(GetParam().values, GetParam().scanKey);
    }
};

const Line kLines[] = {
    {"VexaA",
     [](SimAsciiDrive&) {},
     nullptr,
     {"Power Sag Warning Enable", "CHP511"},
     {"Command Polarity", "CHP002"},
     {{"", "Velocity Control Panel...", kOpens, " - Velocity Control Panel"},
      {"Faults", "Fault History...", kOpens, " - Fault History"},
      {"Mode Configuration/Indexing", "Indexing Teaching Pannel", kOpens, " - Indexing Teaching Panel"},
      {"Control Panel/Indexing Control", "Stop Index", kSends, "XCE0&3"},
      {"Tuning", "Tuning with Programmed Run", kOpens, "Tuning with Programmed Run"},
      {"Bode Plot", "Start Excitation & Measure ", kTells,
            "Please, check the Bode Plot Parameters!!\n\r\n\rYou Should turn on Bode Plot Function Enable Flag."},
      {"Group/Group 0 : Basic", "Save Parameters", kSends, "STR00712"},
      {"Digital Inputs", "Save Parameters", kSends, "STR00712"}}},
    {"VexaN",
     [](SimAsciiDrive& d) { SetModelValues(d, "305", "2.05", "0"); },
     nullptr,
     {"Power Sag Warning Enable", "CHP511"},
     {"Command Polarity", "CHP002"},
     {{"ECAT Objects/PDOMapping", "Edit Receive PDO Map", kOpens, " - Edit Receive PDO Map"},
      {"ECAT OP Mode/CSP", "Save ECAT Objects", kSends, "PDW00101003TT&SAVE"}}},
    {"Ostrel",
     [](SimAsciiDrive& d) { SetLinearDriveValues(d, "600", "1.18"); },
     nullptr,
     {"Power Sag Warning Enable", "CHP511"},
     {"Command Polarity", "CHP002"},
     {{"", "Velocity Control Panel...", kOpens, " - Velocity Control Panel"},
      {"Faults", "Fault History...", kOpens, " - Fault History"}}},
    {"Brenn",
     [](SimAsciiDrive& d) { d.SetValue("SET702", "200"), SetSerialDriveValues(d, "1.30.0", "200"); },
     "Brenn",
     {"Velocity Limit Mode", "CHP213"},
     {"Command Polarity", "CHP002"},
     {{"", "Velocity Control Panel...", kOpens, " - Velocity Control Panel"},
      {"Faults", "Fault Detail...", kSends, "DIE0100"}}},
};

TEST_P(TavrinScreenReader, EachPickIsOneWriteAndEachCommandRowIsPressedByItsText)
{
    EXPECT_EQ(ScreenReader::Listening(), ScreenReader::Wanted()) << "the run's screen reader";
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    ASSERT_NE(OpenDrivePage(*drive), nullptr);
    m_boxes.Clear();
    ExpectOneWriteEachPick(*drive, GetParam().choice);
    ExpectOneWriteEachPick(*drive, GetParam().onOff);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{});
    for (const Press& press : GetParam().presses)
        ExpectCommandRowsOnTheBus(*drive, press);
}

INSTANTIATE_TEST_SUITE_P(Lines, TavrinScreenReader, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<Line>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrin_screen_reader_end_to_end_test
