/*
 * Chooses and builds the tree node of a group mode folder. The folder's family record decides: a
 * table pairs each record accessor with a maker of the matching node class, and the entry whose
 * record is the folder's own is used. An object of another class, or a folder whose record is not
 * in the table, gives null.
 */
#include "drives/params/GroupModeNodes.h"

#include "drives/params/VexaABGroupMode.h"
#include "drives/params/VexaADGroupMode.h"
#include "drives/params/VexaAGroupMode.h"
#include "drives/params/VexaNBGroupMode.h"
#include "drives/params/VexaNDGroupMode.h"
#include "drives/params/VexaNGroupMode.h"
#include "drives/params/VexaNVGroupMode.h"
#include "drives/params/OstrelGroupMode.h"
#include "drives/params/QuenGroupMode.h"
#include "drives/params/TravexGroupMode.h"
#include "drives/params/VexaTGroupMode.h"

namespace group_mode {

namespace {

template <class Node>
TzNodeMgr* Make(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
{
    return new Node(folder, item, tree);
}

struct FolderNode {
    const Family& (*family)();
    TzNodeMgr* (*make)(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
};

const FolderNode kFolderNodes[] = {
    {&VexaA, &Make<VexaAGroupModeNodeMgr>},   {&VexaAB, &Make<VexaABGroupModeNodeMgr>},
    {&VexaAD, &Make<VexaADGroupModeNodeMgr>}, {&VexaN, &Make<VexaNGroupModeNodeMgr>},
    {&VexaNB, &Make<VexaNBGroupModeNodeMgr>}, {&VexaNV, &Make<VexaNVGroupModeNodeMgr>},
    {&VexaND, &Make<VexaNDGroupModeNodeMgr>}, {&VexaT, &Make<VexaTGroupModeNodeMgr>},
    {&Ostrel, &Make<OstrelGroupModeNodeMgr>}, {&Travex, &Make<TravexGroupModeNodeMgr>},
    {&Quen, &Make<QuenGroupModeNodeMgr>},
};

} // namespace

TzNodeMgr* MakeFolderNode(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
{
    auto* groups = dynamic_cast<Folder*>(folder);
    if (!groups)
        return nullptr;
    // Records are compared by address, not by content, so an accessor has to return the same
    // lasting object on each call; a copied record would match no entry.
    for (const FolderNode& node : kFolderNodes)
        if (&node.family() == &groups->Record())
            return node.make(folder, item, tree);
    return nullptr;
}

} // namespace group_mode
