#pragma once
// The tree node of one drive of the Vexa network line, on line or off line: its page
// nodes (some only from a firmware version on, or by edition), the drive's own property
// and status rows, its command rows (reset, save) and its context menu, which the node
// takes from the menu table (RegisterVexaNetworkMenus). The VexaN, VexaNB, VexaNV and
// VexaND root nodes are this node with their Family record.

#include "drives/models/VexaNetworkDrive.h"
#include "framework/views/TzNodeMgr.h"

#include <cstdint>
#include <span>

class VexaNetworkNodeMgr : public TzNodeMgr {
public:
    // Command ids of the network root nodes.
    enum Command : unsigned {
        kResetSelectedDrive = 32844,
        kSetupWizard = 325,
        kDriveReport = 32888,
        kCopyToOffLineAndSave = 32946,
        kExport = 32779,
        kProperties = 32782,
        kUpgradeFirmware = 32848,
        kBatchDownload = 397,
        kDisableAll = 32850,  // the application's command that disables all drives
        // Entries of the menu that the network root node does not take.
        kVelocityControlPanel = 42549,
        kResetToFactorySettings = 42834,
    };
    static constexpr unsigned kServicesControl = 52514;

    // When a child node is shown besides its firmware version.
    enum class Shown { Always, NotHbr, NotLinearOption, HbrOnly };

    // A child node of the drive.
    struct Child {
        int captionId;  // 0: the caption is the literal text
        const char* caption;
        int image;
        bool monitor;  // the drive's "Monitor" child, else the page of the kind
        VexaNetworkDrive::Page page;
        std::uint32_t fromVersion = 0;  // 0: always (checked only where the drive follows its firmware)
        Shown shown = Shown::Always;
    };

    // The node of the EtherCAT objects folder, made on the folder.
    using FolderNode = TzNodeMgr* (*)(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);

    // What differs between the network families.
    struct Family {
        const char* word;  // "VexaNB"
        unsigned menu;
        unsigned helpTopic;
        unsigned propsHelpTopic;
        unsigned saveCommand;
        std::span<const Child> children;
        FolderNode ecatObjectsNode = nullptr;  // null: the folder's plain page node
        FolderNode operationModeNode = nullptr;  // of "ECAT OP Mode"; null: the plain page node
        bool greysDriveCommands = false;  // "Enabled" and "Disable All" greyed and unchecked on the node
    };
    static const Family& VexaN();
    static const Family& VexaNB();
    static const Family& VexaNV();
    static const Family& VexaND();

    ~VexaNetworkNodeMgr() override;

    void SetupNode() override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    void DragCopy(TzTreeItem* dragged) override;
    void Cleanup() override;
    void DoCommand(unsigned) override {}
    void DoCommand2(unsigned commandId, unsigned phase) override;
    void BuildCommandRows(RowList& rows) override;
    TzModelDoc* BuildPropsDoc() override;
    void DefaultAction() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    void OnCopyToOffLineAndSave();
    void OnResetSelectedDrive();
    void OnSaveParameters();
    const Family& GetFamily() const { return m_family; }

protected:
    VexaNetworkNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree, const Family& family);

private:
    bool IsShown(const Child& child) const;
    void BuildChildren();
    void BuildProperties();

    const Family& m_family;
    VexaNetworkDrive* m_pDrive;  // null when the node's object is not a network drive
};
