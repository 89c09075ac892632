#pragma once
// The tree node of a Galt drive's folder of one kind of object (the programs of
// "Programs", the global variables of "Global Variables"): a node per member, the paste
// or drop of a member (copied under this folder) or of a whole folder of the kind
// (replacing this one), and the folder's line in the drive report. Members added to a
// connected drive make the drive keep its power-up values.

#include "framework/views/TzNodeMgr.h"

class TzMemberFolderNodeMgr : public TzNodeMgr {
public:
    struct Kind {
        int folderClass;
        int memberClass;
        const char* title; // the report line and the property group
    };

    TzMemberFolderNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree, Kind kind);

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    void DragCopy(TzTreeItem* dragged) override;
    // The title when the folder has members; the members' nodes add their own lines.
    void Report(std::string& text) override;

    void OnPaste();

protected:
    // Whether the child gets a node, with which image, and the node.
    virtual bool ShowsChild(TzObject* child) = 0;
    virtual int ChildImage() const = 0;
    virtual TzNodeMgr* NewChildNode(TzObject* child, TzTreeItem* item) = 0;

    // Paste's enabled state: the clipboard holds a folder or a member of the kind.
    bool ClipboardFits() const;
    bool IsChildObject(TzObject* object) const;
    const Kind& GetKind() const { return m_kind; }

private:
    void BuildChildNodes(int reason);

    Kind m_kind;
};
