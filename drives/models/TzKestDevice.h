#pragma once
// The device of a Fenn drive (Kest protocol). Enabling and disabling are requests of the
// drive's storage; whether the drive is enabled is the byte of the enable request's id.
// The device's reset and clear fault do nothing: the Fenn pages reset and clear through
// their drive object's own commands. Kest requests are addressed by attribute id alone
// (class 0, instance 0).

#include "framework/model/TzDevice.h"

class TzKestDevice : public TzDevice {
public:
    TzKestDevice() = default;
    TzKestDevice(TzStorage* storage, bool offLine)
    {
        SetStorage(storage);
        SetOffLine(offLine);
    }

    // Sends the enable request with "00" (nothing off line).
    void Disable() override;
    void Reset(bool) override {}
    void Save(bool) override {}
    void SaveParameters() override {}
    bool IsEnabled() override;
    // Disables an enabled drive, else enables it.
    void ToggleEnable() override;
    void ClearFaults() override {}

    // Checks the enable input, then sends the enable request; says what went wrong.
    void Enable();
};
