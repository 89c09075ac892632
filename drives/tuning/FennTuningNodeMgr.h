#pragma once
// The tree node of a Fenn drive's tuning page (`TzTuningNodeMgr` with the Fenn node
// record): the gains in its properties view, and the drive's three tuning panels
// (Autotuning, Manual Velocity Tuning, Manual Position Tuning). A panel is one of the
// drive node's control panels (its "Host Control Mode" 4, 5 or 6); it shows the settings
// of one procedure and, on line, the buttons that start and stop it and the drive's state.

#include "drives/tuning/TzTuningNodeMgr.h"

class TzDrive;
class TzDriveNodeMgr;
class TzTuning;

namespace fenn_tuning {
struct Panel;
}

class FennTuningNodeMgr : public TzTuningNodeMgr {
public:
    enum Command : unsigned {
        kAutotuning = 32826,
        kManualVelocity = 32827,
        kManualPosition = 32829,
        kStartAutotune = 32892,
        kStartTuning = 32846,
        kStopTuning = 32847,
        kClearFaults = 32855,
    };
    static constexpr unsigned kMenu = 251;
    static constexpr int kMenuSub = 10;
    static constexpr const char* kEnableInputInactive = "Drive enable input must be active to start autotuning.";

    FennTuningNodeMgr(TzTuning* page, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool CanClose(CSizableChildFrame* frame) override;
    // The panel commands of the context menu: on line only (Start Autotune always).
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // Opens the panel of that host control mode (4, 5 or 6), or brings it forward.
    void OpenPanel(int mode);

protected:
    bool RunCommand(unsigned commandId) override;
    TzAttribute* OwnAttribute(const tuning::Entry& entry) const override;

private:
    TzTuning* Tuning() const;
    TzDrive* FennDrive() const;
    TzDriveNodeMgr* DriveNode() const;
    void FillPanel(const fenn_tuning::Panel& panel, TzPropertiesView& view, bool onLine);
    void StartAutotune();
    void EnableDrive();
};
