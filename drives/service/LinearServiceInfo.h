#pragma once
// The service-information page of a linear drive (Ostrel, Quen, Travex): the "Product
// Code" choice (parameter 702) over the shared product code list, and the drive's
// firmware text "Firmware Version" (the "VER" reply), which the monitor tree shows and by
// which the Quen drive knows its special firmware.

#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"

class LinearServiceInfo : public TzObject {
public:
    void Init() override;

    TzIndexSelection& GetProductCode() { return m_productCode; }
    TzStringAttribute& GetFirmwareVersion() { return m_firmware; }

private:
    TzIndexSelection m_productCode{GetDevice()};
    TzStringAttribute m_firmware{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
};
