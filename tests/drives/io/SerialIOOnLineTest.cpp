// The serial digital pages on simulated drives: what a change on a check list or a pin
// choice writes (only texts read from the drive, or read in the step where the change reaches
// them), the question before a function becomes always on, and what the inputs show when the
// drive refuses a write.

#include "comm/ByteSource.h"
#include "comm/PramoComm.h"
#include "drives/io/PramoDigIn.h"
#include "drives/io/SoltDigIn.h"
#include "drives/io/SoltDigOut.h"
#include "drives/models/PramoDevice.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/PramoStorage.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzLongOptions.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/BrennOnLine.h"
#include "tests/drives/models/SoltFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace serial_io_on_line_test {
namespace {

using Commands = std::vector<std::string>;

constexpr std::int32_t kDriveEnable = 8;

// The parameter writes among the commands, the reads left out.
Commands Writes(const Commands& commands)
{
    Commands writes;
    for (const std::string& command : commands)
        if (command.rfind("CHP", 0) == 0)
            writes.push_back(command);
    return writes;
}

const std::string kDriveEnableAlwaysOn = "Removing \"Drive Enable\" from selections. This will cause the Drive Enable "
                                         "to ALWAYS be ON.\n Are you sure you want to do this?";

struct SoltPins : ::testing::Test {
    // The page as its window opens it: a row's refresh reads every allocation string of the
    // page, and a string the drive does not answer is no value of the drive.
    void ReadInputs(const std::vector<std::string>& texts)
    {
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (!texts[k].empty())
                on.link.drive.SetValue("SET00" + std::to_string(5 + k), texts[k]);
        in.GetInput(1).Refresh(false);
        on.Sent();
        on.boxes.Clear();
    }
    void ReadOutputs(const std::vector<std::string>& texts)
    {
        for (std::size_t k = 0; k < texts.size(); ++k)
            on.link.drive.SetValue(std::string("SET00") + "ABC"[k], texts[k]);
        out.GetOutput(1).Refresh(false);
        on.Sent();
        on.boxes.Clear();
    }

    tztest::SoltOnLine on;
    SoltDigIn& in = *on.drive.GetDigIn();
    SoltDigOut& out = *on.drive.GetDigOut();
};

TEST_F(SoltPins, ACheckListChangeWritesEveryInputString)
{
    ReadInputs({"0881", "5000", "0000", "0000", "0000"});
    EXPECT_EQ(in.GetInput(1).GetValue(), kDriveEnable);
    EXPECT_EQ(in.GetInput(5).GetValue(), 16); // Operation Mode Override, as the drive holds it
    in.GetInput(3).SetValue(kDriveEnable, TzValueOrigin::Given);
    EXPECT_EQ(on.Sent(), (Commands{"CHP0050883", "CHP0065000", "CHP0070000", "CHP0080000", "CHP0090000"}));
    EXPECT_TRUE(on.boxes.Texts().empty());
    EXPECT_EQ(in.GetInput(1).GetValue(), 0);
    EXPECT_EQ(in.GetInput(3).GetValue(), kDriveEnable);

    // Cleared where nothing else takes it: asked, Cancel writes nothing and shows it again.
    on.boxes.Answer(platform::MsgAnswer::kCancel);
    in.GetInput(3).SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(on.boxes.Texts(), Commands{kDriveEnableAlwaysOn});
    EXPECT_TRUE(on.Sent().empty());
    EXPECT_EQ(in.GetInput(3).GetValue(), kDriveEnable);

    on.boxes.Answer(platform::MsgAnswer::kOk);
    in.GetInput(3).SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(on.Sent().front(), "CHP0050888");
    EXPECT_EQ(in.GetAllocation(0).GetValue(), "0888");

    // An output choice writes the three output strings.
    ReadOutputs({"0100", "0000", "0000"});
    out.GetOutput(2).SetAsString("Brake", TzValueOrigin::Given);
    EXPECT_EQ(on.Sent(), (Commands{"CHP00A0200", "CHP00B0000", "CHP00C0000"}));
}

// A string the drive never gave holds the page's placeholders: a change that leaves it as it
// is does not write it, and one that reaches it reads it first and keeps the drive's other
// characters; when that read fails, the change stops with its message and writes nothing.
TEST(SoltPinsUnread, AChangeWritesNoPlaceholderOfAStringNotReadFromTheDrive)
{
    struct Case {
        const char* name;
        std::vector<std::string> drive; // the strings the drive answers ("": not answered)
        bool opened;                    // whether the page was read before the change
        Commands writes;
        std::vector<std::int32_t> inputs; // inputs 1 to 3 after it
        Commands boxes;
    };
    const std::string unread =
        "\"Pr-0.05\" could not be read from the drive: nothing was sent to the drive.";
    const Case cases[] = {
        // Integrator Inhibit on input 2, no overtravel input: the placeholders would make both
        // overtravels always on.
        {"a page never read", {"2001", "5000", "0000", "0000", "0000"}, false, {"CHP0052003"},
         {0, 1, kDriveEnable}, {}},
        {"one string not answered", {"0881", "5000", "", "0000", "0000"}, true,
         {"CHP0050883", "CHP0065000", "CHP0080000", "CHP0090000"}, {0, 0, kDriveEnable}, {}},
        {"the string the change reaches not answered", {"", "5000", "0000", "0000", "0000"}, true, {},
         {kDriveEnable, 0, 0}, {unread}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tztest::SoltOnLine on;
        SoltDigIn& page = *on.drive.GetDigIn();
        for (std::size_t k = 0; k < c.drive.size(); ++k)
            if (!c.drive[k].empty())
                on.link.drive.SetValue("SET00" + std::to_string(5 + k), c.drive[k]);
        if (c.opened)
            page.GetInput(1).Refresh(false);
        on.Sent();
        on.boxes.Clear();
        page.GetInput(3).SetValue(kDriveEnable, TzValueOrigin::Given);
        const Commands writes = Writes(on.Sent());
        EXPECT_EQ(writes, c.writes);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(page.GetInput(n).GetValue(), c.inputs[static_cast<std::size_t>(n - 1)]) << "input " << n;
        const Commands boxes = on.boxes.Texts();
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), unread), c.boxes.empty() ? 0 : 1)
            << ::testing::PrintToString(boxes);
    }
}

// The outputs alike: on a page never read, a choice reads the strings it changes and writes
// them with the drive's other characters; the others it leaves alone.
TEST_F(SoltPins, AnOutputChoiceOnAPageNeverReadReadsTheStringsItChanges)
{
    on.link.drive.SetValue("SET00A", "0003"); // Within Position Window on output 3
    out.GetOutput(2).SetAsString("Brake", TzValueOrigin::Given);
    EXPECT_EQ(on.Sent(), (Commands{"SET00A", "CHP00A0203"}));
    EXPECT_EQ(out.GetOutput(2).GetAsString(), "Brake");
    EXPECT_EQ(out.GetOutput(3).GetAsString(), "Within Position Window");
}

// A Brenn input pin on a page never read: the texts the choice changes are read in the step.
// The first keeps the function the drive has on pin 2, where the page's pattern would drop
// it; the second gives up the function pin 5 had; the others are not written.
TEST(BrennPinsUnread, AChoiceKeepsTheDrivesOtherCharacters)
{
    tztest::VexaAFactoryScope factory;
    tztest::BrennOnLine line;
    line.Connect(factory, "1.39.5");
    line.link.drive.SetValue("SET010", "2BB1"); // the function at 0 on pin 2, the one at 3 on pin 1
    line.link.Clear();
    TzIndexSelection& pin = line.drive->GetDigIn()->GetInput(5);
    int option = -1;
    ASSERT_TRUE(dynamic_cast<TzLongOptions&>(*pin.GetOptions()).GetIndex(4, option));
    pin.SetValue(option, TzValueOrigin::Given);
    const Commands writes = Writes(line.link.Commands());
    EXPECT_EQ(writes, (Commands{"CHP0102BB5", "CHP0110760"}));
    EXPECT_EQ(line.link.drive.Value("SET010"), "2BB5");
    EXPECT_EQ(pin.GetValue(), option);
}

// A Pramo input ticked on a page never read: the text it reaches is read in the step and
// keeps the drive's function on input 2 (the page's initial text would put it on input 4).
TEST(PramoPinsUnread, ATickKeepsTheDrivesOtherCharacters)
{
    tztest::VexaAFactoryScope factory;
    tztest::SimDriveLink link{PramoComm::Instance(), "0"};
    tztest::SetSerialDriveValues(link.drive);
    link.drive.AnswerEveryRead("0");
    PramoStorage storage{link.comm, 1};
    PramoDevice device;
    device.SetStorage(&storage);
    device.SetOffLine(false);
    std::unique_ptr<PramoDrive> drive(factory.Make<PramoDrive>());
    ASSERT_NE(drive, nullptr);
    drive->SetResetWait([](int) {});
    drive->Attach(&device, 1, 0);
    link.drive.SetValue("SET010", "2BB1"); // the function at 0 on input 2, Drive Enable on input 1
    link.Clear();
    drive->GetDigIn()->GetInput(3).SetValue(kDriveEnable, TzValueOrigin::Given);
    const Commands writes = Writes(link.Commands());
    EXPECT_EQ(writes, Commands{"CHP0102BB3"});
    EXPECT_EQ(drive->GetDigIn()->GetInput(1).GetValue(), 0);
    EXPECT_EQ(drive->GetDigIn()->GetInput(2).GetValue(), 1);
    EXPECT_EQ(drive->GetDigIn()->GetInput(3).GetValue(), kDriveEnable);
    drive->Detach();
}

// The drive refuses "Pr-0.05": it keeps Drive Enable on input 1, and so do the inputs.
TEST_F(SoltPins, ARefusedWriteShowsTheDrivesStrings)
{
    ReadInputs({"0881", "0000", "0000", "0000", "0000"});
    on.link.drive.Refuse({tzcomm::RS});
    in.GetInput(3).SetValue(kDriveEnable, TzValueOrigin::Given);
    const Commands sent = on.Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "CHP0050883");
    EXPECT_EQ(in.GetAllocation(0).GetValue(), "0881");
    EXPECT_EQ(in.GetInput(1).GetValue(), kDriveEnable);
    EXPECT_EQ(in.GetInput(3).GetValue(), 0);
}

}  // namespace
}  // namespace serial_io_on_line_test
