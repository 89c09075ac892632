#pragma once
// Carries the custom motors of one motor database into another, motor by motor through a
// scratch exchange file in a private temporary folder. Columns are matched by name, so
// databases whose tables order their columns differently still agree.

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/exchange/MotorExchange.h"

#include <functional>
#include <vector>

namespace kandor {

class MotorMigration {
public:
    // A motor the run did not copy, and why.
    struct LeftBehind {
        short id = 0;
        QString model;
        QString reason;     // the database's message, or "Import Cancelled"
        bool refused = false;  // the target database refused it (else the user cancelled)
        MotorDbError::Kind kind = MotorDbError::Kind::Refused;
    };
    struct Result {
        int copied = 0;
        int skipped = 0;  // the user gave no new name for a model in use
        int failed = 0;   // a motor the target database refused
        std::vector<LeftBehind> left;  // every motor not copied, in the run's order
    };

    // The MotorIDs of the motors whose StandardMotor is 0, in the order the database gives.
    static std::vector<short> CustomMotors(platform::Database& source);
    // Copies the motors; a motor the target refuses is counted and the run goes on. A
    // locked or unreadable database ends the run with its MotorDbError.
    // `refused` hears of each refused motor as it happens, before the run goes on.
    static Result Run(platform::Database& source, platform::Database& target, const std::vector<short>& motors,
                      const MotorExchange::Questions& questions, const std::function<void()>& afterEachMotor,
                      const std::function<void(const LeftBehind&)>& refused = {});
    // "Model (reason)" for each motor left behind, joined by "; ".
    static QString LeftBehindText(const Result& result);
    // The end of a run: how many motors were migrated and which were not.
    static QString Summary(const Result& result);
};

} // namespace kandor
