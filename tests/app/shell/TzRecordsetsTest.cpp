/*
 * Writes rows through the protection and rotary recordsets and reads them back with plain SQL, so
 * a member bound to the wrong column cannot hide behind the same binding on the way back. Each
 * test starts from a newly created motor database in a temporary directory.
 */
#include "app/shell/TzProtectionRS.h"
#include "app/shell/TzRotaryRS.h"
#include "platform/Database.h"
#include "tests/support/MotorDatabaseFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace tz_recordsets_test {
namespace {

class Recordsets : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = tztest::CreateMotorDatabase(dir.File("motors.mdb"));
        // Motor 0 matches the MotorID that an untouched new row gets, and motor 7 the one the
        // tests set.
        db.ExecScript("INSERT INTO Motor (MotorID, Model) VALUES (0, 'M0'), (7, 'M7')");
    }
    // Joins the columns of the first row with "|" and gives an empty string if there is no row.
    // Nulls are spelled out so that they cannot pass for zero or empty text.
    std::string Row(const char* sql)
    {
        auto query = db.Prepare(sql);
        std::string text;
        if (query.Step())
            for (int i = 0; i < query.ColumnCount(); ++i)
                text += (i ? "|" : "") + (query.IsNull(i) ? std::string("NULL") : query.Text(i));
        return text;
    }
    tztest::ScopedConfigHome home;
    tztest::TempDir dir;
    // Declared last so that it is destroyed first, before the directory holding its file.
    platform::Database db;
};

TEST_F(Recordsets, AFreshRowWritesZerosAndFalse)
{
    TzRotaryRS rotary(&db);
    EXPECT_EQ(rotary.GetFieldCount(), 11);
    EXPECT_EQ(rotary.GetDefaultSQL(), "SELECT * FROM RotaryMotor ORDER BY MotorID");
    EXPECT_EQ(rotary.GetDefaultDBName(), "");
    rotary.Open();
    rotary.AddNew();
    // No member was set since AddNew, so this shows that the defaults are written as zeros and not
    // as nulls.
    rotary.Update();
    rotary.Close();
    EXPECT_EQ(Row("SELECT MotorID, \"Torque Constant\", Inertia, PolesPerRevolution, MaximumSpeed, LinesPerRevolution, "
                  "StallTorque, ResolverPoles, GearBox, GearRatioDenominator, GearRatioNumerator FROM RotaryMotor"),
              "0|0.0|0.0|0|0.0|0|0.0|0|0|0|0");
}

TEST_F(Recordsets, SetMembersReachTheirColumns)
{
    TzProtectionRS protection(&db);
    EXPECT_EQ(protection.GetFieldCount(), 5);
    EXPECT_EQ(protection.GetDefaultSQL(), "SELECT * FROM Protection ORDER BY MotorID");
    protection.Open();
    protection.AddNew();
    // The values all differ, so two swapped columns would change the result.
    protection.m_MotorID = 7;
    protection.m_CthWA = 1.5;
    protection.m_CthWE = 2.5;
    protection.m_RthWA = 3.5;
    protection.m_RthWE = 4.5;
    protection.Update();
    EXPECT_EQ(Row("SELECT MotorID, CthWA, CthWE, RthWA, RthWE FROM Protection"), "7|1.5|2.5|3.5|4.5");

    TzRotaryRS rotary(&db);
    rotary.Open();
    rotary.AddNew();
    rotary.m_MotorID = 7;
    rotary.m_PolesPerRevolution = 8;
    rotary.m_GearBox = true;
    rotary.m_GearRatioNumerator = 3;
    rotary.m_GearRatioDenominator = 2;
    // A quarter is exact in binary, so widening the float adds no stray digits to the text
    // compared below.
    rotary.m_TorqueConstant = 0.25f;
    rotary.Update();
    EXPECT_EQ(Row("SELECT PolesPerRevolution, GearBox, GearRatioNumerator, GearRatioDenominator, \"Torque Constant\" "
                  "FROM RotaryMotor"),
              "8|1|3|2|0.25");
}

TEST_F(Recordsets, AMissingTableFailsToOpen)
{
    db.ExecScript("DROP TABLE Protection");
    TzProtectionRS protection(&db);
    // The constructor does not touch the table; the error comes from Open, which must leave the
    // recordset closed.
    EXPECT_THROW(protection.Open(), platform::DatabaseError);
    EXPECT_FALSE(protection.IsOpen());
}

}  // namespace
}  // namespace tz_recordsets_test
