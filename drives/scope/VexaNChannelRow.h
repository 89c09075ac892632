#pragma once
// The VexaN channel row: the Vexa channel row under the VexaN family's name.

#include "drives/scope/VexaABChannelRow.h"

class VexaNChannelRow : public VexaABChannelRow {
public:
    using VexaABChannelRow::VexaABChannelRow;
};
