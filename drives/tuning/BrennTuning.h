#pragma once
// The tuning page of a Brenn drive (a child of the drive object): so far the gains, gain
// sets, filters and switches that the tuning pages of other families read when a Brenn
// drive is copied into them.

#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzObject.h"

class BrennTuning final : public TzObject {
public:
    static constexpr int kClassId = -108;

    BrennTuning();
    void Init() override;

    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }

private:
    drive_param::Builder m_params{this, GetDevice()};
};
