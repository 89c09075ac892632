#pragma once
// The service-information page of a linear drive (Ostrel, Quen, Travex): the VexaA page's
// "Product Code" and the drive's firmware text "Firmware Version" (the "VER" reply), which
// the monitor tree shows and by which the Quen drive knows its special firmware.

#include "drives/service/VexaAServiceInfo.h"
#include "framework/model/TzStringAttribute.h"

class LinearServiceInfo : public VexaAServiceInfo {
public:
    void Init() override;

    TzStringAttribute& GetFirmwareVersion() { return m_firmware; }

private:
    TzStringAttribute m_firmware{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
};
