// The Solt digital pages on a simulated Solt drive: what a change on a check list writes,
// the question before a function becomes always on, and what the inputs show when the
// drive refuses a write.

#include "comm/ByteSource.h"
#include "drives/io/SoltDigIn.h"
#include "drives/io/SoltDigOut.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzIndexSelection.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/SoltFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace serial_io_on_line_test {
namespace {

using Commands = std::vector<std::string>;

constexpr std::int32_t kDriveEnable = 8;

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
    in.GetInput(3).SetValue(kDriveEnable);
    EXPECT_EQ(on.Sent(), (Commands{"CHP0050883", "CHP0065000", "CHP0070000", "CHP0080000", "CHP0090000"}));
    EXPECT_TRUE(on.boxes.Texts().empty());
    EXPECT_EQ(in.GetInput(1).GetValue(), 0);
    EXPECT_EQ(in.GetInput(3).GetValue(), kDriveEnable);

    // Cleared where nothing else takes it: asked, Cancel writes nothing and shows it again.
    on.boxes.Answer(platform::MsgAnswer::kCancel);
    in.GetInput(3).SetValue(0);
    EXPECT_EQ(on.boxes.Texts(), Commands{kDriveEnableAlwaysOn});
    EXPECT_TRUE(on.Sent().empty());
    EXPECT_EQ(in.GetInput(3).GetValue(), kDriveEnable);

    on.boxes.Answer(platform::MsgAnswer::kOk);
    in.GetInput(3).SetValue(0);
    EXPECT_EQ(on.Sent().front(), "CHP0050888");
    EXPECT_EQ(in.GetAllocation(0).GetValue(), "0888");

    // An output choice writes the three output strings.
    ReadOutputs({"0100", "0000", "0000"});
    out.GetOutput(2).SetAsString("Brake");
    EXPECT_EQ(on.Sent(), (Commands{"CHP00A0200", "CHP00B0000", "CHP00C0000"}));
}

// A string the drive never gave holds the page's placeholders: a change that leaves it as it
// is does not write it, and one that reaches it writes nothing into it (its other characters
// would be placeholders too); the pins then show what the strings hold.
TEST(SoltPinsUnread, AChangeWritesNoStringThatWasNotReadFromTheDrive)
{
    struct Case {
        const char* name;
        std::vector<std::string> drive; // the strings the drive answers ("": not answered)
        bool read;                      // whether the page was read at all
        Commands sent;
    };
    const Case cases[] = {
        {"a page never read", {"0881", "5000", "0000", "0000", "0000"}, false, {}},
        {"one string not answered", {"0881", "5000", "", "0000", "0000"}, true,
         {"CHP0050883", "CHP0065000", "CHP0080000", "CHP0090000"}},
        {"the string the change reaches not answered", {"", "5000", "0000", "0000", "0000"}, true,
         {"CHP0065000", "CHP0070000", "CHP0080000", "CHP0090000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tztest::SoltOnLine on;
        SoltDigIn& page = *on.drive.GetDigIn();
        if (c.read) {
            for (std::size_t k = 0; k < c.drive.size(); ++k)
                if (!c.drive[k].empty())
                    on.link.drive.SetValue("SET00" + std::to_string(5 + k), c.drive[k]);
            page.GetInput(1).Refresh(false);
        }
        on.Sent();
        on.boxes.Clear();
        page.GetInput(3).SetValue(kDriveEnable);
        EXPECT_EQ(on.Sent(), c.sent);
        const bool moved = page.GetAllocation(0).GetValue() == "0883";
        EXPECT_EQ(moved, c.sent.size() == 4u && c.sent.front() == "CHP0050883");
        EXPECT_EQ(page.GetInput(1).GetValue(), moved ? 0 : kDriveEnable);
        EXPECT_EQ(page.GetInput(3).GetValue(), moved ? kDriveEnable : 0);
    }
}

TEST_F(SoltPins, AnOutputChoiceOnAPageNeverReadWritesNothing)
{
    out.GetOutput(2).SetAsString("Brake");
    EXPECT_TRUE(on.Sent().empty());
    EXPECT_EQ(out.GetOutput(2).GetValue(), 0);
}

// The drive refuses "Pr-0.05": it keeps Drive Enable on input 1, and so do the inputs.
TEST_F(SoltPins, ARefusedWriteShowsTheDrivesStrings)
{
    ReadInputs({"0881", "0000", "0000", "0000", "0000"});
    on.link.drive.Refuse({tzcomm::RS});
    in.GetInput(3).SetValue(kDriveEnable);
    const Commands sent = on.Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "CHP0050883");
    EXPECT_EQ(in.GetAllocation(0).GetValue(), "0881");
    EXPECT_EQ(in.GetInput(1).GetValue(), kDriveEnable);
    EXPECT_EQ(in.GetInput(3).GetValue(), 0);
}

}  // namespace
}  // namespace serial_io_on_line_test
