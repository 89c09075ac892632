#pragma once
// The device of a Brenn drive: routes the framework's device operations (disable, reset,
// save, is-enabled, enable toggle, clear fault) to the drive paired with it when the drive
// attaches on line; until then each does nothing.

#include "framework/model/TzDevice.h"

class BrennDrive;

class BrennDevice : public TzDevice {
public:
    BrennDevice() = default;

    void Disable() override;
    // Always with the user's confirmation, whatever the flag.
    void Reset(bool flag) override;
    void Save(bool flag) override;
    void SaveParameters() override;
    // Re-reads "Statuses" and answers its "Enabled" field.
    bool IsEnabled() override;
    void ToggleEnable() override;
    void ClearFaults() override;

    BrennDrive* GetDrive() const { return m_drive; }
    void SetDrive(BrennDrive* drive) { m_drive = drive; }

private:
    BrennDrive* m_drive = nullptr; // not owned
};
