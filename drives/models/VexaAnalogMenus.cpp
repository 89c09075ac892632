#include "drives/models/VexaAnalogMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/models/VexaANodeMgr.h"

namespace {

// The root pop-up of one family; the family's own ids show the VexaA entries' texts.
std::vector<TzMenuTable::Item> RootPopup(const VexaANodeMgr::Family& family)
{
    using M = TzAppMenus;
    using V = VexaANodeMgr;
    const V::Family& vexaA = V::VexaA();
    return M::WithEditEntries({
        M::Command(V::kDriveReport),
        M::Command(V::kModbusReport),
        M::Command(V::kExport),
        M::Command(V::kCopyToOffLineAndSave),
        M::Separator(),
        M::Command(V::kUpgradeFirmware),
        M::Command(V::kBatchDownload),
        M::Separator(),
        M::Command(V::kProperties),
        M::SubMenu(M::kTitleCommands,
                   {
                       M::Command(family.velocityPanelCommand, vexaA.velocityPanelCommand),
                       M::Command(V::kResetSelectedDrive),
                       M::Command(family.factoryResetCommand, vexaA.factoryResetCommand),
                       M::Command(family.saveCommand, vexaA.saveCommand),
                       M::Command(V::kSetupWizard),
                   }),
    });
}

} // namespace

void RegisterVexaAnalogMenus()
{
    for (const VexaANodeMgr::Family* family :
         {&VexaANodeMgr::VexaA(), &VexaANodeMgr::VexaAB(), &VexaANodeMgr::VexaAD(), &VexaANodeMgr::VexaT()})
        TzMenuTable::SetPopup(family->menu, 0, {TzAppMenus::Title(TzAppMenus::kTitleDrive), RootPopup(*family)});
}
