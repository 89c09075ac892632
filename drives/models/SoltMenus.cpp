#include "drives/models/SoltMenus.h"

#include "drives/models/SoltNodeMgr.h"
#include "framework/views/TzMenuTable.h"

void RegisterSoltMenus()
{
    if (TzMenuTable::Has(SoltNodeMgr::kMenu))
        return;
    using Item = TzMenuTable::Item;
    const Item separator{"", 0};
    TzMenuTable::Set(SoltNodeMgr::kMenu,
                     {{"Solt Drive",
                       {{"Cut", 57635},
                        {"Copy", 57634},
                        {"Paste", 57637},
                        {"Delete", 57632},
                        separator,
                        {"Drive Report", SoltNodeMgr::kDriveReport},
                        {"Export", SoltNodeMgr::kExport},
                        {"Copy to Offline and Save", SoltNodeMgr::kCopyToOffLineAndSave},
                        separator,
                        {"Upgrade Firmware...", SoltNodeMgr::kUpgradeFirmware},
                        separator,
                        {"Properties...", SoltNodeMgr::kProperties},
                        {"Commands",
                         0,
                         {{"Velocity Control Panel...", SoltNodeMgr::kMenuVelocityPanel},
                          {"Reset Drive", SoltNodeMgr::kResetDrive},
                          {"Reset to Factory Settings", SoltNodeMgr::kMenuFactoryReset},
                          {"Save Parameters", SoltNodeMgr::kMenuSaveParameters},
                          {"Setup Wizard...", SoltNodeMgr::kSetupWizard}}}}}});
}
