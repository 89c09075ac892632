#pragma once
// The options of a choice bound to a variable element: the values the element can hold.

#include "framework/model/TzLongOptions.h"

class TzVarOptions : public TzLongOptions {
public:
    explicit TzVarOptions(TzObject* owner) : TzLongOptions(owner, 4) {}
};
