#pragma once
// The service-information page of a Solt drive: its "Firmware Version" is the drive's
// version text ("VER"), shown in the drive's monitor tree.

#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"

class SoltServiceInfo final : public TzObject {
public:
    static constexpr int kClassId = -138;

    SoltServiceInfo();
    void Init() override;

    // Attaches the page (version 0: no firmware gate).
    void AttachToDevice(TzDevice* device, int instance) { Attach(device, instance, 0); }

private:
    TzStringAttribute m_firmware{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
};
