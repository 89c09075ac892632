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
    tztest::SoltOnLine on;
    SoltDigIn& in = *on.drive.GetDigIn();
    SoltDigOut& out = *on.drive.GetDigOut();
};

TEST_F(SoltPins, ACheckListChangeWritesEveryInputString)
{
    EXPECT_EQ(in.GetInput(1).GetValue(), kDriveEnable);
    in.GetInput(3).SetValue(kDriveEnable);
    EXPECT_EQ(on.Sent(), (Commands{"CHP0050883", "CHP0060000", "CHP0070000", "CHP0080000", "CHP0090000"}));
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
    out.GetOutput(2).SetAsString("Brake");
    EXPECT_EQ(on.Sent(), (Commands{"CHP00A0200", "CHP00B0000", "CHP00C0000"}));
}

// The drive refuses "Pr-0.05": it keeps Drive Enable on input 1, and so do the inputs.
TEST_F(SoltPins, ARefusedWriteShowsTheDrivesStrings)
{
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
