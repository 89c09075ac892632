#include "drives/io/GaltAnaInBank.h"

#include "drives/io/GaltPinNode.h"

GaltAnaInNodeMgr::GaltAnaInNodeMgr(GaltAnaInBank* bank, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, bank, tree), m_pBank(bank)
{
}

void GaltAnaInNodeMgr::SetupNode()
{
    if (!m_pBank)
        return;
    const auto pins = m_pBank->PinList();
    galt_pins::SetUpAnalog(*this,
                           {{"%s - Analog Inputs", "Analog Inputs", kMenu, kMenuSub, 294, 1011, 1040},
                            "Analog Input %d",
                            {"Name", "Scale", "Offset"},
                            {"Input", "Output"}},
                           m_pBank, {pins.begin(), pins.end()});
}
