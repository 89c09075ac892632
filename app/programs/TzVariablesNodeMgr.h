#pragma once
// The tree node of a Galt drive's "Global Variables" list: a node per variable, "Insert
// Variable", the paste or drop of a variable (copied under this list) or of a whole list
// (replacing this one). Variables added to a connected drive make it keep its power-up
// values.

#include "app/programs/TzMemberFolderNodeMgr.h"

class TzVariablesList;

class TzVariablesNodeMgr : public TzMemberFolderNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 18;
    static constexpr unsigned kInsertVariable = 32777;
    static constexpr int kVariableImage = 44;
    static constexpr int kMaxInsertSize = 200;

    TzVariablesNodeMgr(TzObject* list, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    // Drops the variable nodes and the variables in memory; the drive keeps them.
    void Reset() override;

    void OnInsertVariable();

protected:
    // A variable whose allocation failed in a copy has no elements and gets no node.
    bool ShowsChild(TzObject* child) override;
    int ChildImage() const override { return kVariableImage; }
    TzNodeMgr* NewChildNode(TzObject* child, TzTreeItem* item) override;

private:
    TzVariablesList* List() const;
};
