#pragma once
// The VexaT channel row: the Vexa channel row under the VexaT family's name.

#include "drives/scope/VexaABChannelRow.h"

class VexaTChannelRow : public VexaABChannelRow {
public:
    using VexaABChannelRow::VexaABChannelRow;
};
