#pragma once
// The "Motion" node of a Galt drive: the "Jog", "Move", "Cam" (only when the drive has the
// cam) and "Gear" nodes below it, and a cam pasted or dropped on it, which overwrites the
// drive's cam. Anything else is refused without a word.

#include "framework/views/TzNodeMgr.h"

class TzMotionNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 2;

    TzMotionNodeMgr(TzObject* motion, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    // A cam from elsewhere overwrites this drive's cam; its own cam changes nothing.
    void DragCopy(TzTreeItem* dragged) override;
    // The cam node's overwrite with the cam (null: the clipboard's); false for another
    // object, without a cam node, and without a clipboard.
    bool Overwrite(TzObject* source) override;
    void Report(std::string& text) override;
    // Paste (57637): enabled while the clipboard holds a cam.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

private:
    void OnPaste();
};
