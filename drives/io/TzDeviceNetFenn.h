#pragma once
// The DeviceNet option page of a Fenn drive (product type bit 0x10): the node address,
// data rate, assembly choices, masks and fault actions of the option card, and the logic
// command the drive currently receives over DeviceNet, bit by bit.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzDeviceNetFenn : public TzDrivePage<-156, legacy::kFennVersion, legacy::TablePage> {
public:
    // The first firmware that executes "Reset Drive" from the logic command.
    static constexpr std::uint32_t kResetDriveVersion = 0x10D06;

    void Init() override;
    // The framework attach; on line, older firmware marks "Reset Drive" of both logic
    // command masks as not supported.
    virtual void AttachDevice(TzDevice* device, long instance);
};
