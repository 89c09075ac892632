#pragma once
// The Ostrel channel row: the Vexa channel row under the Ostrel family's name.

#include "drives/scope/VexaABChannelRow.h"

class OstrelChannelRow : public VexaABChannelRow {
public:
    using VexaABChannelRow::VexaABChannelRow;
};
