#pragma once
// The record commands on the motor database, without windows: the next MotorID, the new
// rotary, linear and induction records with their placeholder rows, the copy name, and
// duplicating and deleting a motor with all its rows. Each command is one write
// transaction: it takes the MotorID and inserts under it without another program coming
// between, and a failure leaves the database as it was. Errors are MotorDbError.

#include <QString>

namespace platform {
class Database;
}

namespace kandor {

class MotorRecords {
public:
    // The record queries of the three motor types: the joined Motor and type-table row of
    // the MotorID bound as the one parameter. Any type name but "Rotary" and "Linear"
    // counts as induction.
    static const char* RecordQuery(const QString& typeName);
    static const char* FluxQuery();
    static const char* ProtectionQuery();

    // One more than the largest MotorID, 0 for a table without a MotorID of 0 or more.
    static short NextMotorID(platform::Database& db);
    static short AddRotaryMotor(platform::Database& db);
    static short AddLinearMotor(platform::Database& db);
    static short AddInductionMotor(platform::Database& db);
    // The creation routine of a type name.
    static short AddMotor(platform::Database& db, const QString& typeName);
    // The same for a caller that holds a write transaction already.
    static short InsertMotor(platform::Database& db, const QString& typeName);

    // The first of Model_Copy, Model_Copy_1, Model_Copy_2, ... that no motor uses.
    static QString MakeCopyName(platform::Database& db, const QString& model);
    // A custom copy of the motor under a new MotorID; returns that MotorID.
    static short DuplicateMotor(platform::Database& db, short sourceId, const QString& typeName);
    // Removes the motor's Protection and FluxSaturation rows, its Motor and type-table rows.
    static void DeleteMotor(platform::Database& db, short motorId, const QString& typeName);
};

} // namespace kandor
