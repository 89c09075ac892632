/*
 * Builds the Ostrel drive's EtherCAT objects folder and the tree node that shows it. The folder
 * hands the Ostrel family record to its base and makes its child objects, while the node passes
 * the base a constant table pairing each child's label with a maker for its node class. A new page
 * therefore needs an entry in both lists.
 */
#include "drives/pdo/OstrelPDOMapMode.h"

#include "drives/pdo/OstrelPDOCommand.h"
#include "drives/pdo/OstrelPDOMap0.h"
#include "drives/pdo/OstrelPDOMap1.h"
#include "drives/pdo/OstrelPDOMap2.h"
#include "drives/pdo/OstrelPDOMap3.h"
#include "drives/pdo/OstrelPDOMap4.h"
#include "drives/pdo/OstrelPDOMap5.h"
#include "drives/pdo/OstrelPDOMap6.h"
#include "drives/pdo/OstrelPDOMap6ex.h"
#include "drives/pdo/OstrelPDOMap7.h"
#include "drives/pdo/OstrelPDOMapF.h"

namespace {

using Item = TzPdoFolderNodeMgr::Item;
// Gives each row a plain function pointer of one common type, though every row makes a different
// node class.
template <class Node>
constexpr TzPdoFolderNodeMgr::Maker kMake = &TzPdoFolderNodeMgr::Make<Node>;

// clang-format off
constexpr Item kItems[] = {
    {"PDOMapping", 69, kMake<OstrelPDOMap0NodeMgr>},
    {"Object 0x1000", 69, kMake<OstrelPDOMap1NodeMgr>},
    {"Object 0x2000(Axis-A)", 69, kMake<OstrelPDOMap2NodeMgr>},
    {"Object 0x3000(Axis-B)", 69, kMake<OstrelPDOMap3NodeMgr>},
    {"Object 0x4000(Axis-C)", 69, kMake<OstrelPDOMap4NodeMgr>},
    {"Object 0x5000", 69, kMake<OstrelPDOMap5NodeMgr>},
    {"Object 0x6000(Axis-A)", 69, kMake<OstrelPDOMap6NodeMgr>},
    {"Object 0x6800(Axis-B)", 69, kMake<OstrelPDOMap6exNodeMgr>},
    {"Object 0x7000(Axis-C)", 69, kMake<OstrelPDOMap7NodeMgr>},
    {"Object 0xF000", 69, kMake<OstrelPDOMapFNodeMgr>},
    {"Online", 80, kMake<OstrelPDOCommandNodeMgr>, true},
};
// clang-format on

} // namespace

OstrelPDOMapMode::OstrelPDOMapMode() : TzPdoFolder(OstrelPdo())
{
    // The test panel object comes second here but last in kItems, so positions in the two lists
    // don't correspond.
    Make<OstrelPDOMap0, OstrelPDOCommand, OstrelPDOMap1, OstrelPDOMap2, OstrelPDOMap3, OstrelPDOMap4, OstrelPDOMap5,
         OstrelPDOMap6, OstrelPDOMap6ex, OstrelPDOMap7, OstrelPDOMapF>();
}

OstrelPDOMapModeNodeMgr::OstrelPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPdoFolderNodeMgr(folder, item, tree, kItems)
{
}
