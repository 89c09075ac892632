#pragma once
// The tree node of a C source or header file archived in a Galt drive: the generic file
// node's copy, cut and delete, without Export.

#include "app/programs/TzGenFileNodeMgr.h"

class GaltArchivesFileNodeMgr : public TzGenFileNodeMgr {
public:
    static constexpr int kMenuSub = 17;

    using TzGenFileNodeMgr::TzGenFileNodeMgr;
    void SetupNode() override;

protected:
    bool HasExport() const override { return false; }
};
