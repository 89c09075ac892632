// The motor database recordsets and the motor option list, on keyed fixture databases
// made from the project's schema script.

#include "framework/model/TzCommutationRS.h"
#include "framework/model/TzEncoderRS.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFluxRS.h"
#include "framework/model/TzLinearMotorRS.h"
#include "framework/model/TzMotorDatabase.h"
#include "framework/model/TzMotorOptions.h"
#include "framework/model/TzMotorRS.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzRotaryMotorRS.h"
#include "framework/model/TzStartupRS.h"
#include "platform/MotorDatabaseSettings.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/MotorDatabaseFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace motor_recordset_test {
namespace {

using tztest::MemoryStorage;

// Fills a new database file with four motors and reads it back through recordsets, which put the
// current row into public m_ fields, and through TzMotorOptions, which turns a recordset and a
// filter into texts paired with motor ids. TzMotorRS does not relate Motor to FluxSaturation by
// itself, so a filter such as the one below has to; the fixed index then leaves one row for a
// motor, and none for a motor without that flux point. Expected values follow from the fixture's
// rows and from those the schema script brings along.
const char* const kOneFluxRow = "[Motor].[MotorID] = [FluxSaturation].[MotorID] AND [Index] = 8";

class MotorDatabase : public ::testing::Test {
protected:
    MotorDatabase() : path(dir.File("motors.mdb")), db(tztest::CreateMotorDatabase(path))
    {
        // Rotary M3, M1 and M2 with their eight flux points; linear L1 with only seven.
        AddMotor(3, "M3", 0, 12.25, 8);
        // Ids go in as 3, 1, 2, 4, so a list left in insertion order would start with M3 and fail
        // the sorting check.
        AddMotor(1, "M1", 0, 0, 8);
        AddMotor(2, "M2", 0, 0, 8);
        AddMotor(4, "L1", 1, 0, 7);
    }

    // The type picks both TypeID and the side table: 0 gives a RotaryMotor row, another value a
    // LinearMotor row. Id 1 alone is marked as a standard motor.
    void AddMotor(int id, const std::string& model, int type, double hallOffset, int fluxRows)
    {
        auto motor = db.Prepare("INSERT INTO Motor (MotorID, Model, TypeID, StandardMotor, EncoderID, "
                                "HallInputOffset, Resistance) VALUES (?, ?, ?, ?, 3, ?, 1.5)");
        // EncoderID is a literal in the SQL and takes no placeholder, so the hall offset is
        // parameter 5 although its column is the sixth.
        motor.Bind(1, id).Bind(2, model).Bind(3, type).Bind(4, id == 1 ? 1 : 0).Bind(5, hallOffset);
        motor.Execute();
        auto protection = db.Prepare("INSERT INTO Protection (MotorID, RthWE, CthWA) VALUES (?, 0.5, 120)");
        protection.Bind(1, id);
        protection.Execute();
        auto typed = db.Prepare(type == 0 ? "INSERT INTO RotaryMotor (MotorID, \"Torque Constant\", "
                                            "PolesPerRevolution, GearBox, GearRatioNumerator, GearRatioDenominator) "
                                            "VALUES (?, 0.75, 8, 1, 3, NULL)"
                                          : "INSERT INTO LinearMotor (MotorID, Mass, LinesPerMeter) VALUES (?, 2.5, 1000)");
        typed.Bind(1, id);
        typed.Execute();
        for (int index = 1; index <= fluxRows; ++index) {
            auto flux = db.Prepare("INSERT INTO FluxSaturation (MotorID, `Index`, `Current`, Saturation) VALUES (?, ?, ?, ?)");
            // Dividing by 8.0 keeps the fraction: point 7 gets current 7 / 8.0 = 0.875 and
            // saturation 1.0 - 0.07 = 0.93, which the flux check reads back.
            flux.Bind(1, id).Bind(2, index).Bind(3, index / 8.0).Bind(4, 1.0 - index / 100.0);
            flux.Execute();
        }
    }

    // Members are built in this order: path needs dir, db needs path, and device takes the address
    // of storage. Destruction runs backwards, so db goes before the directory holding its file.
    tztest::ScopedConfigHome config;
    tztest::TempDir dir;
    std::string path;
    platform::Database db;
    MemoryStorage storage;
    tztest::TestDevice device{&storage, false};
    TzObject owner;
};

std::vector<std::string> Models(TzMotorOptions& list)
{
    std::vector<std::string> models;
    for (int i = 0; i < list.GetCount(); ++i)
        models.push_back(list.GetAsString(i));
    return models;
}

TEST_F(MotorDatabase, MotorListHoldsEachMotorWithAFluxRowOfIndexEightSortedByModel)
{
    owner.SetDevice(&device);
    TzMotorRS motors(&db);
    TzMotorOptions list(&owner, &motors, kOneFluxRow);
    // The list already has its entries while the recordset is closed, so one recordset can serve
    // several lists in turn.
    EXPECT_FALSE(motors.IsOpen());
    EXPECT_EQ(Models(list), (std::vector<std::string>{"M1", "M2", "M3"}));
    EXPECT_EQ(list.GetData(0), 1);
    EXPECT_EQ(list.GetData(2), 3);
    int index = -1;
    // GetIndex goes from motor id to list position, the reverse of GetData: id 2 is M2, at
    // position 1.
    EXPECT_TRUE(list.GetIndex(2, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.GetIndex(4, index)); // L1 has no eighth flux point
    EXPECT_EQ(list.GetStrings().size(), 3u);

    list.AddInvalid();
    EXPECT_EQ(list.GetAsString(3), "Unexpected Value");
    EXPECT_EQ(list.GetData(3), 99999);
    int kept = 1;
    EXPECT_FALSE(list.UseBackup(kept));
    EXPECT_EQ(kept, 1);

    // Motor ids go through the storage as 4-byte longs.
    int object = 0;
    storage.Create(-181, object);
    EXPECT_TRUE(list.WriteValue(&storage, -181, object, 50, 2));
    // Position 2 is M3, so the stored value is its id 3, not the position. std::get also throws if
    // the value was stored as another type.
    EXPECT_EQ(std::get<std::int32_t>(storage.objects[{-181, object}][50]), 3);
    index = -1;
    ASSERT_TRUE(list.ReadValue(&storage, -181, object, 50, index));
    EXPECT_EQ(index, 2);
    // Id 4 belongs to L1, which the list leaves out; a failed read must not touch the caller's
    // index, still 2 from the read before.
    storage.objects[{-181, object}][50] = std::int32_t{4};
    EXPECT_FALSE(list.ReadValue(&storage, -181, object, 50, index));
    EXPECT_EQ(index, 2);
}

TEST_F(MotorDatabase, FiltersTakeValuesOnlyAsBoundParameters)
{
    TzMotorRS motors(&db);
    // Without a filter: the product of the two tables, four motors by 31 flux rows.
    motors.Open();
    // The flux rows number 8 + 8 + 8 + 7 = 31. The count covers the whole result although the
    // cursor stands on the first row.
    EXPECT_EQ(motors.GetRecordCount(), 4 * 31);
    motors.Close();

    // M1 drops out as the standard motor and L1 by its TypeID of 1. The single value fills the
    // single question mark.
    TzMotorOptions ownMotors(&owner, &motors, std::string(kOneFluxRow) + " AND [StandardMotor] = 0 AND [TypeID] = ?",
                             {std::int64_t{0}});
    EXPECT_EQ(Models(ownMotors), (std::vector<std::string>{"M2", "M3"}));

    // A value that looks like SQL is only ever a value.
    TzMotorOptions byName(&owner, &motors, std::string(kOneFluxRow) + " AND [Model] = ?",
                          {std::string("M1' OR '1'='1")});
    // Spliced into the SQL text, the quote would end the literal and the OR would match every row;
    // bound, it is compared whole with the model names.
    EXPECT_EQ(byName.GetCount(), 0);

    TzFluxRS flux(&db);
    flux.SetFilter("[FluxSaturation].[MotorID] = ? AND [Index] = ?", {std::int64_t{4}, std::int64_t{7}});
    flux.Open();
    ASSERT_EQ(flux.GetRecordCount(), 1);
    EXPECT_EQ(flux.m_MotorID, 4);
    EXPECT_EQ(flux.m_Index, 7);
    EXPECT_FLOAT_EQ(flux.m_Current, 0.875f);
    EXPECT_FLOAT_EQ(flux.m_Saturation, 0.93f);
}

TEST_F(MotorDatabase, EachRecordsetBindsItsColumns)
{
    TzRotaryMotorRS rotary(&db);
    EXPECT_EQ(rotary.m_MotorID, 0);
    EXPECT_TRUE(rotary.m_Model.empty());
    rotary.SetFilter("[Motor].[MotorID] = ?", {std::int64_t{3}});
    rotary.Open();
    // The filter names just the Motor id, yet one row comes back: this recordset joins its side
    // tables itself, unlike TzMotorRS.
    ASSERT_EQ(rotary.GetRecordCount(), 1);
    EXPECT_EQ(rotary.m_Model, "M3");
    EXPECT_EQ(rotary.m_RotaryMotorID, 3);
    EXPECT_EQ(rotary.m_ProtectionMotorID, 3);
    EXPECT_FLOAT_EQ(rotary.m_HallInputOffset, 12.25f); // a single here
    EXPECT_FLOAT_EQ(rotary.m_TorqueConstant, 0.75f);
    EXPECT_EQ(rotary.m_PolesPerRevolution, 8);
    EXPECT_TRUE(rotary.m_GearBox);
    EXPECT_EQ(rotary.m_GearRatioNumerator, 3);
    EXPECT_EQ(rotary.m_GearRatioDenominator, 0); // NULL reads as zero
    EXPECT_DOUBLE_EQ(rotary.m_RthWE, 0.5);
    EXPECT_DOUBLE_EQ(rotary.m_CthWA, 120.0);
    EXPECT_EQ(rotary.m_EncoderID, 3);

    TzMotorRS motors(&db);
    motors.SetFilter(std::string(kOneFluxRow) + " AND [Motor].[MotorID] = 3");
    motors.Open();
    ASSERT_EQ(motors.GetRecordCount(), 1);
    EXPECT_EQ(motors.m_HallInputOffset, 12); // a 16-bit value here
    EXPECT_FALSE(motors.m_StandardMotor);
    EXPECT_FLOAT_EQ(motors.m_Resistance, 1.5f);
    EXPECT_EQ(motors.m_FluxMotorID, 3);
    EXPECT_EQ(motors.m_Index, 8);

    TzLinearMotorRS linear(&db);
    linear.Open();
    // No filter is set, and L1 is the one motor with a LinearMotor row.
    ASSERT_EQ(linear.GetRecordCount(), 1);
    EXPECT_EQ(linear.m_Model, "L1");
    EXPECT_EQ(linear.m_LinearMotorID, 4);
    EXPECT_DOUBLE_EQ(linear.m_Mass, 2.5);
    EXPECT_EQ(linear.m_LinesPerMeter, 1000);
    EXPECT_EQ(linear.m_TypeID, 1);

    TzEncoderRS encoders(&db);
    TzCommutationRS commutations(&db);
    TzStartupRS startups(&db);
    encoders.Open();
    commutations.Open();
    startups.Open();
    EXPECT_EQ(encoders.GetRecordCount(), 9);
    EXPECT_EQ(encoders.m_EncoderName, "Incremental");
    EXPECT_EQ(commutations.m_CommutationName, "Hall Based");
    EXPECT_EQ(startups.m_StartupID, 1);
    EXPECT_EQ(startups.m_StartupName, "Hall Inputs");
}

TEST_F(MotorDatabase, CursorMovesBothWaysOverTheWholeResult)
{
    TzStartupRS startups(&db);
    EXPECT_TRUE(startups.IsEOF());
    // Descending order gives ids 3, 2, 1, so "first" and "last" below refer to that order, not to
    // the table's.
    startups.SetSort("[StartupID] DESC");
    startups.Open();
    EXPECT_FALSE(startups.IsBOF());
    EXPECT_EQ(startups.m_StartupID, 3);
    startups.MoveLast();
    EXPECT_EQ(startups.m_StartupID, 1);
    startups.MoveNext();
    EXPECT_TRUE(startups.IsEOF());
    // Stepping back from the end lands on the last row, not on the one before it.
    startups.MovePrev();
    EXPECT_EQ(startups.m_StartupID, 1);
    startups.MoveFirst();
    startups.MovePrev();
    EXPECT_TRUE(startups.IsBOF());
    // Before the first row the fields still hold the row read last.
    EXPECT_EQ(startups.m_StartupID, 3);

    startups.MoveFirst();
    // The predicate takes no row argument: it looks at the recordset's own fields, so a search has
    // to load a row before testing it.
    EXPECT_TRUE(startups.FindFirst([&] { return startups.m_StartupName == "Hall Inputs"; }));
    EXPECT_EQ(startups.m_StartupID, 1);
    EXPECT_TRUE(startups.FindPrev([&] { return startups.m_StartupID > 1; }));
    EXPECT_EQ(startups.m_StartupID, 2);
    // From id 2 the search forward meets just id 1; id 3 lies behind the cursor.
    EXPECT_FALSE(startups.FindNext([&] { return startups.m_StartupID > 2; }));
    EXPECT_EQ(startups.m_StartupID, 2); // stays where the search began
    EXPECT_TRUE(startups.FindLast([&] { return startups.m_StartupID >= 2; }));
    EXPECT_EQ(startups.m_StartupID, 2);

    startups.SetFilter("[StartupID] > ?", {std::int64_t{5}});
    // The new filter takes effect with the requery. An empty result is at its beginning and its
    // end at once.
    startups.Requery();
    EXPECT_TRUE(startups.IsBOF());
    EXPECT_TRUE(startups.IsEOF());
    EXPECT_EQ(startups.GetRecordCount(), 0);
}

TEST_F(MotorDatabase, OpeningFailuresAreErrorsNotCrashes)
{
    db.Close();
    // Opening with the default password works, so the failure that follows comes from the password
    // and not from the file.
    EXPECT_NO_THROW(TzMotorDatabase::Open(path));
    try {
        TzMotorDatabase::Open(path, "not the password");
        FAIL() << "a wrong password opened the motor database";
    } catch (const TzError& error) {
        EXPECT_FALSE(error.GetMessage().empty());
        EXPECT_EQ(error.GetMessage().find("not the password"), std::string::npos);
        EXPECT_EQ(error.GetMessage().find(platform::MotorDatabaseSettings::Password()), std::string::npos);
    }
    EXPECT_THROW(TzMotorDatabase::Open(dir.File("none.mdb")), TzError);

    TzMotorRS motors(nullptr);
    // A recordset accepts a null database when it is made; the error appears once the list tries
    // to read from it.
    EXPECT_THROW(TzMotorOptions(&owner, &motors, kOneFluxRow), platform::DatabaseError);
    platform::Database other = tztest::OpenMotorDatabase(path);
    TzMotorRS bad(&other);
    bad.SetFilter("[NoSuchColumn] = 1");
    // SetFilter does not check column names, so a bad one shows up in Open, which must leave the
    // recordset closed.
    EXPECT_THROW(bad.Open(), platform::DatabaseError);
    EXPECT_FALSE(bad.IsOpen());
}

}  // namespace
}  // namespace motor_recordset_test
