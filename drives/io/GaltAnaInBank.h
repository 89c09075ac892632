#pragma once
// Analog input bank of a Galt drive: its two inputs, "ADC" instances 6 and 7; and its node,
// one sub-group per input.

#include "drives/io/GaltAnaIn.h"
#include "drives/io/GaltPinBank.h"
#include "drives/models/LegacyPage.h"
#include "drives/models/TzPageNodeMgr.h"

class GaltAnaInBank : public GaltPinBank<-192, GaltAnaIn, 2> {
public:
    GaltAnaInBank() : GaltPinBank("Analog Inputs") {}
};

class GaltAnaInNodeMgr : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 5;

    GaltAnaInNodeMgr(GaltAnaInBank* bank, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;

private:
    GaltAnaInBank* m_pBank;
};
