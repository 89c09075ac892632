#pragma once
// The tree node of a connected Fenn drive with the SERCOS option while the program does
// not run in SERCOS mode: the drive is commanded over its SERCOS ring, so the node keeps
// what the serial link may still do (identity, communication and display settings, the
// motor, digital inputs, monitor, oscilloscope, faults and service information pages,
// SERCOS deactivation, clear faults, reset and reset to factory settings). No control
// panels, drops or pastes.

#include "framework/views/TzNodeMgr.h"

class TzDrive;

class TzSercosDriveNodeMgr : public TzNodeMgr {
public:
    enum Command : unsigned {
        kClearFaults = 32855,
        kResetDrive = 32844,
        kResetEeprom = 32845,
        kDeactivateSercos = 32933,
        kResetAsNonSercos = 32934,
        kUpgradeFirmware = 32848,
        kProperties = 32782,
    };
    static constexpr unsigned kMenu = 301;
    static constexpr int kMenuSub = 1;

    TzSercosDriveNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void DoCommand(unsigned commandId) override;
    TzPropertyGroup* GetMonitorTree() override;
    void BuildCommandRows(RowList& rows) override;
    TzModelDoc* BuildPropsDoc() override;
    void DefaultAction() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    TzDrive* GetDrive() const { return m_pDrive; }

private:
    TzDrive* m_pDrive;
};
