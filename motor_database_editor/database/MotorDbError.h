#pragma once
// A failure of the motor database, sorted into the classes the program reacts to: a row
// the database refused (with its rule's message), a missing table or column (the file is
// no motor database), a value that cannot be set (empty or of the wrong type), a file
// another program holds locked, and anything else.

#include <stdexcept>
#include <string>

namespace platform {
class DatabaseError;
}

namespace kandor {

class MotorDbError : public std::runtime_error {
public:
    enum class Kind { Refused, MissingTable, TypeMismatch, Locked, Other };

    MotorDbError(Kind kind, const std::string& description)
        : std::runtime_error(description), m_kind(kind) {}

    Kind GetKind() const { return m_kind; }
    std::string Description() const { return what(); }

    // Sorts an engine error; a broken rule's description is the rule's own message.
    static MotorDbError From(const platform::DatabaseError& error);

private:
    Kind m_kind;
};

} // namespace kandor
