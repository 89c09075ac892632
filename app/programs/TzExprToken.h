#pragma once
// A token of one expression being translated: the C text of an operand, or the format
// of an operator (TzExprTokenOperator), with its value type.

#include <string>

enum class TzValueType { Numeric, Flag, None };

class TzExprToken {
public:
    TzExprToken(std::string text, TzValueType type) : text(std::move(text)), type(type) {}
    virtual ~TzExprToken() = default;

    std::string text;
    TzValueType type;
};
