/*
 * Sorts engine errors into the kinds that callers act on, and replaces some of the engine's texts
 * with plainer ones. Busy and not-a-database errors are picked out first; the rest go by result
 * code and, where one code covers several cases, by the start of the message.
 */
#include "motor_database_editor/database/MotorDbError.h"

#include "platform/Database.h"

#include <sqlite3.h>

namespace kandor {

namespace {

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // A text shorter than the prefix compares unequal, so no length test is needed.
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

MotorDbError MotorDbError::From(const platform::DatabaseError& error)
{
    const std::string text = error.what();
    if (error.IsBusy())
        return {Kind::Locked, "The motor database is in use by another program."};
    if (error.IsNotADatabase())
        return {Kind::Refused, "The file is not a motor database, or its password does not match."};
    // The low byte is the primary code: 275, a failed CHECK, gives 19, SQLITE_CONSTRAINT.
    switch (error.Code() & 0xFF) {
    case SQLITE_CONSTRAINT: {
        static const std::string check = "CHECK constraint failed: ";
        // What follows the prefix becomes the whole message, so the wording of a named CHECK in
        // the schema reaches the caller.
        if (StartsWith(text, check))
            return {Kind::Refused, text.substr(check.size())};
        if (StartsWith(text, "NOT NULL constraint failed"))
            return {Kind::TypeMismatch, text};
        if (StartsWith(text, "FOREIGN KEY constraint failed"))
            return {Kind::Refused, "The value refers to an entry that does not exist."};
        return {Kind::Refused, text};
    }
    case SQLITE_MISMATCH:
        return {Kind::TypeMismatch, text};
    case SQLITE_ERROR:
        if (StartsWith(text, "no such table") || StartsWith(text, "no such column"))
            return {Kind::MissingTable, text};
        return {Kind::Other, text};
    case SQLITE_CANTOPEN:
        return {Kind::Refused, "The file cannot be opened."};
    case SQLITE_READONLY:
        return {Kind::Refused, "The motor database file is read-only."};
    default:
        return {Kind::Other, text};
    }
}

} // namespace kandor
