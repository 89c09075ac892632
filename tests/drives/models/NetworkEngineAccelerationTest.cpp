// The rates of every drive of the network engine, the network line (VexaN, VexaNB, VexaNV,
// VexaND) and the linear line (Ostrel, Quen, Travex) alike: "Acceleration" and "Deceleration"
// are the drive's own, shown through the drive's acceleration scale and units with the
// analog line's default, and stand for the rate parameters behind them, which the
// "Acceleration Limits" switch follows.

#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/units/UnitObjectSet.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"

#include <gtest/gtest.h>

#include <memory>

namespace network_engine_acceleration_test {
namespace {

using namespace tztest;

TEST(NetworkEngineAcceleration, EveryFamilyShowsItsRatesInItsAccelerationUnitsAndKeepsThemWithTheirParameters)
{
    VexaAFactoryScope factory;
    for (int classId : {VexaNDrive::kClassId, VexaNBDrive::kClassId, VexaNVDrive::kClassId, VexaNDDrive::kClassId,
                        OstrelDrive::kClassId, QuenDrive::kClassId, TravexDrive::kClassId}) {
        SCOPED_TRACE(classId);
        std::unique_ptr<TzObject> made(factory.factory.CreateObject(classId));
        auto* drive = dynamic_cast<VexaNetworkDrive*>(made.get());
        ASSERT_NE(drive, nullptr);
        drive->Init();
        for (const char* rate : {"Acceleration", "Deceleration"}) {
            TzAttribute& attribute = drive->Attr(rate);
            EXPECT_EQ(attribute.GetUnitsObject(), drive->GetUnitObjects().UnitsOf("AccelUnits")) << rate;
            EXPECT_EQ(attribute.GetAsString(), "416.67") << rate;
            EXPECT_EQ(attribute.GetUnits(), "Revs/s^2") << rate;
            EXPECT_EQ(attribute.GetDefaultValue(), "416.67") << rate;
        }
        EXPECT_EQ(drive->Attr("Acceleration Limits").GetAsString(), "Active");

        // A rate entered is its parameter's value in drive units.
        ASSERT_TRUE(drive->Attr("Acceleration").SetAsString("500", TzValueOrigin::Given));
        EXPECT_EQ(drive->Attr("Acceleration Time").GetInternalAsString(), "50000");
        // Switched off: both parameters at the no-limit value, the rates hidden; on again:
        // the rates are their parameters once more.
        ASSERT_TRUE(drive->Attr("Acceleration Limits").SetAsString("Inactive", TzValueOrigin::Given));
        EXPECT_EQ(drive->Attr("Acceleration Time").GetInternalAsString(), "2147483647");
        EXPECT_EQ(drive->Attr("Deceleration Time").GetInternalAsString(), "2147483647");
        EXPECT_TRUE(drive->Attr("Acceleration").IsHidden());
        EXPECT_TRUE(drive->Attr("Deceleration").IsHidden());
        ASSERT_TRUE(drive->Attr("Acceleration Limits").SetAsString("Active", TzValueOrigin::Given));
        EXPECT_FALSE(drive->Attr("Acceleration").IsHidden());
        EXPECT_EQ(drive->Attr("Acceleration Time").GetInternalAsString(), "50000");
        EXPECT_EQ(drive->Attr("Deceleration Time").GetInternalAsString(), "41667");

        // The parameters as a drive reports them: both at the no-limit value switch the
        // limits off; one limited switches them on with the rates from the parameters.
        ASSERT_TRUE(drive->Attr("Acceleration Time").SetInternalAsString("2147483647"));
        ASSERT_TRUE(drive->Attr("Deceleration Time").SetInternalAsString("2147483647"));
        EXPECT_EQ(drive->Attr("Acceleration Limits").GetAsString(), "Inactive");
        ASSERT_TRUE(drive->Attr("Deceleration Time").SetInternalAsString("500"));
        EXPECT_EQ(drive->Attr("Acceleration Limits").GetAsString(), "Active");
        EXPECT_EQ(drive->Attr("Deceleration").GetAsString(), "5.00");
        EXPECT_FALSE(drive->Attr("Deceleration").IsHidden());
    }
}

} // namespace
} // namespace network_engine_acceleration_test
