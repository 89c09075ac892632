#include "drives/tuning/TzFrfBodePlot.h"

#include "drives/models/AttributeLookup.h"
#include "drives/tuning/TzBodePlot.h"
#include "drives/tuning/TzTuningWindowParts.h"
#include "framework/model/TzAttribute.h"

#include <string>
#include <vector>

using namespace tuning;

namespace {

const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};

} // namespace

TzFrfBodePlot::TzFrfBodePlot(const BodePlotRecord& record) : TzBodePlotPage(record) {}

double TzFrfBodePlot::Setting(const char* name) const
{
    return Shown(attribute_lookup::OnSiblings(this, name));
}

FrfSettings TzFrfBodePlot::ReadFrfSettings() const
{
    // The torque constant is re-read from the drive; the rest are the pages' present values.
    if (TzAttribute* kt = attribute_lookup::OnSiblings(this, "Torque Constant,(Sine Kt)"))
        kt->Refresh(true);
    FrfSettings s;
    s.torqueConstant = Setting("Torque Constant,(Sine Kt)");
    s.motorInertia = Setting("Motor Inertia");
    s.tuninglessGain = Setting("Tuningless Gain");
    s.loadInertiaRatio = Setting("Load Inertia Ratio Setting");
    s.outerLoopPGain = Setting("Smart Tuning Outer Loop P Gain");
    s.ddcGain = Setting("DDC Gain");
    s.currentLpf = Setting("Current Command LPF Bandwidth (Tuningless)");
    s.slideSurfaceSlope = Setting("Slide Surface Slope");
    for (std::size_t n = 0; n < 5; ++n) {
        const std::string filter = std::string(kOrdinals[n]) + " Resonant Frequency Suppression Filter";
        s.notchFrequency[n] = Setting(filter.c_str());
        s.notchWidth[n] = Setting((filter + " Width").c_str());
        s.notchDepth[n] = Setting((filter + " Depth").c_str());
    }
    s.pocKr = Setting("POC Kr Filter");
    s.pocHigh = Setting("POC BPF High Frequency");
    s.pocLow = Setting("POC BPF Low Frequency");
    s.positioningMode = static_cast<int>(Setting("Smart Tuning Positioning Mode"));
    s.pocEnable = static_cast<int>(Setting("POC Enable"));
    return s;
}

bool TzFrfBodePlot::PrepareSystemFrf()
{
    TzBodeResponse& response = Plot();
    const int period = ReadSamplePeriod();
    // Each complete read renews the measured response; until the first, nothing shows.
    if (CompletedReads() > m_measuredFrom && IsComplete()) {
        const std::vector<double> pairs = PlotPairs();
        if (!pairs.empty()) {
            response.SetSamplePeriod(period);
            std::vector<double> gain(TzSystemFrf::kPoints), phase(TzSystemFrf::kPoints), freq(TzSystemFrf::kPoints);
            response.ComputeMeasuredResponse(pairs.data(), static_cast<int>(pairs.size() * sizeof(double)),
                                             gain.data(), phase.data(), freq.data());
            m_frf.SetMeasured(freq.data(), gain.data(), phase.data());
            m_measuredFrom = CompletedReads();
        }
    }
    if (!m_frf.HasMeasured())
        return false;
    m_frf.Compute(ReadFrfSettings());
    response.SetComputedCurves(m_frf.ComputedGain().data(), m_frf.ComputedPhase().data(),
                               m_frf.MeasuredGain().data(), m_frf.MeasuredPhase().data(),
                               m_frf.Frequencies().data());
    return true;
}

void TzFrfBodePlot::ShowSystemFrf()
{
    if (PrepareSystemFrf())
        MakeWindow().DoModal();
}
