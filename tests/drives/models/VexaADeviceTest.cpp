// The VexaA device without a drive, and the motor-type defaults.

#include "drives/models/VexaADefault.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/motor/TzMotorValues.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace vexa_a_device_test {
namespace {

using namespace tztest;

// Calls the operations of a VexaA device that has no drive and listens for message boxes, then
// follows a velocity limit's default through a change of motor type.
TEST(VexaADevice, WithoutADriveOnlyTheOffLineToggleSpeaks)
{
    MessageRecorder boxes;
    VexaADevice device;
    device.Disable();
    device.Reset(true);
    device.Save(true);
    device.SaveParameters();
    device.ClearFaults();
    EXPECT_FALSE(device.IsEnabled());
    EXPECT_TRUE(boxes.Texts().empty());
    device.ToggleEnable();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The Drive is Offline."});
}

TEST(VexaADefault, TheDefaultFollowsTheMotorType)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    TzAttribute& limit = drive->Attr("Manual Velocity Limit");
    EXPECT_EQ(limit.GetDefaultValue(), "5000");
    // The same attribute answers differently as soon as the type changes, "5000" before and
    // "5.000" after, without being set itself.
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    EXPECT_EQ(limit.GetDefaultValue(), "5.000");

    // The base default is set but never answered, because AttachToMotorType was not called.
    VexaADefault lonely(drive.get());
    lonely.SetBaseDefault("1");
    EXPECT_EQ(lonely.GetDefault(), "") << "not attached to a motor type";
    {
        auto* motorless = new VexaADefault(drive.get());
        motorless->AttachToMotorType();
        // The motor is already linear from the step above, so the linear default is the one
        // answered.
        motorless->SetLinearDefault("2");
        EXPECT_EQ(motorless->GetDefault(), "2");
        // Deleted while the drive it was attached to still exists.
        delete motorless;
    }
}

}  // namespace
}  // namespace vexa_a_device_test
