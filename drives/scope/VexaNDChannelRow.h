#pragma once
// The VexaND channel row: the Vexa channel row under the VexaND family's name.

#include "drives/scope/VexaABChannelRow.h"

class VexaNDChannelRow : public VexaABChannelRow {
public:
    using VexaABChannelRow::VexaABChannelRow;
};
