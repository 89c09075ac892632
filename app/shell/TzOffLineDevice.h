#pragma once
// The device through which the open off-line database's object tree reaches its storage.
// It is always off line and has no drive, so the drive operations do nothing.

#include "framework/model/TzDevice.h"

class TzOffLineDevice : public TzDevice {
public:
    TzOffLineDevice() { SetOffLine(true); }

    void Disable() override {}
    void Reset(bool flag) override { TzDevice::Reset(flag); }
    void Save(bool flag) override { TzDevice::Save(flag); }
    void SaveParameters() override {}
    bool IsEnabled() override { return false; }
    void ToggleEnable() override {}
    void ClearFaults() override {}
};
