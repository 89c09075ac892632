#pragma once
// The VexaA channel row: the Vexa channel row under the VexaA family's name.

#include "drives/scope/VexaABChannelRow.h"

class VexaAChannelRow : public VexaABChannelRow {
public:
    using VexaABChannelRow::VexaABChannelRow;
};
