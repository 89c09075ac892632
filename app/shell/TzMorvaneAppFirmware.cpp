// The firmware dialogs of the application: "Upgrade Firmware..." and "Batch Download..."
// (the menu commands post the rescan once they close, TzMorvaneApp::RunFirmwareCommand).

#include "app/online/TzOnLine.h"
#include "app/shell/TzFWUpgrade.h"
#include "app/shell/TzFWUpgradeASIC.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzNodeMgr.h"

namespace {

template <class Dialog>
bool RunDialog(TzNodeMgr* onLineNode)
{
    auto* onLine = onLineNode ? dynamic_cast<TzOnLine*>(onLineNode->GetObject()) : nullptr;
    if (!onLine)
        return false;
    Dialog dialog(onLine, onLineNode, nullptr);
    TzModalDialog::Exec(dialog);
    return true;
}

} // namespace

bool TzMorvaneApp::RunFirmwareUpgrade()
{
    return RunDialog<TzFWUpgrade>(GetOnLineNodeMgr());
}

bool TzMorvaneApp::RunBatchDownload()
{
    return RunDialog<TzFWUpgradeASIC>(GetOnLineNodeMgr());
}
