#pragma once
// A choice bound to one element of a Galt program variable, its options a TzVarOptions
// list of the values the element can hold.

#include "framework/model/TzIndexSelection.h"

class TzVariable;

class TzVarValueIndexSelection : public TzIndexSelection {
public:
    using TzIndexSelection::TzIndexSelection;
    // Binds the element and chooses the option of its current value (the first when no
    // option has it).
    void Bind(TzVariable* variable, int element);
};
