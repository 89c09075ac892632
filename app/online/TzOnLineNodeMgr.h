#pragma once
// The "On-Line Drives" node at the top of the workspace tree. It keeps the tree in step
// with the on-line root: a node for every drive the scan attaches (the family's root node
// chosen by the drive's class id, or its boot-mode node), gone when the drive leaves the
// root, and for the families with setup wizards the offer to run the wizard.

#include "framework/views/TzNodeMgr.h"

#include <functional>

class TzOnLine;

class TzOnLineNodeMgr : public TzNodeMgr {
public:
    static constexpr int kOffLineRootClass = -181;

    // Makes the node manager of a drive of one class id for its new tree item.
    using NodeMaker = std::function<TzNodeMgr*(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)>;
    struct Kind {
        int image;
        NodeMaker make;
        // The setup-wizard offer: the family word, its key and help context (none: no offer).
        const char* wizardFamily = nullptr;
        const char* wizardKey = nullptr;
        unsigned wizardHelp = 0;
        std::function<void(TzNodeMgr& node)> runWizard = {};
    };
    // The node kind of a class id (null: the drive gets no tree item).
    static const Kind* KindOf(int classId);
    // Installs (or with an empty maker removes) the node kind of a class id; the families
    // whose root nodes are built are installed from the start.
    static void SetKind(int classId, Kind kind);

    TzOnLineNodeMgr(TzOnLine* onLine, TzTreeItem* item, TzWorkspaceView* tree);
    ~TzOnLineNodeMgr() override;

    void SetupNode() override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    virtual bool IsOnLineSibling(TzObject* object);
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // The "On-Line" menu (only in test mode) and its one entry.
    static constexpr unsigned kMenuId = 250;
    static constexpr unsigned kSelfTest = 32852;

private:
    void AddDriveNodes(bool select);
    void RemoveLostNodes();

    TzOnLine* m_pOnLine;
};
