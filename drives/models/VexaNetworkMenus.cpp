#include "drives/models/VexaNetworkMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaNetworkNodeMgr.h"
#include "drives/pdo/TzPdoNodeMgr.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"
#include "framework/views/TzMenuTable.h"

namespace {

using Node = VexaNetworkNodeMgr;

// The root pop-up of one family; the network drives' own ids of the velocity panel, the
// factory reset and the save show the texts of the VexaA entries.
std::vector<TzMenuTable::Item> RootPopup(const Node::Family& family)
{
    using M = TzAppMenus;
    const VexaANodeMgr::Family& vexaA = VexaANodeMgr::VexaA();
    return M::WithEditEntries({
        M::Command(Node::kDriveReport),
        M::Command(Node::kExport),
        M::Command(Node::kCopyToOffLineAndSave),
        M::Separator(),
        M::Command(Node::kUpgradeFirmware),
        M::Command(Node::kBatchDownload),
        M::Separator(),
        M::Command(Node::kProperties),
        M::SubMenu(M::kTitleCommands,
                   {
                       M::Command(Node::kVelocityControlPanel, vexaA.velocityPanelCommand),
                       M::Command(Node::kResetSelectedDrive),
                       M::Command(Node::kResetToFactorySettings, vexaA.factoryResetCommand),
                       M::Command(family.saveCommand, vexaA.saveCommand),
                       M::Command(Node::kSetupWizard),
                   }),
    });
}

} // namespace

void RegisterVexaNetworkMenus()
{
    for (const Node::Family* family : {&Node::VexaN(), &Node::VexaNB(), &Node::VexaNV(), &Node::VexaND()})
        TzMenuTable::SetPopup(family->menu, 0, {TzAppMenus::Title(TzAppMenus::kTitleDrive), RootPopup(*family)});
    // The page menu of the EtherCAT object pages.
    for (const TzPdoFamily* family : {&VexaNPdo(), &VexaNBPdo(), &VexaNVPdo(), &VexaNDPdo()})
        TzMenuTable::SetPopup(
            family->menu, static_cast<unsigned>(family->subMenu),
            {TzAppMenus::Title(TzAppMenus::kTitleGroup), {TzAppMenus::Command(TzPdoNodeMgr::kProperties)}});
}
