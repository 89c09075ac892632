#pragma once
// The Quen channel row: the Vexa channel row under the Quen family's name.

#include "drives/scope/VexaABChannelRow.h"

class QuenChannelRow : public VexaABChannelRow {
public:
    using VexaABChannelRow::VexaABChannelRow;
};
