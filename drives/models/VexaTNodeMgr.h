#pragma once
// The tree node of a VexaT drive: the VexaA drive node with the VexaT values, a drop that
// overwrites without the enabled test, and the "Drive Modbus Report": every register of
// the drive and its pages, once each, in ascending order.

#include "drives/models/VexaANodeMgr.h"

class VexaTNodeMgr : public VexaANodeMgr {
public:
    VexaTNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree);

    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnDriveModbusReport();
    // The report's lines sorted by register (case-blind), lines of 4 characters or fewer
    // left out, repeats given once.
    static std::string SortModbusLines(const std::string& text);
};
