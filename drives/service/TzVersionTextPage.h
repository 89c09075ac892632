#pragma once
// The service-information page of the serial drives (Solt, Pramo): its "Firmware Version"
// is the drive's version text ("VER"), shown in the drive's monitor tree.

#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"

#include <cstdint>

class TzVersionTextPage : public TzObject {
public:
    void Init() override;

    // Attaches the page (version 0: no firmware gate).
    void AttachToDevice(TzDevice* device, int instance) { Attach(device, instance, 0); }
    void AttachOnLine(TzDevice* device, int instance) { AttachToDevice(device, instance); }

protected:
    TzVersionTextPage(int classId, std::uint32_t version);

private:
    int m_classId;
    std::uint32_t m_version;
    TzStringAttribute m_firmware{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
};
