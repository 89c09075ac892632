#include "drives/models/SoltMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/models/SoltNodeMgr.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"

void RegisterSoltMenus()
{
    using M = TzAppMenus;
    using S = SoltNodeMgr;
    // The menu's own ids of the velocity panel, the factory reset and the save show the
    // texts of the VexaA entries.
    const VexaANodeMgr::Family& vexaA = VexaANodeMgr::VexaA();
    TzMenuTable::SetPopup(S::kMenu, 0,
                          {M::Title(M::kTitleDrive),
                           {
                               M::Command(TzCommandId::kCut),
                               M::Command(TzCommandId::kCopy),
                               M::Command(TzCommandId::kPaste),
                               M::Command(TzCommandId::kErase),
                               M::Separator(),
                               M::Command(S::kDriveReport),
                               M::Command(S::kExport),
                               M::Command(S::kCopyToOffLineAndSave),
                               M::Separator(),
                               M::Command(S::kUpgradeFirmware),
                               M::Separator(),
                               M::Command(S::kProperties),
                               M::SubMenu(M::kTitleCommands,
                                          {
                                              M::Command(S::kMenuVelocityPanel, vexaA.velocityPanelCommand),
                                              M::Command(S::kResetDrive),
                                              M::Command(S::kMenuFactoryReset, vexaA.factoryResetCommand),
                                              M::Command(S::kMenuSaveParameters, vexaA.saveCommand),
                                              M::Command(S::kSetupWizard),
                                          }),
                           }});
}
