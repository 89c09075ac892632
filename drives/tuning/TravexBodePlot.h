#pragma once
// The Bode plot test page of a Travex drive: a child of the drive object, created,
// initialised, attached and copied by it; the Bode plot engine over the Travex record. No
// node shows it: it keeps the drive's Bode plot settings for copies, export and the
// off-line store.

#include "drives/tuning/TzBodePlotPage.h"

class TravexBodePlot final : public TzBodePlotPage {
public:
    static constexpr int kClassId = -766;

    TravexBodePlot();
};
