#pragma once
// The "Indexing" node of a Fenn indexing drive: the options and 64 collapsed "Index %d
// Setup" groups loaded on demand, the status values, the command that opens the drive's
// indexing control panel, and the panel's Start Index, Start Homing and Stop Homing: the
// starts check the drive (on line, enabled, not faulted, enable input) before they run, the
// stop goes as it is given.

#include "framework/views/TzNodeMgr.h"

class TzCommand;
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
    // "Stop Homing" is given as a stop.
    bool GivesStop(unsigned commandId) const override { return commandId == kStopHoming; }
    void DefaultAction() override;
    TzModelDoc* BuildPropsDoc() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    void StartIndex();
    void StartHoming();
    void StopHoming();
    // A homing started on the drive (here or from its homing node), kept with the page's
    // stop-homing command until it is stopped (motion::RunningMotions).
    static void KeepHoming(TzDrive& drive, TzIndexing& page);
    // Sends the start of the motion `motion` (shown as Execute shows it), said first to the
    // drive's stops (FennStorage::Started) so that the message of a lost line names it.
    static bool StartMotion(TzCommand& start, const char* motion);

private:
    // The drive node two levels up (above the mode configuration node); null when none.
    TzNodeMgr* DriveNode() const;
    // The drive above the page while its device is on line; off line it says so (null).
    TzDrive* OnLineDrive() const;
    // A started index kept until it is stopped (motion::RunningMotions).
    static void KeepIndex(TzDrive& drive);
    // The page's stop-homing command given as a stop (FennStorage::GiveStop); off line it
    // says so.
    static void GiveStopHoming(TzIndexing& page);

    TzIndexing* m_pPage;
};
