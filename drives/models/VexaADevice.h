#pragma once
// The device of a VexaA drive: routes the framework's device operations (disable, reset,
// save, is-enabled, enable toggle, clear fault) to the drive linked to it on line.

#include "framework/model/TzDevice.h"

class VexaADrive;

class VexaADevice : public TzDevice {
public:
    VexaADevice() = default;

    void Disable() override;
    void Reset(bool ask) override;
    void Save(bool flag) override;
    void SaveParameters() override;
    bool IsEnabled() override;
    void ToggleEnable() override;
    void ClearFaults() override;

    VexaADrive* GetDrive() const { return m_drive; }
    void SetDrive(VexaADrive* drive) { m_drive = drive; }

private:
    VexaADrive* m_drive = nullptr; // not owned
};
