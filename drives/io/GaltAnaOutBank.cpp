#include "drives/io/GaltAnaOutBank.h"

#include "drives/io/GaltPinNode.h"

GaltAnaOutNodeMgr::GaltAnaOutNodeMgr(GaltAnaOutBank* bank, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, bank, tree), m_pBank(bank)
{
}

void GaltAnaOutNodeMgr::SetupNode()
{
    if (!m_pBank)
        return;
    const auto pins = m_pBank->PinList();
    galt_pins::SetUpAnalog(*this,
                           {{"%s - Analog Outputs", "Analog Outputs", kMenu, kMenuSub, 19717, 1012, 1041},
                            "Analog Output %d",
                            {"Name", "Mode", "Source", "Scale", "Offset", "Manual Value"},
                            {"Output"}},
                           m_pBank, {pins.begin(), pins.end()});
}
