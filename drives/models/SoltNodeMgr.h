#pragma once
// The tree node of one Solt drive, on line or off line: its eleven page nodes, the drive's
// property page with its groups, the status rows and monitor tree, its commands (reset,
// factory reset, save, the velocity control panel with its jog worker, copy to the off-line
// database, drive report). The node is the root-node engine of VexaANodeMgr with the Solt
// family's records; the jog runs on its own worker thread while the panel is open.

#include "drives/models/TzPageNodeMgr.h"
#include "drives/models/VexaANodeMgr.h"

#include <functional>
#include <memory>

class QObject;
class SoltDrive;
class SoltJogWorker;
class TzStorage;

class SoltNodeMgr : public VexaANodeMgr {
public:
    enum SoltCommand : unsigned {
        kMenu = 306,
        kSaveParameters = 42502,
        kFactoryReset = 42503,
        kVelocityPanel = 42504,
        // The context menu's own ids for the same three commands.
        kMenuSaveParameters = 42510,
        kMenuFactoryReset = 42514,
        kMenuVelocityPanel = 42515,
        kResetDrive = 32844,
        kStop = 32859,
        kUpgradeFirmware = 32848,
    };
    static constexpr std::uint16_t kPanelIcon = 19731;

    static const Family& Solt();
    // The page nodes in tree order.
    static const std::vector<Child>& Children();

    SoltNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree);
    ~SoltNodeMgr() override;

    void SetupNode() override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    void DragCopy(TzTreeItem* dragged) override;
    void Cleanup() override;
    bool CanClose(CSizableChildFrame* frame) override;
    void DoCommand(unsigned commandId) override;
    void DoCommand2(unsigned, unsigned) override {}
    void BuildCommandRows(RowList& rows) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // Commands.
    void ShowVelocityControlPanel();
    void ResetToFactorySettings();
    void ShowDriveReport();
    void StartJog();
    void StopJog();
    void SetJogState(int state);
    int GetJogState() const;
    bool IsJogRunning() const;
    CSizableChildFrame* GetPanelFrame() const { return m_pPanelFrame; }

protected:
    TzAttribute* DriveAttribute(const std::string& name) const override;
    TzAttribute* DriveAttribute(const std::string& name, int id) const override;
    TzObject* MonitorObject() const override;
    void CloseTuningWindows() override {}
    void BuildMonitorTree(TzPropertyGroup& root) override;

private:
    // Runs a job the jog worker handed over, unless the storage it concerns is no longer
    // this drive's.
    void RunWorkerJob(const TzStorage* about, const std::function<void()>& job);

    SoltDrive* m_pSolt;
    CSizableChildFrame* m_pPanelFrame = nullptr;
    std::unique_ptr<SoltJogWorker> m_pJog;
    std::unique_ptr<QObject> m_pPoster; // the worker's jobs queue here, on the user-interface thread
};
