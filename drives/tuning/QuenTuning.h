#pragma once
// The gain tuning page of a Quen axis: a child of the drive object, created, initialised,
// attached and copied by it. Its gains are not built yet; it holds the monitor values the
// feedback set-up pages show ("Position Error", "Velocity Error", "Motor Feedback
// Position"), read when a view shows them and never stored.

#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzObject.h"

#include <string>

class QuenTuning final : public TzObject {
public:
    static constexpr int kClassId = -988;

    QuenTuning();
    void Init() override;

    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }

private:
    drive_param::Builder m_params{this, GetDevice()};
};
