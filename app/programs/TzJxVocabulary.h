#pragma once
// The vocabulary of the older indexer's script language, one row per name: its token
// kind (names sharing a kind are aliases of one keyword), value type, statement form and
// value form. The script converter fills its maps from these rows in order.

#include "app/programs/TzExprToken.h"

#include <span>

namespace jx {

// What a keyword does at the start of a statement.
enum class Stmt {
    None,
    FlagSetting,     // form filled with a flag argument
    NumericSetting,  // form filled with a numeric argument
    Command,         // form as it stands
    NumberedFlag,    // form filled with the name's number and a flag argument
    NumberedNumeric, // form filled with the name's number and a numeric argument
    Jump,            // "goto %s"
    ProgramType,     // a PGMTYPE word; the form is its start-up call
    Special,         // a statement that builds its text itself
};

// What a keyword is inside an expression.
enum class Val {
    None,        // not an operand: the not-supported warning
    ReadOnly,    // "gz" + name + "()"
    Settable,    // "gzg" + name + "()"
    Constant,    // the value form as it stands (ON, OFF, CONT)
    Numbered,    // the value form filled with the number at the end of the name
    InputPos,    // "gzIP(...)"
    IndexPos,    // "gzIXP(...)"
    Int,         // the value form filled with the numeric expression that follows
    Binary,      // an operator of two operands; the statement form is its format
    Unary,       // an operator of one operand
    Comparison,  // "<", "<=", ">", ">=", "<>", "="
    Unsupported, // recognised, translated nowhere
};

struct Word {
    const char* name;
    const char* aliasOf; // the keyword this name is another spelling of, or null
    TzValueType type;
    Stmt stmt;
    const char* stmtForm;
    Val val;
    const char* valForm;
    int level; // binding level of an operator, 1 binds loosest
};

std::span<const Word> Vocabulary();

// The name of the negation operator's row (never read from a script).
inline constexpr const char* kNegate = "-NEG";

} // namespace jx
