#pragma once
// The device of a Galt drive: it carries the toolbar's enable, disable and power-up save
// to the axis of its drive (none until the drive attaches on line; the device of the open
// off-line database has none, and then does nothing).

#include "framework/model/TzDevice.h"

class GaltAxis;

class TzLumeqDevice : public TzDevice {
public:
    TzLumeqDevice() = default;
    TzLumeqDevice(TzStorage* storage, bool offLine)
    {
        SetStorage(storage);
        SetOffLine(offLine);
    }

    // The axis service 129 with messages.
    void Disable() override;
    void Reset(bool) override {}
    void Save(bool) override {}
    // On line: the drive's "Save Power Up Values" with messages.
    void SaveParameters() override;
    // The axis's "Enabled", refreshed.
    bool IsEnabled() override;
    // Disables an enabled drive; else, after asking when something is in motion, enables it.
    void ToggleEnable() override;
    void ClearFaults() override {}

    void SetAxis(GaltAxis* axis) { m_pAxis = axis; }
    GaltAxis* GetAxis() const { return m_pAxis; }

private:
    GaltAxis* m_pAxis = nullptr;
};
