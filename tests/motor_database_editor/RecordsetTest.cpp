// The record layer over the motor database: joined rows written table by table, values
// bound literally, the database's refusals sorted into their classes.

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/records/MotorRecords.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

using kandor::MotorDbError;
using kandor::MotorRecords;
using kandor::Recordset;

namespace kandortest::recordset_test {
namespace {

// Opens a Recordset on SQL with bound parameters, changes, searches or deletes through it, and
// then reads the tables back with separate queries, so what counts is the stored state and not
// what the recordset reports. An edit takes two steps: SetValue holds the new text as pending and
// Update writes it. Failures surface as MotorDbError, whose kind tells a badly typed value from a
// refused one or a missing table. The tests add their own motors first, since each query picks its
// row by an ID or model given here.
class RecordsetTest : public KandorTest {};

TEST_F(RecordsetTest, UpdateOnAJoinWritesEachTableWhoseColumnsWereSet)
{
    // The last argument has to suit the query opened on the motor: 0 goes with Rotary here, 1 with
    // Linear and 2 with Induction further down.
    AddMotor(4, "M4", 0);
    Recordset record = Recordset::Open(m_db, MotorRecords::RecordQuery("Rotary"), {4});
    ASSERT_EQ(record.RecordCount(), 1);
    EXPECT_EQ(record.ColumnAt(record.IndexOf("Model")).table, "Motor");
    EXPECT_EQ(record.Text("Inertia"), "1.5");
    record.SetValue("Resistance", "2.25");
    record.SetValue("Torque Constant", "0.5");
    record.Update();
    EXPECT_EQ(Query("SELECT Resistance FROM Motor WHERE MotorID = ?", 4), "2.25");
    EXPECT_EQ(Query("SELECT \"Torque Constant\" FROM RotaryMotor WHERE MotorID = ?", 4), "0.5");
    EXPECT_FALSE(record.HasPendingChanges());

    // Resistance already holds 2.25 from the update above, so setting the same text again must
    // leave the data version where it was.
    const int before = DataVersion();
    record.SetValue("Resistance", "2.25");
    record.Update();
    EXPECT_EQ(DataVersion(), before) << "an unchanged value is not written";
}

TEST_F(RecordsetTest, ValuesAreBoundLiterally)
{
    const std::string model = "Quote ' and \"; DELETE FROM Motor; --";
    AddMotor(1, model, 0);
    AddMotor(2, "Other", 0);
    Recordset rs = Recordset::Open(m_db, "SELECT * FROM Motor WHERE Model = ?", {QString::fromStdString(model)});
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.SetValue("Model", QString::fromStdString(model + "!"));
    rs.Update();
    EXPECT_EQ(Query("SELECT Model FROM Motor WHERE MotorID = ?", 1), model + "!");
    // Both motors are still counted, so the DELETE inside the model text was stored as characters
    // and never ran as a statement.
    EXPECT_EQ(Count("SELECT count(*) FROM Motor WHERE MotorID > ?", 0), 2);
}

TEST_F(RecordsetTest, RefusalsAreSortedIntoTheirClasses)
{
    AddMotor(1, "M1", 0);
    Recordset record = Recordset::Open(m_db, MotorRecords::RecordQuery("Rotary"), {1});
    const struct {
        const char* column;
        const char* text;
        MotorDbError::Kind kind;
        const char* description;  // empty: not compared
    } cases[] = {
        {"Resistance", "abc", MotorDbError::Kind::TypeMismatch, ""},
        {"Resistance", "-1", MotorDbError::Kind::Refused, "Resistance must not be negative"},
        {"PolesPerRevolution", "256", MotorDbError::Kind::Refused, "Poles Per Revolution must lie between 0 and 255"},
        {"Model", "", MotorDbError::Kind::TypeMismatch, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.text);
        // The try spans both calls because a refusal may come from SetValue or only from Update;
        // FAIL returns from the whole test, so the remaining cases are then not run.
        try {
            record.SetValue(c.column, c.text);
            record.Update();
            FAIL() << "accepted";
        } catch (const MotorDbError& e) {
            EXPECT_EQ(e.GetKind(), c.kind) << e.what();
            if (*c.description) {
                EXPECT_EQ(e.Description(), c.description);
            }
        }
        // A refused value stays pending and the database keeps the stored one.
        record = Recordset::Open(m_db, MotorRecords::RecordQuery("Rotary"), {1});
    }
    // After all the refused cases the row is as it was added: the model is kept, and Resistance,
    // never successfully set, still reads as null.
    EXPECT_EQ(Query("SELECT Model FROM Motor WHERE MotorID = ?", 1), "M1");
    EXPECT_EQ(Query("SELECT Resistance FROM Motor WHERE MotorID = ?", 1), "<null>");

    try {
        Recordset::Open(m_db, "SELECT * FROM NoSuchTable");
        FAIL();
    } catch (const MotorDbError& e) {
        EXPECT_EQ(e.GetKind(), MotorDbError::Kind::MissingTable);
    }
}

TEST_F(RecordsetTest, NumbersIgnoreTheLocale)
{
    AddMotor(1, "M1", 0);
    // German writes the decimal sign as a comma, so a parser following the default locale would
    // take 1,75 and misread 1.75.
    QLocale::setDefault(QLocale(QLocale::German));
    Recordset record = Recordset::Open(m_db, MotorRecords::RecordQuery("Rotary"), {1});
    record.SetValue("Inductance", "1.75");
    EXPECT_EQ(record.Text("Inductance"), "1.75");
    EXPECT_THROW(record.SetValue("Inductance", "1,75"), MotorDbError);
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    QLocale::setDefault(QLocale::c());
}

TEST_F(RecordsetTest, FindSearchesFromTheCurrentRow)
{
    AddMotor(3, "M3", 1);
    Recordset flux = Recordset::Open(m_db, MotorRecords::FluxQuery(), {3});
    EXPECT_TRUE(flux.Find("Index", 5));
    EXPECT_EQ(flux.Text("Current"), "0.625");
    // Index 2 lies behind the row found for 5, so the forward search runs off the end; the
    // backward search then starts from there and finds it.
    EXPECT_FALSE(flux.Find("Index", 2));
    EXPECT_TRUE(flux.IsEOF());
    EXPECT_TRUE(flux.Find("Index", 2, Recordset::Direction::Backward));
    EXPECT_EQ(flux.Text("Current"), "0.25");
}

TEST_F(RecordsetTest, DeleteRemovesEveryJoinedRowButNoRowOthersStillNeed)
{
    AddMotor(3, "M3", 1);
    AddMotor(5, "M5", 2);
    Recordset linear = Recordset::Open(m_db, MotorRecords::RecordQuery("Linear"), {3});
    EXPECT_THROW(linear.Delete(), MotorDbError) << "its flux and protection rows still refer to it";
    // The refused deletion must not be half done: the LinearMotor row is still present.
    EXPECT_EQ(Count("SELECT count(*) FROM LinearMotor WHERE MotorID = ?", 3), 1);

    Recordset induction = Recordset::Open(m_db, MotorRecords::RecordQuery("Induction"), {5});
    induction.Delete();
    EXPECT_EQ(Count("SELECT count(*) FROM Motor WHERE MotorID = ?", 5), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM InductionMotor WHERE MotorID = ?", 5), 0);
}

} // namespace
} // namespace kandortest::recordset_test
