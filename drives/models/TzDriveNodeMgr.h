#pragma once
// The tree node of a Fenn drive, on line and off line: its page nodes, property and
// status groups, monitor tree and commands (control panels, clear faults, reset, reset
// of the personality EEPROM, report, SERCOS activation, copy, paste, delete). It runs the
// drive's control panels: one properties window at a time, tied to the drive's "Host
// Control Mode" (1 velocity, 2 current, 3 indexing; the tuning and encoder nodes open
// theirs, modes 4 to 6 and 8 to 12, through this node). Its tables are in
// drives/models/FennNodeTables.

#include "framework/views/TzNodeMgr.h"

#include <QPointer>

#include <cstdint>
#include <string>

class CSizableChildFrame;
class TzDrive;
class TzPropertiesView;
class TzReportView;

class TzDriveNodeMgr : public TzNodeMgr {
public:
    enum Command : unsigned {
        kVelocityPanel = 32843,
        kCurrentPanel = 32842,
        kIndexingPanel = 32825,
        kClearFaults = 32855,
        kResetDrive = 32844,
        kResetEeprom = 32845,
        kDriveReport = 32888,
        kExport = 32779,
        kCopyToOffLineAndSave = 32946,
        kUpgradeFirmware = 32848,
        kSercosActivation = 32931,
        kProperties = 32782,
        kSetToZero = 32857,
        kEnableDrive = 32858,
        kDisableDrive = 32859,
        kDefineHome = 32890,
        // Main-window commands: reset the drive as a non-SERCOS or as a SERCOS drive.
        kResetAsNonSercos = 32934,
        kResetAsSercos = 32932,
    };
    static constexpr unsigned kMenu = 251;
    static constexpr int kMenuSub = 2;
    static constexpr int kSercosCapableMenuSub = 22;
    static constexpr std::uint16_t kPanelIcon = 19731;
    static constexpr unsigned kServicesControl = 52514;

    TzDriveNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree);
    ~TzDriveNodeMgr() override;

    // "Reset EEPROM to Factory Settings" of a connected drive: the question, the EEPROM
    // reset, then the drive's reset and restart; the drive's name is read again after a
    // refusal and after the reset, and also after a failed reset request when asked.
    static void ResetToFactory(TzDrive& drive, bool refreshAfterFailedReset);

    void SetupNode() override;
    bool CanClose(CSizableChildFrame* frame) override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    void DoCommand(unsigned commandId) override;
    // "Disable Drive" is given as a stop (TzKestDevice::Disable).
    bool GivesStop(unsigned commandId) const override { return commandId == kDisableDrive; }
    void DragCopy(TzTreeItem* dragged) override;
    TzPropertyGroup* GetMonitorTree() override;
    bool Overwrite(TzObject* source) override;
    void BuildCommandRows(RowList& rows) override;
    TzModelDoc* BuildPropsDoc() override;
    void DefaultAction() override;
    virtual bool CanAcceptDrive(TzObject* object);
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Control panels.
    // The panel the drive records in its "Host Control Mode", read again from a connected
    // drive; 0 (none) when that read failed, so that no panel opens, disables the drive or
    // writes the mode from a value the drive did not give.
    static int RecordedPanelMode(TzDrive& drive);
    bool ActivateControlPanel(int mode);
    bool CloseControlPanel();
    // Null when the user refuses, or when "Drive Enabled" or "Host Control Mode" could not be
    // read again from a connected drive (said; nothing sent); `sidePanes` false leaves the
    // status and services panes out of this view alone.
    TzPropertiesView* OpenControlPanel(int mode, const std::string& title, std::uint16_t iconId, TzNodeMgr* owner,
                                       bool sidePanes = true);
    bool IsCommandEnabled(unsigned commandId);
    int GetPanelMode() const { return m_panelMode; }
    CSizableChildFrame* GetPanelFrame() const { return m_pPanelFrame; }
    TzPropertiesView* GetPanelView() const { return m_pPanelView; }

    // Command handlers.
    void OnVelocityControlPanel();
    void OnCurrentControlPanel();
    void OnIndexingControlPanel();
    void OnResetEeprom();
    void OnSetToZero();
    void OnDisableDrive();
    void OnDefineHome();
    void OnSercosActivation();
    void OnDriveReport();
    void OnCut();
    void OnDelete();
    void OnPaste();

    TzDrive* GetDrive() const { return m_pDrive; }
    // The report window last opened for the node.
    TzReportView* GetReportView() const;

private:
    void BuildChildren();
    bool IsOnLine();
    void ShowPanel(int mode, const char* title, unsigned helpTopic);
    void ForgetPanel();

    TzDrive* m_pDrive;
    int m_panelMode = 0;
    CSizableChildFrame* m_pPanelFrame = nullptr;
    TzPropertiesView* m_pPanelView = nullptr;
    TzAttribute* m_pHostControlMode = nullptr;
    QPointer<TzReportView> m_pReportView; // cleared when its window closes
};
