#pragma once
// The "Indexing Control" and "Indexing Teaching" nodes under an analog Vexa drive's
// "Control Panel": views on the drive's index table that send the same commands as the
// index node's tool windows. The control node edits "Index Number" and starts and stops
// an index or homing; the teaching node jogs, shows the position and copies it into the
// unlocked entries. One engine per node kind; each family is a record.

#include "drives/motion/MotionNodeMgr.h"

namespace motion {

struct PanelFamily;

class IndexingControlPanelNodeMgr : public MotionPageNodeMgr {
public:
    IndexingControlPanelNodeMgr(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree, const PanelFamily& family);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    // An index or a homing started on the drive and not stopped since is stopped when the
    // panel's window closes.
    bool CanClose(CSizableChildFrame* frame) override;

    IndexTable* GetIndex() const { return m_pIndex; }

protected:
    std::span<const unsigned> ListedCommands() const override;

private:
    const PanelFamily& m_family;
    IndexTable* m_pIndex;
};

class IndexingTeachingPanelNodeMgr : public MotionPageNodeMgr {
public:
    IndexingTeachingPanelNodeMgr(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree, const PanelFamily& family);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    void DoCommand2(unsigned commandId, unsigned phase) override;

    IndexTable* GetIndex() const { return m_pIndex; }

protected:
    std::span<const unsigned> ListedCommands() const override;

private:
    const PanelFamily& m_family;
    IndexTable* m_pIndex;
};

} // namespace motion
