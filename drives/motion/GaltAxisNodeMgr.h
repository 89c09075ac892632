#pragma once
// The tree node "Tuning" of a Galt drive, over its axis: the gains and step-tuning set-up
// of the velocity and position loops as properties, the loop signals as status (the drive
// root's monitor takes the position, velocity and current loop groups), the step tuning
// commands of either loop, and the autotuning window (view 264) whose "Start Autotune"
// runs the drive's velocity-loop autotuning under a cancel dialog on the user-interface
// thread. Closing one of its windows while a loop is still step tuning offers to stop it.

#include "drives/models/TzPageNodeMgr.h"

#include <memory>

class GaltAxis;
class TzPropertyGroup;

class GaltAxisNodeMgr : public TzPageNodeMgr {
public:
    enum Command : unsigned {
        kStartPositionTuning = 32808,
        kStopPositionTuning = 32809,
        kStartVelocityTuning = 32810,
        kStopVelocityTuning = 32811,
        kClearFaults = 32855,
        kStartAutotune = 32892,
        kAutotuning = 32942,
    };
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 7;
    static constexpr std::uint16_t kAutotuningView = 264;
    static constexpr unsigned kButtonControl = 52514;
    static constexpr const char* kWarning =
        "WARNING -- Excessive tuning step profile values may cause uncontrolled motion.";
    static constexpr const char* kInProgress = "Autotuning is in progress";
    static constexpr const char* kAborted = "Autotuning aborted";

    GaltAxisNodeMgr(TzObject* axis, TzTreeItem* item, TzWorkspaceView* tree);
    ~GaltAxisNodeMgr() override;

    void SetupNode() override;
    TzPropertyGroup* BuildMonitorGroup() override;
    void BuildPropertyRows(RowList& rows) override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    bool CanClose(CSizableChildFrame* frame) override;

    TzPropertyGroup* GetVelocityLoopGroup() const { return m_velocityLoop; }
    TzPropertyGroup* GetPositionLoopGroup() const { return m_positionLoop; }
    TzPropertyGroup* GetCurrentLoopGroup() const { return m_currentLoop.get(); }
    TzPropertyGroup* GetAutotuningGroup() const { return m_autotuning.get(); }

    // The caption of the cancel dialog of a run.
    static std::string CancelCaption();

private:
    GaltAxis* Axis() const { return m_pAxis; }
    bool OnLine() const;
    bool AutotuneSupported() const;
    void OpenAutotuningWindow();
    void FillAutotuningWindow(TzPropertiesView& view);
    void StartAutotuning();

    GaltAxis* m_pAxis;
    std::unique_ptr<TzPropertyGroup> m_autotuning;
    std::unique_ptr<TzPropertyGroup> m_currentLoop;
    TzPropertyGroup* m_velocityLoop = nullptr;
    TzPropertyGroup* m_positionLoop = nullptr;
};

// The context menu of the node (menu 250, pop-up 7).
void RegisterGaltAxisMenu();
