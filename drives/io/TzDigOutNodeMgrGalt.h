#pragma once
// The tree node of a Galt drive's digital outputs: the 8 output names, their polarities,
// the output states, and the commands "Toggle Output 1" to "Toggle Output 8", "Turn All On"
// and "Turn All Off". The context menu offers the commands only while the drive is on line.

#include "drives/models/TzPageNodeMgr.h"

class TzDigOutBankGalt;

class TzDigOutNodeMgrGalt : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 4;
    static constexpr unsigned kTurnAllOn = 32865;
    static constexpr unsigned kTurnAllOff = 32867;
    // "Toggle Output 1" to "Toggle Output 8": 32800 to 32807.
    static constexpr unsigned ToggleCommand(int number) { return 32799u + static_cast<unsigned>(number); }

    TzDigOutNodeMgrGalt(TzDigOutBankGalt* bank, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // All eight outputs on or off: one write of the drive's output word where the firmware
    // has it, else each output's own service.
    void SetAll(bool on);

private:
    bool IsDriveOnLine() const;

    TzDigOutBankGalt* m_pBank;
};
