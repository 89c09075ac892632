#pragma once
// The Bode plot page of a Ostrel drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the linear Bode plot page (its "Excitation Amplitude").

#include "drives/models/VexaAnalogPage.h"
#include "drives/tuning/LinearBodePlot.h"

class OstrelBodePlot final : public VexaAnalogPage<LinearBodePlot, -1168> {
};
