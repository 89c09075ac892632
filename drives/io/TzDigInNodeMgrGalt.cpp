/*
 * Hands the input bank, its pins and this node's titles, menu and help numbers to the shared pin
 * setup, or does nothing without a bank.
 */
#include "drives/io/TzDigInNodeMgrGalt.h"

#include "drives/io/GaltPinNode.h"
#include "drives/io/TzDigInBankGalt.h"

TzDigInNodeMgrGalt::TzDigInNodeMgrGalt(TzDigInBankGalt* bank, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, bank, tree), m_pBank(bank)
{
}

void TzDigInNodeMgrGalt::SetupNode()
{
    if (!m_pBank)
        return;
    galt_pins::SetUp(*this, {"%s - Digital Inputs", "Digital Inputs", kMenu, kMenuSub, 19721, 1021, 1047}, m_pBank,
                     m_pBank->Pins());
}
