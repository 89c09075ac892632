#pragma once
// The VexaAD channel row: the Vexa channel row under the VexaAD family's name.

#include "drives/scope/VexaABChannelRow.h"

class VexaADChannelRow : public VexaABChannelRow {
public:
    using VexaABChannelRow::VexaABChannelRow;
};
