#pragma once
// The tree node of one Brenn drive, on line or off line, and (PramoNodeMgr) of one Pramo
// drive: the eleven page nodes, the drive's property page with its headed groups and status
// rows, the monitor tree, the command rows and context-menu commands (reset, factory reset,
// save, the velocity control panel with jogging, copy to the off-line database, drive
// report). The node is the root-node engine of VexaANodeMgr with the family's records.

#include "drives/models/TzPageNodeMgr.h"
#include "drives/models/VexaANodeMgr.h"

class BrennNodeMgr : public VexaANodeMgr {
public:
    enum BrennCommand : unsigned {
        kMenu = 306,
        kSaveParameters = 42510,
        kFactoryReset = 42514,
        kVelocityPanel = 42515,
    };

    static const Family& Brenn();

    BrennNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree);

    // "Setup Wizard..." is always enabled, off line too; the rest as the engine has it.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

protected:
    // The class ids of the family's pages the monitor tree reads.
    struct Pages {
        int analog;
        int motor;
        int tuning;
        int encoder;
        int digIn;
        int digOut;
        int faults;
        int serviceInfo;
    };

    BrennNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree, const Family& family, const Pages& pages);

    TzAttribute* DriveAttribute(const std::string& name) const override;
    TzAttribute* DriveAttribute(const std::string& name, int id) const override;
    TzObject* MonitorObject() const override;
    void ReattachDrive() override;
    void CloseTuningWindows() override {}
    void BuildMonitorTree(TzPropertyGroup& root) override;

    static const Pages& BrennPages();
    static const Pages& PramoPages();

private:
    bool IsBrenn() const;

    const Pages& m_pages;
};

class PramoNodeMgr final : public BrennNodeMgr {
public:
    enum PramoCommand : unsigned {
        kMenu = 342,
        kSaveParameters = 33133,
        kFactoryReset = 33137,
        kVelocityPanel = 33138,
    };

    static const Family& Pramo();

    PramoNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree);
};
