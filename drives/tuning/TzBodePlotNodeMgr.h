#pragma once
// The Bode plot test node engine: the page's groups, notice labels and command rows from
// the family's record, the two measurements and the plot; closing the node's view turns
// the drive's Bode plot function off. A family's node class is a thin subclass.

#include "drives/tuning/TzTuningNodeMgr.h"

class TzBodePlotPage;

namespace tuning {

struct BodePlotNodeCommands {
    unsigned measureWithTestGains;
    unsigned measureWithUserGains;
    unsigned drawPlot;
    unsigned systemFrf = 0; // 0: the page has no loop model
};

} // namespace tuning

class TzBodePlotNodeMgr : public TzTuningNodeMgr {
public:
    TzBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const tuning::NodeRecord& record,
                      const tuning::BodePlotNodeCommands& commands);

    bool CanClose(CSizableChildFrame* frame) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void ModbusReport(std::string&) override {}
    TzBodePlotPage* GetBodePlot() const;

protected:
    bool RunCommand(unsigned commandId) override;

private:
    const tuning::BodePlotNodeCommands& m_commands;
};
