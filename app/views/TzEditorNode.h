#pragma once
// What the program editor needs of the workspace node that opened it: whether the file
// belongs to a program project, the project build, and the node manager whose tree item
// the locate command shows.

class TzNodeMgr;

class TzEditorNode {
public:
    virtual ~TzEditorNode() = default;
    virtual bool IsInProject() = 0;
    virtual void BuildProject() = 0;
    virtual TzNodeMgr* GetEditorNodeMgr() = 0;
};
