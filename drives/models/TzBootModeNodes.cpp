/*
 * Ties the boot-mode drive classes to the tree nodes that load new firmware into them, and puts
 * the firmware entry into those nodes' context menus. NodeKinds gives a table that pairs a drive
 * object's class id with a function that makes its node. RegisterMenus adds the pop-ups, and a
 * command chosen there reaches OnFirmwareCommand, which hands it to the application's firmware
 * service. The only state kept is the table, which is built once.
 */
#include "drives/models/TzBootModeNodes.h"

#include "app/services/AppServices.h"
#include "app/services/TzFirmwareCommands.h"
#include "app/shell/TzAppMenus.h"
#include "drives/models/BrennBrokenDrive.h"
#include "drives/models/FennBrokenNodeMgr.h"
#include "drives/models/GaltBrokenNodeMgr.h"
#include "drives/models/OstrelBrokenDrive.h"
#include "drives/models/PramoBrokenDrive.h"
#include "drives/models/QuenBrokenDrive.h"
#include "drives/models/SoltBrokenDrive.h"
#include "drives/models/TravexBrokenDrive.h"
#include "drives/models/TzBrokenDrive.h"
#include "drives/models/VexaABBrokenDrive.h"
#include "drives/models/VexaABrokenDrive.h"
#include "drives/models/VexaADBrokenDrive.h"
#include "drives/models/VexaNBBrokenDrive.h"
#include "drives/models/VexaNBrokenDrive.h"
#include "drives/models/VexaNDBrokenDrive.h"
#include "drives/models/VexaNVBrokenDrive.h"
#include "drives/models/VexaTBrokenDrive.h"
#include "framework/views/TzCommandTarget.h"

namespace boot_mode {

namespace {

// Gives a node class a plain function with the NodeMaker signature, since a constructor's address
// cannot be stored in the table. The node comes from new and nothing here keeps it.
template <class Node>
TzNodeMgr* Make(TzObject* drive, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    return new Node(drive, item, tree);
}

constexpr unsigned kUpgradeFirmware = 32848;
constexpr unsigned kBatchDownload = 397;

} // namespace

const std::vector<NodeKind>& NodeKinds()
{
    // A local static is built on the first call, so the family records are asked for their class
    // ids at that point, and the returned reference stays valid afterwards.
    static const std::vector<NodeKind> kinds = {
        {VexaA().classId, &Make<VexaABrokenNodeMgr>},   {VexaAB().classId, &Make<VexaABBrokenNodeMgr>},
        {VexaAD().classId, &Make<VexaADBrokenNodeMgr>}, {VexaT().classId, &Make<VexaTBrokenNodeMgr>},
        {VexaN().classId, &Make<VexaNBrokenNodeMgr>},   {VexaNB().classId, &Make<VexaNBBrokenNodeMgr>},
        {VexaNV().classId, &Make<VexaNVBrokenNodeMgr>}, {VexaND().classId, &Make<VexaNDBrokenNodeMgr>},
        {Ostrel().classId, &Make<OstrelBrokenNodeMgr>}, {Travex().classId, &Make<TravexBrokenNodeMgr>},
        {Quen().classId, &Make<QuenBrokenNodeMgr>},     {Solt().classId, &Make<SoltBrokenNodeMgr>},
        {Brenn().classId, &Make<BrennBrokenNodeMgr>},   {Pramo().classId, &Make<PramoBrokenNodeMgr>},
        {TzBrokenDrive::kClassId, &Make<FennBrokenNodeMgr>},
        {GaltBrokenDrive::kBrokenClassId, &Make<GaltBrokenNodeMgr>},
    };
    return kinds;
}

bool OnFirmwareCommand(unsigned commandId, TzCmdUI* ui)
{
    if (commandId != kUpgradeFirmware && commandId != kBatchDownload)
        return false;
    TzFirmwareCommands* app = app_services::Firmware();
    // With a ui the menu only asks for the entry's state, so no dialog runs. Without one the
    // command runs, and it counts as handled even when there is no firmware service.
    if (ui) {
        ui->Enable(app != nullptr);
        return true;
    }
    if (app && commandId == kUpgradeFirmware)
        app->OnUpgradeFirmware();
    else if (app)
        app->OnBatchDownload();
    return true;
}

void RegisterMenus()
{
    const TzMenuTable::Popup popup{"BrokenMenu", {TzAppMenus::Command(kUpgradeFirmware)}};
    for (const BlockNodeFamily* family : {&VexaANode(), &VexaABNode(), &VexaADNode(), &VexaTNode(), &VexaNNode(),
                                          &VexaNBNode(), &VexaNVNode(), &VexaNDNode(), &OstrelNode(), &TravexNode(),
                                          &QuenNode()})
        TzMenuTable::SetPopup(family->menu, kBrokenSubMenu, popup);
    TzMenuTable::SetPopup(SoltNode().menu, static_cast<unsigned>(SoltNode().subMenu), popup);
    TzMenuTable::SetPopup(FennBrokenNodeMgr::kMenu, static_cast<unsigned>(FennBrokenNodeMgr::kSubMenu), popup);
    TzMenuTable::SetPopup(GaltBrokenNodeMgr::kMenu, static_cast<unsigned>(GaltBrokenNodeMgr::kSubMenu),
                          {"Broken", {TzAppMenus::Command(kUpgradeFirmware)}});
}

} // namespace boot_mode
