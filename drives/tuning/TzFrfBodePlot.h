#pragma once
// The Bode plot test page of a linear axis with "System FRF(Simulation)" (Ostrel, Quen):
// the Bode plot engine over the family's record (five notch filters and the tuningless
// current filter kept), and the measured response combined with a model of the drive's
// loop built from its present settings (TzSystemFrf), shown beside the measured curves.

#include "drives/tuning/TzBodePlotPage.h"
#include "drives/tuning/TzSystemFrf.h"

class TzFrfBodePlot : public TzBodePlotPage {
public:
    explicit TzFrfBodePlot(const tuning::BodePlotRecord& record);

    void ShowSystemFrf() override;
    // The measured response (from the latest complete read) and the model over it; false,
    // with nothing handed to the window, before any complete measurement.
    bool PrepareSystemFrf();
    // The drive's present settings as the model reads them.
    tuning::FrfSettings ReadFrfSettings() const;
    const tuning::TzSystemFrf& Frf() const { return m_frf; }

private:
    double Setting(const char* name) const;

    tuning::TzSystemFrf m_frf;
    int m_measuredFrom = 0; // the completed read the measured response comes from (0: none)
};
