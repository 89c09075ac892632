#pragma once
// The firmware commands of the program (upgrade, batch download), which the nodes of a
// drive in boot mode offer too (app_services::Firmware()).

class TzFirmwareCommands {
public:
    virtual void OnUpgradeFirmware() = 0;
    virtual void OnBatchDownload() = 0;

protected:
    TzFirmwareCommands() = default;
    ~TzFirmwareCommands() = default;
};
