#pragma once
// The device of a Fenn drive (Kest protocol). Enabling and disabling are requests of the
// drive's storage; whether the drive is enabled is the byte of the enable request's id,
// read after the drive's "Host Control Mode" is refreshed. Reset and clear fault go to the
// drive object. Kest requests are addressed by attribute id alone (class 0, instance 0).

#include "framework/model/TzDevice.h"

class TzAttribute;
class TzDrive;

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
    void Reset(bool ask) override;
    void Save(bool) override {}
    void SaveParameters() override {}
    bool IsEnabled() override;
    // Disables an enabled drive, else enables it.
    void ToggleEnable() override;
    void ClearFaults() override;

    // Checks the enable input, then sends the enable request; says what went wrong.
    void Enable();

    // Not owned; set by the drive when it attaches on line.
    void SetHostControlMode(TzAttribute* mode) { m_pHostControlMode = mode; }
    void SetDrive(TzDrive* drive) { m_pDrive = drive; }
    TzDrive* GetDrive() const { return m_pDrive; }

private:
    TzAttribute* m_pHostControlMode = nullptr;
    TzDrive* m_pDrive = nullptr;
};
