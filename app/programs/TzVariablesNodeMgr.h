#pragma once
// The tree node of a Galt drive's "Global Variables" list: a node per variable, "Insert
// Variable", the paste or drop of a variable (copied under this list) or of a whole list
// (replacing this one). Variables added to a connected drive make it keep its power-up
// values.

#include "framework/views/TzNodeMgr.h"

class TzVariablesList;

class TzVariablesNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 18;
    static constexpr unsigned kInsertVariable = 32777;
    static constexpr int kVariableImage = 44;
    static constexpr int kMaxInsertSize = 200;

    TzVariablesNodeMgr(TzObject* list, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    void DragCopy(TzTreeItem* dragged) override;
    // Drops the variable nodes and the variables in memory; the drive keeps them.
    void Reset() override;
    void Report(std::string& text) override;

    void OnInsertVariable();
    void OnPaste();

private:
    TzVariablesList* List() const;
    void BuildChildNodes(int reason);
    bool IsChildObject(TzObject* object) const;
};
