#pragma once
// The vibration suppression page engine: a family's vibration switches and the drive's
// damping estimates made from its record, and the manual calculation: two times and two
// amplitudes read off a decaying oscillation give the damping frequency and, by the
// logarithmic decrement, the damping ratio, each shown with the fewest decimals that keep
// its truncated digits. A family's class (`VexaABVibration`) is a thin subclass.

#include "drives/tuning/TzTuningPageBody.h"
#include "drives/tuning/TzTuningRecord.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tuning {

struct VibrationRecord {
    PageRecord page;
    const char* time1;
    const char* time2;
    const char* timeDifference;
    const char* dampingFrequency;
    const char* amplitude1;
    const char* amplitude2;
    const char* dampingRatio; // made by the engine: it can be without a number
    CopyRule copy;
};

// A page-local result that may have no number (shown empty).
class OptionalResult : public TzLongAttribute {
public:
    explicit OptionalResult(TzDevice*& device) : TzLongAttribute(device, 4) {}
    std::string GetAsString() override { return m_defined ? TzLongAttribute::GetAsString() : std::string(); }
    bool IsDefined() const { return m_defined; }
    // Without a number: the value 0, shown empty.
    void SetUndefined();
    void SetDefined(double value);

private:
    bool m_defined = true;
};

} // namespace tuning

class TzVibration : public TzObject, public platform::Observer {
public:
    explicit TzVibration(const tuning::VibrationRecord& record);
    ~TzVibration() override;

    void Init() override;
    void Copy(TzObject* source, bool withChildren) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Time1, Time2, Amplitude1 and Amplitude2 become 0 (and with them the results).
    void ClearMeasurements();
    tuning::OptionalResult& DampingRatio() { return m_ratio; }

    TzAttribute* Find(const std::string& name) const;
    TzAttribute& Attr(const std::string& name) const;
    const tuning::PageBody& Body() const { return m_body; }
    const tuning::VibrationRecord& Record() const { return m_record; }

private:
    void CalculateFrequency();
    void CalculateRatio();

    const tuning::VibrationRecord& m_record;
    tuning::PageBody m_body;
    tuning::OptionalResult m_ratio{GetDevice()};
    std::vector<TzAttribute*> m_observed;
};
