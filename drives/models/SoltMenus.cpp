/*
 * Lays out the context menu of a serial drive as a list of ids. SerialDrivePopup holds what the
 * families share and takes as arguments the three ids that differ; RegisterSoltMenus fills these
 * in for Solt and stores the result under the drive title.
 */
#include "drives/models/SoltMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/models/SoltNodeMgr.h"
#include "framework/views/TzCommandTarget.h"

std::vector<TzMenuTable::Item> SerialDrivePopup(unsigned velocityPanel, unsigned factoryReset, unsigned save)
{
    using M = TzAppMenus;
    using V = VexaANodeMgr;
    // These entries carry two ids, the one sent when chosen and the one whose text is shown:
    // Solt's factory reset sends 42514 but is labelled like VexaA's.
    const V::Family& vexaA = V::VexaA();
    return {
        M::Command(TzCommandId::kCut),
        M::Command(TzCommandId::kCopy),
        M::Command(TzCommandId::kPaste),
        M::Command(TzCommandId::kErase),
        M::Separator(),
        M::Command(V::kDriveReport),
        M::Command(V::kExport),
        M::Command(V::kCopyToOffLineAndSave),
        M::Separator(),
        M::Command(V::kUpgradeFirmware),
        M::Separator(),
        M::Command(V::kProperties),
        M::SubMenu(M::kTitleCommands,
                   {
                       M::Command(velocityPanel, vexaA.velocityPanelCommand),
                       M::Command(V::kResetSelectedDrive),
                       M::Command(factoryReset, vexaA.factoryResetCommand),
                       M::Command(save, vexaA.saveCommand),
                       M::Command(V::kSetupWizard),
                   }),
    };
}

void RegisterSoltMenus()
{
    using S = SoltNodeMgr;
    // Key 306 with pop-up 0 must stay equal to the SetMenu call in SoltNodeMgr::SetupNode.
    TzMenuTable::SetPopup(S::kMenu, 0,
                          {TzAppMenus::Title(TzAppMenus::kTitleDrive),
                           SerialDrivePopup(S::kMenuVelocityPanel, S::kMenuFactoryReset, S::kMenuSaveParameters)});
}
