#pragma once
// The Travex channel row: the Vexa channel row under the Travex family's name.

#include "drives/scope/VexaABChannelRow.h"

class TravexChannelRow : public VexaABChannelRow {
public:
    using VexaABChannelRow::VexaABChannelRow;
};
