/*
 * Fills TzMenuTable with the context menus of the motion nodes, each stored under a menu number
 * and a popup number. Most numbers come from the family's node record, the rest from literals or a
 * list of menu numbers. The entries use the command constants of the node managers, so a menu item
 * and the code that handles it share one id.
 */
#include "drives/motion/MotionMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/motion/FollowerNodeMgr.h"
#include "drives/motion/HomingNodeMgr.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/TzIndexingNodeMgr.h"
#include "framework/views/TzMenuTable.h"

void RegisterMotionMenus()
{
    using M = TzAppMenus;
    // The list holds the addresses of the records, so the accessors must return references to
    // lasting objects. Each record brings its own menu and popup number; another family with the
    // same two entries only needs adding to this list.
    for (const motion::IndexNodeRecord* family : {&motion::VexaAIndexNode(), &motion::VexaABIndexNode(),
                                                  &motion::VexaADIndexNode(), &motion::VexaTIndexNode(),
                                                  &motion::BrennIndexNode(), &motion::PramoIndexNode()})
        TzMenuTable::SetPopup(family->menu, family->popup,
                              {"Indexing",
                               {M::Command(motion::MotionNodeMgr::kProperties),
                                M::SubMenu(M::kTitleCommands, {M::Command(motion::MotionNodeMgr::kIndexingControlPanel)})}});
    // Menu 500's popup 18 is already the EtherCAT object pages' one, the same entry.
    for (unsigned menu : {370u, 61500u, 450u})
        TzMenuTable::SetPopup(menu, 18, {M::Title(M::kTitleGroup), {M::Command(motion::MotionNodeMgr::kProperties)}});
    // The "Homing" nodes (popup 4): "Properties..." alone.
    for (const motion::HomingNodeRecord* family : {&motion::VexaAHomingNode(), &motion::VexaABHomingNode(),
                                                   &motion::VexaADHomingNode(), &motion::VexaTHomingNode(),
                                                   &motion::BrennHomingNode(), &motion::PramoHomingNode()})
        TzMenuTable::SetPopup(family->menu, motion::HomingNodeMgr::kPopup,
                              {"Homing", {M::Command(motion::MotionNodeMgr::kProperties)}});
    // This record names its own popup number, so it cannot join the loop above, which puts each
    // family under HomingNodeMgr::kPopup.
    TzMenuTable::SetPopup(motion::FennHomingNode().menu, static_cast<unsigned>(motion::FennHomingNode().popup),
                          {"Homing", {M::Command(motion::MotionNodeMgr::kProperties)}});
    // This node has its own panel command, kIndexingPanel, with its text written out here, so it
    // does not share the popup of the first loop.
    TzMenuTable::SetPopup(TzIndexingNodeMgr::kMenu, TzIndexingNodeMgr::kMenuSub,
                          {"Indexing",
                           {M::Command(motion::MotionNodeMgr::kProperties),
                            {"Commands", {{"Indexing Control Panel...", TzIndexingNodeMgr::kIndexingPanel}}}}});
    // Only menu numbers are listed here, not records; each gets the same popup number and entry as
    // the homing loop above.
    for (unsigned menu : motion::EcatHomingMenus())
        TzMenuTable::SetPopup(menu, motion::HomingNodeMgr::kPopup,
                              {"Homing", {M::Command(motion::MotionNodeMgr::kProperties)}});
    // The "Follower" nodes: "Properties..." alone.
    for (const motion::FollowerNodeRecord* family : motion::FollowerNodes())
        TzMenuTable::SetPopup(family->menu, family->popup,
                              {"Follower", {M::Command(motion::FollowerNodeMgr::kProperties)}});
}
