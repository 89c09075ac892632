#pragma once
// The "Indexing" node of a Fenn indexing drive: the options and 64 collapsed "Index %d
// Setup" groups loaded on demand, the status values, the command that opens the drive's
// indexing control panel, and the panel's Start Index, Start Homing and Stop Homing, which
// check the drive (on line, enabled, not faulted, enable input) before they run.

#include "framework/views/TzNodeMgr.h"

class TzDrive;
class TzIndexing;

class TzIndexingNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 251;
    static constexpr int kMenuSub = 7;
    static constexpr unsigned kIndexingPanel = 32825;
    static constexpr unsigned kStartIndex = 32881;
    static constexpr unsigned kStartHoming = 32879;
    static constexpr unsigned kStopHoming = 32871;

    TzIndexingNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    void DefaultAction() override;
    TzModelDoc* BuildPropsDoc() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    void StartIndex();
    void StartHoming();
    void StopHoming();

private:
    // The drive node two levels up (above the mode configuration node); null when none.
    TzNodeMgr* DriveNode() const;
    // The drive above the page while its device is on line; off line it says so (null).
    TzDrive* OnLineDrive() const;
    // The checks of Start and Stop Homing; then the command, or the refusal.
    void Homing(int service, const char* inputOff);

    TzIndexing* m_pPage;
};
