#pragma once
// The tree node "Online" of a drive's PDO test panel: its status pane shows the drive's
// EtherCAT state, motion-profile words and error words; in engineering mode ("eng" on the
// command line) its page also shows the test-run values and its command rows send the
// test runs. Without it the page is a read-only monitor.

#include "drives/pdo/TzPdoNodeMgr.h"

class TzPdoTestPanel;

class TzPdoTestPanelNodeMgr : public TzPdoNodeMgr {
public:
    TzPdoTestPanelNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    // Shows the page, then hides the columns the panel has no use for (FT number, flag,
    // type, size, default) and fits the value column to the room left.
    void DefaultAction() override;

    TzPdoTestPanel* GetTestPanel() const;

    // Whether the program runs in engineering mode.
    static bool Engineering();
};
