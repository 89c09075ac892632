#pragma once
// An operator among the tokens of an expression: its token kind, whether it takes one
// operand, and its binding level (1 binds loosest).

#include "app/programs/TzExprToken.h"

class TzExprTokenOperator : public TzExprToken {
public:
    TzExprTokenOperator(std::string format, TzValueType type, int kind, bool unary, int level)
        : TzExprToken(std::move(format), type), kind(kind), unary(unary), level(level)
    {
    }

    int kind;
    bool unary;
    int level;
};
