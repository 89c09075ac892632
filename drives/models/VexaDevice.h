#pragma once
// The device of a Vexa drive, analog or network line: routes the framework's device
// operations (disable, reset, save, is-enabled, enable toggle, clear fault) to the drive
// linked to it on line. While no drive is linked every operation does nothing.

#include "framework/model/TzDevice.h"

class DriveCommand;

// What a Vexa device asks of the drive linked to it.
class VexaDeviceTarget {
public:
    virtual ~VexaDeviceTarget() = default;

    virtual void ResetDrive(bool ask) = 0;
    virtual void SaveParameters() = 0;
    virtual void ClearFaults() = 0;
    // Re-reads the drive's enable state and answers it.
    virtual bool RefreshEnabled() = 0;
    virtual DriveCommand& GetServoOnCommand() = 0;
    virtual DriveCommand& GetServoOffCommand() = 0;
};

class VexaDevice : public TzDevice {
public:
    VexaDevice() = default;

    void Disable() override;
    void Reset(bool ask) override;
    void Save(bool flag) override;
    void SaveParameters() override;
    bool IsEnabled() override;
    void ToggleEnable() override;
    void ClearFaults() override;

    VexaDeviceTarget* GetDrive() const { return m_drive; }
    void SetDrive(VexaDeviceTarget* drive) { m_drive = drive; }

private:
    VexaDeviceTarget* m_drive = nullptr; // not owned
};
