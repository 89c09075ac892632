#pragma once
// The VexaNB channel row: the Vexa channel row under the VexaNB family's name.

#include "drives/scope/VexaABChannelRow.h"

class VexaNBChannelRow : public VexaABChannelRow {
public:
    using VexaABChannelRow::VexaABChannelRow;
};
