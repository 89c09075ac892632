#pragma once
// The Brenn signal row: the Solt row with the value cell yellow while the code is not its
// default. Code 271 shows as "Alarm Output", the list's digital outputs coming first.

#include "drives/scope/SoltChannelRow.h"

class BrennChannelRow : public SoltChannelRow {
public:
    BrennChannelRow(TzAttribute* attribute, TzChannelOptionList* options, TzRowHeader* header)
        : SoltChannelRow(attribute, options, header)
    {
        MarkChanges();
    }
};
