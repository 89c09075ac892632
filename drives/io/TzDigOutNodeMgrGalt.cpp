#include "drives/io/TzDigOutNodeMgrGalt.h"

#include "drives/io/GaltPinNode.h"
#include "drives/io/TzDigOutBankGalt.h"
#include "drives/models/TzLumeq.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"

#include <string>

namespace {

constexpr unsigned kButtonControl = 52514;

} // namespace

TzDigOutNodeMgrGalt::TzDigOutNodeMgrGalt(TzDigOutBankGalt* bank, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, bank, tree), m_pBank(bank)
{
}

void TzDigOutNodeMgrGalt::SetupNode()
{
    if (!m_pBank)
        return;
    galt_pins::SetUp(*this, {"%s - Digital Outputs", "Digital Outputs", kMenu, kMenuSub, 19713, 1022, 1048}, m_pBank,
                     m_pBank->Pins());
    SetHasCommands(true);
}

void TzDigOutNodeMgrGalt::BuildCommandRows(RowList& rows)
{
    for (int i = 1; i <= TzDigOutBankGalt::kPins; ++i)
        rows.push_back(new TzCommandRow("Toggle Output " + std::to_string(i), ToggleCommand(i), this, kButtonControl));
    rows.push_back(new TzCommandRow("Turn All On", kTurnAllOn, this, kButtonControl));
    rows.push_back(new TzCommandRow("Turn All Off", kTurnAllOff, this, kButtonControl));
}

bool TzDigOutNodeMgrGalt::IsDriveOnLine() const
{
    TzDevice* device = m_pBank ? m_pBank->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

void TzDigOutNodeMgrGalt::SetAll(bool on)
{
    if (!m_pBank)
        return;
    auto* root = dynamic_cast<TzLumeq*>(m_pBank->GetParent());
    auto* word = root ? dynamic_cast<TzLongAttribute*>(root->Find("Digital Output State")) : nullptr;
    if (word && word->IsSupported()) {
        word->Refresh(false);
        const std::int32_t value = word->GetInternalValue();
        word->SetInternalValue(on ? (value | 0xFF) : (value & ~0xFF));
        return;
    }
    for (int i = 1; i <= TzDigOutBankGalt::kPins; ++i) {
        TzDigOutGalt* pin = m_pBank->GetPin(i);
        (on ? pin->OnCommand() : pin->OffCommand()).Execute(true);
    }
}

void TzDigOutNodeMgrGalt::DoCommand(unsigned commandId)
{
    if (!m_pBank)
        return;
    // The command rows stay in an off-line drive's view; there they would only rewrite the
    // stored output word, so they say why nothing happens, once.
    if (!IsDriveOnLine()) {
        TzMsgBox().Show(TzCommand::kOffLineMessage);
        return;
    }
    if (commandId == kTurnAllOn || commandId == kTurnAllOff) {
        SetAll(commandId == kTurnAllOn);
        return;
    }
    for (int i = 1; i <= TzDigOutBankGalt::kPins; ++i)
        if (commandId == ToggleCommand(i))
            m_pBank->GetPin(i)->Toggle();
}

bool TzDigOutNodeMgrGalt::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    const bool ours = commandId == kTurnAllOn || commandId == kTurnAllOff ||
                      (commandId >= ToggleCommand(1) && commandId <= ToggleCommand(TzDigOutBankGalt::kPins));
    if (!ours)
        return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    if (ui)
        ui->Enable(IsDriveOnLine());
    else
        DoCommand(commandId);
    return true;
}
