#pragma once
// The tree node of a file of the Galt drive's "Files" folder (and, through its subclass,
// of an archived source or header file): exported to the PC, copied, cut and deleted.

#include "framework/views/TzNodeMgr.h"

class TzFile;

class TzGenFileNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 26;
    static constexpr unsigned kExport = 32898;
    static constexpr int kImage = 17;

    TzGenFileNodeMgr(TzObject* file, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    void OnCut();
    void OnDelete();
    void OnExport();

protected:
    // Whether the node offers Export.
    virtual bool HasExport() const { return true; }

    TzFile* m_pFile;
};
