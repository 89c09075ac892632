#pragma once
// The resonance suppression node engine: the page's groups and command rows from the
// family's record, the notch filter reset and the ANF test run of the drive. A family's
// node class is a thin subclass.

#include "drives/tuning/TzTuningNodeMgr.h"

namespace tuning {

struct ResonantNodeCommands {
    unsigned notchReset;
    unsigned anfTestRun;
    const char* testRunMnemonic; // the drive's command that starts or stops the test run
    const char* testRunArgument;
    unsigned notchResetMenu = 0; // the context menu's own id of the notch reset (0: the same)
};

} // namespace tuning

class TzResonantNodeMgr : public TzTuningNodeMgr {
public:
    TzResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const tuning::NodeRecord& record,
                      const tuning::ResonantNodeCommands& commands);

    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void ToggleAnfTestRun();

protected:
    bool RunCommand(unsigned commandId) override;

private:
    const tuning::ResonantNodeCommands& m_commands;
};
