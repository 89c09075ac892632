#include "drives/pdo/QuenPDOMapMode.h"

#include "drives/pdo/QuenPDOCommand.h"
#include "drives/pdo/QuenPDOMap0.h"
#include "drives/pdo/QuenPDOMap1.h"
#include "drives/pdo/QuenPDOMap2.h"
#include "drives/pdo/QuenPDOMap3.h"
#include "drives/pdo/QuenPDOMap4.h"
#include "drives/pdo/QuenPDOMap5.h"
#include "drives/pdo/QuenPDOMap6.h"
#include "drives/pdo/QuenPDOMap6ex.h"
#include "drives/pdo/QuenPDOMap7.h"
#include "drives/pdo/QuenPDOMapF.h"

namespace {

using Item = TzPdoFolderNodeMgr::Item;
template <class Node>
constexpr TzPdoFolderNodeMgr::Maker kMake = &TzPdoFolderNodeMgr::Make<Node>;

// clang-format off
constexpr Item kItems[] = {
    {"PDOMapping", 69, kMake<QuenPDOMap0NodeMgr>},
    {"Object 0x1000", 69, kMake<QuenPDOMap1NodeMgr>},
    {"Object 0x2000(Axis-A)", 69, kMake<QuenPDOMap2NodeMgr>},
    {"Object 0x3000(Axis-B)", 69, kMake<QuenPDOMap3NodeMgr>},
    {"Object 0x4000(Axis-C)", 69, kMake<QuenPDOMap4NodeMgr>},
    {"Object 0x5000", 69, kMake<QuenPDOMap5NodeMgr>},
    {"Object 0x6000(Axis-A)", 69, kMake<QuenPDOMap6NodeMgr>},
    {"Object 0x6800(Axis-B)", 69, kMake<QuenPDOMap6exNodeMgr>},
    {"Object 0x7000(Axis-C)", 69, kMake<QuenPDOMap7NodeMgr>},
    {"Object 0xF000", 69, kMake<QuenPDOMapFNodeMgr>},
    {"Online", 80, kMake<QuenPDOCommandNodeMgr>, true},
};
// clang-format on

} // namespace

QuenPDOMapMode::QuenPDOMapMode() : TzPdoFolder(QuenPdo())
{
    Make<QuenPDOMap0, QuenPDOCommand, QuenPDOMap1, QuenPDOMap2, QuenPDOMap3, QuenPDOMap4, QuenPDOMap5,
         QuenPDOMap6, QuenPDOMap6ex, QuenPDOMap7, QuenPDOMapF>();
}

QuenPDOMapModeNodeMgr::QuenPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPdoFolderNodeMgr(folder, item, tree, kItems)
{
}
