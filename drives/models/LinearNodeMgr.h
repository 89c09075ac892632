#pragma once
// The tree node of one linear drive (an Ostrel or Quen axis, or a Travex drive), on line
// or off line: the analog root node's commands, velocity control panel with its jogging,
// factory reset and reports, over the linear drive with its own page nodes, property
// groups, status rows and monitor tree, and its context menu from the menu table
// (RegisterLinearMenus, at start-up). The Ostrel, Quen and Travex root nodes are this node with their
// Family record.

#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaNetworkDrive.h"

#include <span>

class LinearNodeMgr : public VexaANodeMgr {
public:
    // Command ids of the linear root nodes besides the analog ones.
    enum LinearCommand : unsigned {
        kEnableDrive = 42500,
        kDisableAll = 32850,
    };

    // A row of a property or monitor group: a drive attribute (of that id when the name
    // is not unique) or one of a page.
    struct Row {
        const char* name;
        bool onPage = false;
        VexaNetworkDrive::Page page = VexaNetworkDrive::Page::Motor;
        int id = 0;  // 0: the first attribute of the name
    };
    struct RowGroup {
        int nameId;  // 0: the name is the literal text
        const char* name;
        std::span<const Row> rows;
    };
    // A child node: the drive's "Monitor" child, or the page of a kind.
    struct Child {
        int captionId;  // 0: the caption is the literal text
        const char* caption;
        int image;
        bool monitor;
        VexaNetworkDrive::Page page;
        // The page's own node; null: the plain page node.
        TzNodeMgr* (*node)(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree) = nullptr;
    };

    struct Family {
        const VexaANodeMgr::Family& node;  // menus, command ids, help topics, drops
        std::span<const Child> children;
        std::span<const RowGroup> propertyGroups;
        bool operatingModeFirst;  // the status rows and the monitor's "Drive Status" show it
        // A drive dropped on an on-line node: the user is told to use "Replace" (else it
        // overwrites the drive after the enabled test).
        bool replaceOnDrop;
        bool closesTuningWindows;
        // Quen: the Abnormal Moving Protect group, the collision group with the special
        // firmware, the group report after the differences report, the "Linear Converter"
        // monitor group and no "Travex" monitor group.
        bool quen;
        bool travex;  // the Travex monitor tree: ten inputs, no ECAT Homing or "PP Mode"
    };
    static const Family& Ostrel();
    static const Family& Quen();
    static const Family& Travex();

    void SetupNode() override;
    void DragCopy(TzTreeItem* dragged) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    const Family& GetLinearFamily() const { return m_linear; }
    // Quen: the number of parameters under the Group node, taken when it was built.
    int GetGroupParameterCount() const { return m_groupCount; }

protected:
    LinearNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree, const Family& family);

    TzAttribute* DriveAttribute(const std::string& name) const override;
    void CloseTuningWindows() override;
    void BuildMonitorTree(TzPropertyGroup& root) override;
    void BuildChildren() override;
    void BuildProperties() override;
    void AppendDiffReport(std::string& text) override;

private:
    TzAttribute* Find(const Row& row) const;
    void AddGroup(TzPropertyGroup& parent, int nameId, const char* name, std::span<const Row> rows,
                  bool collapsed) const;

    const Family& m_linear;
    VexaNetworkDrive* m_drive;  // null when the node's object is not a linear drive
    int m_groupCount = 0;
};
