#pragma once
// The firmware commands of the program (upgrade, batch download), which the nodes of a
// drive in boot mode offer too (app_services::Firmware()).

class TzFirmwareCommands {
public:
    // False in an edition without the firmware dialogs: the commands are disabled.
    virtual bool HasFirmwareDialogs() const = 0;
    virtual void OnUpgradeFirmware() = 0;
    virtual void OnBatchDownload() = 0;

protected:
    TzFirmwareCommands() = default;
    ~TzFirmwareCommands() = default;
};
