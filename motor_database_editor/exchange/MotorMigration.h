#pragma once
// Carries the custom motors of one motor database into another, motor by motor through a
// scratch exchange file in a private temporary folder. Columns are matched by name, so
// databases whose tables order their columns differently still agree.

#include "motor_database_editor/exchange/MotorExchange.h"

#include <functional>
#include <vector>

namespace kandor {

class MotorMigration {
public:
    struct Result {
        int copied = 0;
        int skipped = 0;  // the user gave no new name for a model in use
        int failed = 0;   // a motor the target database refused
        QString firstError;
    };

    // The MotorIDs of the motors whose StandardMotor is 0, in the order the database gives.
    static std::vector<short> CustomMotors(platform::Database& source);
    // Copies the motors; a motor the target refuses is counted and the run goes on. A
    // locked or unreadable database ends the run with its MotorDbError.
    static Result Run(platform::Database& source, platform::Database& target, const std::vector<short>& motors,
                      const MotorExchange::Questions& questions, const std::function<void()>& afterEachMotor);
};

} // namespace kandor
