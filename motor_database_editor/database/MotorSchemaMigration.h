#pragma once
// Brings the column defaults of a motor database made by an earlier schema script to the
// current script's. The engine cannot change a column's default in place, so each table
// whose defaults differ is rebuilt from the script's definition and its rows are copied
// over unchanged, all in one transaction. Only a table whose columns (names, order, types,
// keys, NOT NULL) are the script's is rebuilt; any other difference is reported and left.

#include <QStringList>

namespace platform {
class Database;
}

namespace kandor {

class MotorSchemaMigration {
public:
    struct Result {
        QStringList updated;    // tables that got the script's defaults
        QStringList differing;  // tables whose columns differ from the script's, left alone
    };

    // Throws MotorDbError; on a failure nothing is changed. A table of the script that the
    // file lacks is refused as MissingTable.
    static Result AddDefaults(platform::Database& db);
};

} // namespace kandor
