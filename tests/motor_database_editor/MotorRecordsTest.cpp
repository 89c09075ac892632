// Creating, duplicating and deleting motor records, each command in one transaction.

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/records/MotorRecords.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

using kandor::MotorDbError;
using kandor::MotorRecords;

namespace kandortest::motor_records_test {
namespace {

class MotorRecordsTest : public KandorTest {
protected:
    // Sums the motor's rows over the six tables; ?1 stands in each part, so one bound ID serves
    // them all. A rotary or linear motor has 1 + 1 + 1 + 8 = 11 rows, with one Protection and
    // eight FluxSaturation rows.
    int Rows(int id)
    {
        return Count("SELECT (SELECT count(*) FROM Motor WHERE MotorID = ?1) + (SELECT count(*) FROM RotaryMotor "
                     "WHERE MotorID = ?1) + (SELECT count(*) FROM LinearMotor WHERE MotorID = ?1) + (SELECT count(*) "
                     "FROM InductionMotor WHERE MotorID = ?1) + (SELECT count(*) FROM Protection WHERE MotorID = ?1) "
                     "+ (SELECT count(*) FROM FluxSaturation WHERE MotorID = ?1)",
                     id);
    }
};

TEST_F(MotorRecordsTest, NextMotorIdIsOneMoreThanTheLargest)
{
    EXPECT_EQ(MotorRecords::NextMotorID(m_db), 0) << "empty table";
    AddMotor(-4, "Negative", 0);
    // One more than -4 would be -3, but new IDs do not start below 0.
    EXPECT_EQ(MotorRecords::NextMotorID(m_db), 0) << "only negative IDs";
    // The largest is in the middle, so neither the first nor the last row added gives the answer.
    // The gaps at 0, 1, 2, 4 and 6 are not filled.
    for (int id : {3, 7, 5})
        AddMotor(id, "M" + std::to_string(id), 0);
    EXPECT_EQ(MotorRecords::NextMotorID(m_db), 8);
}

TEST_F(MotorRecordsTest, NewRotaryOnAnEmptyTableIsMotorZeroWithItsPlaceholderRows)
{
    EXPECT_EQ(MotorRecords::AddRotaryMotor(m_db), 0);
    EXPECT_EQ(Query("SELECT Model FROM Motor WHERE MotorID = ?", 0), "0");
    EXPECT_EQ(Query("SELECT TypeID FROM Motor WHERE MotorID = ?", 0), "0") << "the column default";
    EXPECT_EQ(Query("SELECT StandardMotor FROM Motor WHERE MotorID = ?", 0), "0");
    // The inner query sorts the rows before they are joined. Each current is the index times
    // 0.125, so index 3 gives 0.375.
    EXPECT_EQ(Query("SELECT group_concat(`Index` || ':' || `Current`, ' ') FROM (SELECT * FROM FluxSaturation "
                    "WHERE MotorID = ? ORDER BY `Index`)",
                    0),
              "1:0.125 2:0.25 3:0.375 4:0.5 5:0.625 6:0.75 7:0.875 8:1.0");
    EXPECT_EQ(Count("SELECT count(*) FROM FluxSaturation WHERE MotorID = ? AND Saturation = 1.0", 0), 8)
        << "Saturation is not written and takes the column's default";
    EXPECT_EQ(Count("SELECT count(*) FROM Protection WHERE MotorID = ?", 0), 1);

    // The same database is used on, so the ID also shows that the kinds of motor share one
    // sequence.
    EXPECT_EQ(MotorRecords::AddLinearMotor(m_db), 1);
    EXPECT_EQ(Query("SELECT TypeID FROM Motor WHERE MotorID = ?", 1), "1");
    EXPECT_EQ(MotorRecords::AddInductionMotor(m_db), 2);
    EXPECT_EQ(Query("SELECT TypeID FROM Motor WHERE MotorID = ?", 2), "2");
    // The two are the row in Motor and the one in InductionMotor.
    EXPECT_EQ(Rows(2), 2) << "an induction motor has no flux or protection rows";
}

// 32767 is the largest value of a short, the type of a motor ID. The next would be 32768, so the
// command must fail before it inserts a row.
TEST_F(MotorRecordsTest, NoIdLeftAddsNothing)
{
    AddMotor(32767, "Last", 0);
    EXPECT_THROW(MotorRecords::AddRotaryMotor(m_db), MotorDbError);
    EXPECT_EQ(Count("SELECT count(*) FROM Motor WHERE MotorID <> ?", 32767), 0);
}

TEST_F(MotorRecordsTest, CopyNamesCountUpWhileLinearCopiesKeepOneName)
{
    AddMotor(1, "M1", 0);
    // The first copy has no number and the next ones count from 1. They get the IDs 2, 3 and 4.
    for (const char* expected : {"M1_Copy", "M1_Copy_1", "M1_Copy_2"}) {
        const short id = MotorRecords::DuplicateMotor(m_db, 1, "Rotary");
        EXPECT_EQ(Query("SELECT Model FROM Motor WHERE MotorID = ?", id), expected);
    }
    // Motor 2 is "M1_Copy". The suffix is added to the source's full name, so its copy starts a
    // series of its own.
    const short copyOfCopy = MotorRecords::DuplicateMotor(m_db, 2, "Rotary");
    EXPECT_EQ(Query("SELECT Model FROM Motor WHERE MotorID = ?", copyOfCopy), "M1_Copy_Copy");

    AddMotor(20, "L1", 1);
    for (int i = 0; i < 2; ++i) {
        const short id = MotorRecords::DuplicateMotor(m_db, 20, "Linear");
        EXPECT_EQ(Query("SELECT Model FROM Motor WHERE MotorID = ?", id), "L1_Copy");
    }
}

TEST_F(MotorRecordsTest, DuplicateIsACustomCopyOfEveryRow)
{
    AddMotor(1, "Std", 0, true);
    m_db.Prepare("UPDATE FluxSaturation SET Saturation = 0.5 WHERE MotorID = 1 AND `Index` = 6").Execute();
    m_db.Prepare("UPDATE Motor SET Resistance = 3.5, HallInputOffset = 30 WHERE MotorID = 1").Execute();
    const short id = MotorRecords::DuplicateMotor(m_db, 1, "Rotary");
    EXPECT_EQ(id, 2);
    // The joined text reads StandardMotor 0, Model Std_Copy, Resistance 3.5, HallInputOffset 30
    // and EncoderID 2. A copy of a standard motor is therefore no standard motor.
    EXPECT_EQ(Query("SELECT StandardMotor || Model || Resistance || HallInputOffset || EncoderID FROM Motor "
                    "WHERE MotorID = ?",
                    id),
              "0Std_Copy3.5302");
    EXPECT_EQ(Query("SELECT MaximumSpeed FROM RotaryMotor WHERE MotorID = ?", id), "3000.0");
    EXPECT_EQ(Query("SELECT RthWE FROM Protection WHERE MotorID = ?", id), "0.5");
    EXPECT_EQ(Query("SELECT Saturation FROM FluxSaturation WHERE MotorID = ? AND `Index` = 6", id), "0.5");
    EXPECT_EQ(Query("SELECT StandardMotor FROM Motor WHERE MotorID = ?", 1), "1") << "the source is unchanged";
}

TEST_F(MotorRecordsTest, AFailedDuplicateLeavesNoRows)
{
    // The copy name would be longer than a Model may be: the copy's update is refused.
    AddMotor(1, std::string(252, 'x'), 0);
    // 252 characters and the five of "_Copy" make 257. The refusal comes after rows of the copy
    // were inserted, so they have to be rolled back.
    EXPECT_THROW(MotorRecords::DuplicateMotor(m_db, 1, "Rotary"), MotorDbError);
    // 2 is the ID the copy would have had. That it is still the next one shows that no Motor row
    // stayed behind.
    EXPECT_EQ(Rows(2), 0);
    EXPECT_EQ(MotorRecords::NextMotorID(m_db), 2);
}

TEST_F(MotorRecordsTest, DeleteRemovesEveryRowOfTheMotor)
{
    AddMotor(1, "R", 0);
    AddMotor(2, "L", 1);
    AddMotor(3, "I", 2);
    MotorRecords::DeleteMotor(m_db, 1, "Rotary");
    MotorRecords::DeleteMotor(m_db, 3, "Induction");
    EXPECT_EQ(Rows(1), 0);
    EXPECT_EQ(Rows(3), 0);
    // The linear motor lies between the two deleted ones and keeps its 11 rows.
    EXPECT_EQ(Rows(2), 11) << "other motors keep theirs";
    // With motor 3 gone the largest ID is 2, so 3 is free for the next motor.
    EXPECT_EQ(MotorRecords::NextMotorID(m_db), 3) << "the largest ID is handed out again";
}

} // namespace
} // namespace kandortest::motor_records_test
