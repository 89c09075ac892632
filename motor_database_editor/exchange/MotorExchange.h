#pragma once
// The motor exchange file (".mxf"): one motor's rows from one motor database, to be read
// into another. The file's layout and its check are MotorExchangeFile's; a file whose check
// fails, that carries bytes after it, or that has none is refused and nothing is written.

#include <QString>

#include <functional>

namespace platform {
class Database;
}

namespace kandor {

class MotorExchange {
public:
    // How the imported rows' columns find the database's: by their place in the table (a
    // file from another program version) or by their names (the migration).
    enum class Match { ByPosition, ByName };

    // What the import asks the user when the model is in the database already.
    struct Questions {
        // "Motor ... already exists in database. Overwrite it?": true for Yes.
        std::function<bool(const QString& model)> overwrite;
        // An input box with the prompt; an empty answer cancels the import.
        std::function<QString(const QString& prompt)> newName;
        // Told when the user gave no name: "Import Cancelled".
        std::function<void()> cancelled;
        // An informative message with the title "Information".
        std::function<void(const QString& text)> information;
    };

    // Where an imported model goes: a new motor under the model (or a new name the user
    // gives), or the motor of that model when the user agrees to overwrite it. False when
    // the user cancelled.
    struct Target {
        bool isNew = true;
        short id = 0;  // the overwritten motor's MotorID
        QString name;
        qlonglong typeId = 0;  // the overwritten motor's TypeID
    };
    static bool ChooseTarget(platform::Database& db, const QString& model, const Questions& questions, Target& target);

    enum class Outcome { Imported, Cancelled };

    // Writes the motor's exchange file; an existing file is replaced only by a complete
    // new one. Throws MotorDbError.
    static void Export_By_ID(platform::Database& db, short id, const QString& fileName);
    // Reads an exchange file into the database, all of it in one transaction; the MotorID
    // of the motor written, through motorId. Throws MotorDbError, also for a damaged file.
    static Outcome Import_mxf(platform::Database& db, const QString& fileName, const Questions& questions,
                              Match match, short* motorId = nullptr);
};

} // namespace kandor
