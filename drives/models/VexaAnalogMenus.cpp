/*
 * Builds the root pop-up of the analog drives as a list of menu items and installs it in the menu
 * table. VexaAnalogRootPopup makes the list from one family's command ids, and
 * RegisterVexaAnalogMenus calls it once per family and stores the result under that family's menu
 * id. Registration requests the full list, with the Modbus report.
 */
#include "drives/models/VexaAnalogMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/models/VexaANodeMgr.h"

std::vector<TzMenuTable::Item> VexaAnalogRootPopup(const VexaANodeMgr::Family& family, bool modbusReport)
{
    using M = TzAppMenus;
    using V = VexaANodeMgr;
    const V::Family& vexaA = V::VexaA();
    std::vector<TzMenuTable::Item> items = M::WithEditEntries({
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
    // The entry is found by command id, not by place, so reordering the layout does no harm. Only
    // top-level items are searched; the commands submenu is not.
    if (!modbusReport)
        std::erase_if(items, [](const TzMenuTable::Item& item) { return item.command == V::kModbusReport; });
    return items;
}

void RegisterVexaAnalogMenus()
{
    for (const VexaANodeMgr::Family* family :
         {&VexaANodeMgr::VexaA(), &VexaANodeMgr::VexaAB(), &VexaANodeMgr::VexaAD(), &VexaANodeMgr::VexaT()})
        TzMenuTable::SetPopup(family->menu, 0,
                              {TzAppMenus::Title(TzAppMenus::kTitleDrive), VexaAnalogRootPopup(*family, true)});
}
