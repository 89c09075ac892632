#pragma once
// The device of a Solt drive: routes the framework's device operations (disable, reset,
// save, is-enabled, enable toggle) to the drive paired with it when the drive attaches on
// line. Each does nothing while no drive is paired; clearing faults does nothing.

#include "framework/model/TzDevice.h"

class SoltDrive;

class SoltDevice : public TzDevice {
public:
    SoltDevice() = default;

    void Disable() override;
    // Always with the user's confirmation, whatever the flag.
    void Reset(bool flag) override;
    void Save(bool flag) override;
    void SaveParameters() override;
    // Re-reads "Statuses" and answers its "Soft Enabled" field.
    bool IsEnabled() override;
    void ToggleEnable() override;
    void ClearFaults() override {}

    SoltDrive* GetDrive() const { return m_drive; }
    void SetDrive(SoltDrive* drive) { m_drive = drive; }

private:
    SoltDrive* m_drive = nullptr; // not owned
};
