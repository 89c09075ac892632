// The Kest device of a Fenn drive (as the boot-mode drive gets it, without a drive object)
// on a simulated Kest line: the enable request's bytes, the enable state's read, and what
// it does off line.

#include "drives/models/FennStorage.h"
#include "drives/models/TzKestDevice.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimLegacyLink.h"

#include <gtest/gtest.h>

namespace tz_kest_device_test {
namespace {

using namespace tztest;

TEST(KestDevice, DisableAndTheEnableStateAreRequestsOfTheEnableParameter)
{
    MessageRecorder boxes;
    SimKestLink link;
    FennStorage storage{link.kest, 1};
    TzKestDevice device{&storage, false};

    device.Disable();
    EXPECT_EQ(link.Sent(), std::vector<std::string>{"06B100"});

    link.drive.SetValue("06B0", "01");
    EXPECT_TRUE(device.IsEnabled());
    EXPECT_EQ(link.Sent(), std::vector<std::string>{"06B0"});
    link.drive.SetValue("06B0", "00");
    EXPECT_FALSE(device.IsEnabled());
    // A refused read is no enabled drive, and says nothing.
    link.Sent();
    link.drive.Refuse({9});
    EXPECT_FALSE(device.IsEnabled());
    EXPECT_TRUE(boxes.Texts().empty());

    // Off line nothing is sent: disable does nothing, the state is "disabled", so the
    // toggle tries to enable and refuses.
    link.Sent();
    TzKestDevice offLine{&storage, true};
    offLine.Disable();
    EXPECT_FALSE(offLine.IsEnabled());
    offLine.ToggleEnable();
    EXPECT_TRUE(link.Sent().empty());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The Drive is Offline."});
}

}  // namespace
}  // namespace tz_kest_device_test
