#pragma once
// The motor text file (".mtr") of a rotary, linear or induction motor: the whole file is
// computed from the database first, so that a refusal (a blank model, a value beyond
// what the drive's firmware takes, a missing value or a zero divisor) comes before any
// file is touched, and a file is only ever replaced by a complete new one.

#include <QString>
#include <QStringList>

namespace platform {
class Database;
}

namespace kandor {

class MtrWriter {
public:
    struct Result {
        QString error;         // the refusal's message; empty when the lines are ready
        QString proposedName;  // MtrFileName, or "*" when it is empty
        QStringList lines;     // the 41 lines, without their line ends
    };

    static Result GenMtrRotary(platform::Database& db, short motorId);
    static Result GenMtrLinear(platform::Database& db, short motorId);
    static Result GenMtrInduction(platform::Database& db, short motorId);
    // The writer of a type name: "Rotary", "Linear", any other text induction.
    static Result Generate(platform::Database& db, short motorId, const QString& typeName);

    // Writes the lines as the file at the path, replacing an existing file only once the
    // new one is complete. False, with the reason, when it cannot be written.
    static bool Save(const QString& path, const QStringList& lines, QString& error);
};

} // namespace kandor
