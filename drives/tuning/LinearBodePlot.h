#pragma once
// The Bode plot page of a linear drive (Ostrel, Quen, Travex): parameter 4.26, whose third
// digit is the "Excitation Amplitude" ("0" to "7", "4" at first). After a firmware
// download the drive's device puts a sound amplitude back (LinearDevice).

#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzObject.h"

class LinearBodePlot : public TzObject {
public:
    LinearBodePlot();
    void Init() override;

    TzAttribute& GetExcitationAmplitude() const { return m_params.Get("Excitation Amplitude"); }

private:
    drive_param::Builder m_params{this, GetDevice()};
};
