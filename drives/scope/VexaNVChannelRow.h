#pragma once
// The VexaNV channel row: the Vexa channel row under the VexaNV family's name.

#include "drives/scope/VexaABChannelRow.h"

class VexaNVChannelRow : public VexaABChannelRow {
public:
    using VexaABChannelRow::VexaABChannelRow;
};
