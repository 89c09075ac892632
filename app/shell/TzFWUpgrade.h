#pragma once
// "Firmware Upgrade": sends one image file to one on-line drive through its boot-mode
// node, with progress and Cancel, then finds the drive again and resets it.

#include "app/shell/TzFirmwareDialog.h"

class TzFWUpgrade : public TzFirmwareDialog {
public:
    TzFWUpgrade(TzOnLine* onLine, TzNodeMgr* onLineNode, QWidget* parent);


    // The Brenn file name rule: the version of "Brenn_APP_V<major>[._]<minor>" in the
    // name, or 0 with the id of the refusal text.
    static int BrennFileVersion(const std::string& fileName, int& refusal);

private:
    void Run() override;
    // Finds the drive again and resets it, unless its image was refused before anything
    // was sent (`ran` false): that drive never left its firmware.
    void Reconnect(bool ran, bool completed);
};
