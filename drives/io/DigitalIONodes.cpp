/*
 * Finds the tree node class that belongs to a digital input or output page by trying a table of
 * makers, one per page class. Each maker tests the page's type and creates its node only on a
 * match, so the caller needs no knowledge of the families.
 */
#include "drives/io/DigitalIONodes.h"

#include "drives/io/VexaADigIn.h"
#include "drives/io/VexaADigOut.h"
#include "drives/io/VexaABDigIn.h"
#include "drives/io/VexaABDigOut.h"
#include "drives/io/VexaADDigIn.h"
#include "drives/io/VexaADDigOut.h"
#include "drives/io/VexaTDigIn.h"
#include "drives/io/VexaTDigOut.h"
#include "drives/io/VexaNDigIn.h"
#include "drives/io/VexaNDigOut.h"
#include "drives/io/VexaNBDigIn.h"
#include "drives/io/VexaNBDigOut.h"
#include "drives/io/VexaNVDigIn.h"
#include "drives/io/VexaNVDigOut.h"
#include "drives/io/VexaNDDigIn.h"
#include "drives/io/VexaNDDigOut.h"
#include "drives/io/QuenDigIn.h"
#include "drives/io/QuenDigOut.h"
#include "drives/io/OstrelDigIn.h"
#include "drives/io/OstrelDigOut.h"
#include "drives/io/TravexDigIn.h"
#include "drives/io/TravexDigOut.h"
#include "drives/io/SoltDigIn.h"
#include "drives/io/SoltDigOut.h"
#include "drives/io/BrennDigIn.h"
#include "drives/io/BrennDigOut.h"
#include "drives/io/PramoDigIn.h"
#include "drives/io/PramoDigOut.h"

namespace digital_io {

namespace {

// A null page fails the cast as well and gives null. The node comes from a plain new and nothing
// here keeps it, so the returned pointer is the only handle on it.
template <class Page, class Node>
TzNodeMgr* Make(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
{
    return dynamic_cast<Page*>(page) ? new Node(page, item, tree) : nullptr;
}

using Maker = TzNodeMgr* (*)(TzObject*, TzTreeItem*, TzWorkspaceView*);
// Page and node classes are paired by hand. The node receives the page as a plain TzObject, so a
// wrong pair would still compile. If one page class ever derives from another, the derived one
// must come first, because the first match wins.
constexpr Maker kMakers[] = {
    &Make<VexaADigIn, VexaADigInNodeMgr>,
    &Make<VexaADigOut, VexaADigOutNodeMgr>,
    &Make<VexaABDigIn, VexaABDigInNodeMgr>,
    &Make<VexaABDigOut, VexaABDigOutNodeMgr>,
    &Make<VexaADDigIn, VexaADDigInNodeMgr>,
    &Make<VexaADDigOut, VexaADDigOutNodeMgr>,
    &Make<VexaTDigIn, VexaTDigInNodeMgr>,
    &Make<VexaTDigOut, VexaTDigOutNodeMgr>,
    &Make<VexaNDigIn, VexaNDigInNodeMgr>,
    &Make<VexaNDigOut, VexaNDigOutNodeMgr>,
    &Make<VexaNBDigIn, VexaNBDigInNodeMgr>,
    &Make<VexaNBDigOut, VexaNBDigOutNodeMgr>,
    &Make<VexaNVDigIn, VexaNVDigInNodeMgr>,
    &Make<VexaNVDigOut, VexaNVDigOutNodeMgr>,
    &Make<VexaNDDigIn, VexaNDDigInNodeMgr>,
    &Make<VexaNDDigOut, VexaNDDigOutNodeMgr>,
    &Make<QuenDigIn, QuenDigInNodeMgr>,
    &Make<QuenDigOut, QuenDigOutNodeMgr>,
    &Make<OstrelDigIn, OstrelDigInNodeMgr>,
    &Make<OstrelDigOut, OstrelDigOutNodeMgr>,
    &Make<TravexDigIn, TravexDigInNodeMgr>,
    &Make<TravexDigOut, TravexDigOutNodeMgr>,
    &Make<SoltDigIn, SoltDigInNodeMgr>,
    &Make<SoltDigOut, SoltDigOutNodeMgr>,
    &Make<BrennDigIn, BrennDigInNodeMgr>,
    &Make<BrennDigOut, BrennDigOutNodeMgr>,
    &Make<PramoDigIn, PramoDigInNodeMgr>,
    &Make<PramoDigOut, PramoDigOutNodeMgr>,
};

} // namespace

TzNodeMgr* MakeNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
{
    // A maker that doesn't match allocates nothing, so at most one node is created per call.
    for (Maker make : kMakers)
        if (TzNodeMgr* node = make(page, item, tree))
            return node;
    return nullptr;
}

} // namespace digital_io
