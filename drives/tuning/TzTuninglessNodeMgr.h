#pragma once
// The tuningless node engine: the page's groups and command rows from the family's
// record, the notch filter reset of the drive's resonance page, the smart tuning
// auto-setup window (engineering mode), the tact-time window of the current tuning mode
// and the page's help in the properties view. A family's node class is a thin subclass.

#include "drives/tuning/TzTuningNodeMgr.h"

class TzTuningless;

namespace tuning {

struct TuninglessNodeCommands {
    const char* family; // the application's tuning windows of this family ("VexaAB")
    unsigned notchReset;
    unsigned autoSetup;
    unsigned programmedRun;
    unsigned tooltips;
    const char* helpPage; // null: none
};

} // namespace tuning

class TzTuninglessNodeMgr : public TzTuningNodeMgr {
public:
    TzTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const tuning::NodeRecord& record,
                        const tuning::TuninglessNodeCommands& commands);

    void SetupNode() override;
    void BuildPropertyRows(RowList& rows) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    void OpenAutoSetup();
    void OpenTactTimeWindow();
    void ShowTuninglessHelp();
    TzTuningless* GetTuningless() const;

protected:
    bool RunCommand(unsigned commandId) override;

private:
    const tuning::TuninglessNodeCommands& m_commands;
};
