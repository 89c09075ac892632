#pragma once
// Analog output bank of a Galt drive: its two outputs, "DAC" instances 1 and 2; and its
// node, one sub-group per output.

#include "drives/io/GaltAnaOut.h"
#include "drives/io/GaltPinBank.h"
#include "drives/models/LegacyPage.h"
#include "drives/models/TzPageNodeMgr.h"

class GaltAnaOutBank : public GaltPinBank<-191, GaltAnaOut, 2> {
public:
    GaltAnaOutBank() : GaltPinBank("Analog Outputs") {}
};

class GaltAnaOutNodeMgr : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 6;

    GaltAnaOutNodeMgr(GaltAnaOutBank* bank, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;

private:
    GaltAnaOutBank* m_pBank;
};
