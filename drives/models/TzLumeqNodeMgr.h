#pragma once
// The tree node of a Galt drive root: its subtree of page nodes, its properties and
// status groups, the commands of the control object (save power-up values, clear
// faults, reset, reset to factory settings, position limits, drivers), its monitor tree,
// and the paste and drop of whole drives, program folders and variable lists. It keeps
// the "Device Net" node in step with the drive's "DNetConfigData" array.

#include "framework/views/TzNodeMgr.h"

#include <QPointer>

#include <functional>

class TzLumeq;
class TzReportView;
class TzVariablesList;

class TzLumeqNodeMgr : public TzNodeMgr {
public:
    enum Command : unsigned {
        kSavePowerUp = 32854,
        kClearFaults = 32855,
        kResetDrive = 32844,
        kFactoryReset = 32936,
        kEnableLimits = 32926,
        kDisableLimits = 32927,
        kResetLimits = 32902,
        kDrivers = 32903,
        kDriveReport = 32888,
        kExport = 32779,
        kCopyToOffLineAndSave = 32946,
        kUpgradeFirmware = 32848,
        kProperties = 32782,
        kRescan = 32793,
    };
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 1;

    // How the reset sequences reach the drive: the encapsulated PCCC command to the
    // storage's node, the DF1 refresh of the node, the waits and the main window's rescan.
    // A member left empty keeps the program's own.
    struct ResetLine {
        std::function<void(unsigned char node, const unsigned char* bytes, unsigned char length)> send;
        std::function<void(unsigned char node)> refresh;
        std::function<void(int milliseconds)> wait;
        std::function<void()> rescan;
    };
    static void SetResetLine(ResetLine line);

    TzLumeqNodeMgr(TzObject* root, TzTreeItem* item, TzWorkspaceView* tree);
    ~TzLumeqNodeMgr() override;

    void SetupNode() override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    bool Delete() override;
    void DoCommand(unsigned commandId) override;
    void DragCopy(TzTreeItem* dragged) override;
    TzPropertyGroup* GetMonitorTree() override;
    bool Overwrite(TzObject* source) override;
    void BuildCommandRows(RowList& rows) override;
    TzPropertyGroup* BuildMonitorGroup() override;
    TzModelDoc* BuildPropsDoc() override;
    void DefaultAction() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    void OnResetDrive();
    void OnFactoryReset();
    void OnDriveReport();
    void OnDrivers();

    TzLumeq* GetRoot() const { return m_pRoot; }
    TzReportView* GetReportView() const;

private:
    bool IsOnLine();
    // The three bytes of the upgrade-mode services, each sent alone; a communication
    // error is ignored (a resetting drive need not answer).
    void SendUpgradeModeSequence(unsigned char node);
    void FollowDeviceNetArray();
    bool CanTake(TzObject* object);

    TzLumeq* m_pRoot;
    TzVariablesList* m_pVariables = nullptr;
    bool m_bDeleting = false;
    QPointer<TzReportView> m_pReportView; // cleared when its window closes
};
