/*
 * Chooses the concrete class for a tuning page's tree node and for a drive family's tuning
 * windows. MakeNode walks a table of small makers, each of which tests the page's class and
 * creates the matching node. RegisterTuningWindows hands the application one maker function per
 * family name; that function runs later, when a window is wanted, and builds either the family's
 * auto-setup window or the tact-time window. In both paths a null result means there is nothing to
 * offer for that page or drive.
 */
#include "drives/tuning/TzTuningNodes.h"

#include "app/services/TzTuningWindowHost.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/tuning/PramoTuning.h"
#include "drives/tuning/SoltTuning.h"
#include "drives/tuning/VexaABBodePlot.h"
#include "drives/tuning/VexaABResonant.h"
#include "drives/tuning/VexaABTuning.h"
#include "drives/tuning/TuningMeasureTactTime.h"
#include "drives/tuning/Tuningless.h"
#include "drives/tuning/VexaABTuningAutoSetup.h"
#include "drives/tuning/VexaADTuningAutoSetup.h"
#include "drives/tuning/VexaATuningAutoSetup.h"
#include "drives/tuning/VexaNBTuningAutoSetup.h"
#include "drives/tuning/VexaNDTuningAutoSetup.h"
#include "drives/tuning/VexaNTuningAutoSetup.h"
#include "drives/tuning/VexaNVTuningAutoSetup.h"
#include "drives/tuning/VexaABTuningTables.h"
#include "drives/tuning/VexaABTuningless.h"
#include "drives/tuning/VexaABVibration.h"
#include "drives/tuning/VexaADResonant.h"
#include "drives/tuning/VexaADTuning.h"
#include "drives/tuning/VexaADTuningless.h"
#include "drives/tuning/VexaATuning.h"
#include "drives/tuning/VexaATuningless.h"
#include "drives/tuning/VexaNBTuningless.h"
#include "drives/tuning/VexaNDTuningless.h"
#include "drives/tuning/VexaNTuningless.h"
#include "drives/tuning/VexaNVTuningless.h"
#include "drives/tuning/VexaTTuningless.h"
#include "drives/tuning/VexaNBTuning.h"
#include "drives/tuning/VexaNDTuning.h"
#include "drives/tuning/VexaNTuning.h"
#include "drives/tuning/VexaNVTuning.h"
#include "drives/tuning/VexaTTuning.h"
#include "drives/tuning/VexaAResonant.h"
#include "drives/tuning/VexaNBResonant.h"
#include "drives/tuning/VexaNVResonant.h"
#include "drives/tuning/VexaNDResonant.h"
#include "drives/tuning/VexaNResonant.h"
#include "drives/tuning/VexaTResonant.h"
#include "drives/tuning/VexaABodePlot.h"
#include "drives/tuning/VexaADBodePlot.h"
#include "drives/tuning/VexaADVibration.h"
#include "drives/tuning/VexaNBBodePlot.h"
#include "drives/tuning/VexaNVBodePlot.h"
#include "drives/tuning/VexaNBodePlot.h"
#include "drives/tuning/VexaNDBodePlot.h"
#include "drives/tuning/OstrelBodePlot.h"
#include "drives/tuning/VexaTBodePlot.h"
#include "drives/tuning/VexaAVibration.h"
#include "drives/tuning/VexaNBVibration.h"
#include "drives/tuning/VexaTVibration.h"
#include "drives/tuning/OstrelResonant.h"
#include "drives/tuning/OstrelTuningAutoSetup.h"
#include "drives/tuning/OstrelTuning.h"
#include "drives/tuning/OstrelTuningless.h"
#include "drives/tuning/OstrelVibration.h"
#include "drives/tuning/QuenBodePlot.h"
#include "drives/tuning/QuenResonant.h"
#include "drives/tuning/QuenTuning.h"
#include "drives/tuning/QuenTuningAutoSetup.h"
#include "drives/tuning/QuenTuningless.h"
#include "drives/tuning/QuenVibration.h"
#include "drives/tuning/TravexVibration.h"
#include "drives/tuning/TravexResonant.h"
#include "drives/tuning/TravexTuning.h"
#include "drives/tuning/VexaNDVibration.h"
#include "drives/tuning/VexaNVVibration.h"
#include "drives/tuning/VexaNVibration.h"

namespace tuning {

namespace {

// Test and creation in one step: a page of another class, or a null page, gives null and creates
// nothing. The template gives all pairs of page and node class the same signature, so they fit in
// one table.
template <class Page, class Node>
TzNodeMgr* Make(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    // The cast also accepts classes derived from Page. The caller receives a plain pointer to the
    // new node and takes charge of it.
    return dynamic_cast<Page*>(page) ? new Node(page, item, tree) : nullptr;
}

using Maker = TzNodeMgr* (*)(TzObject*, QTreeWidgetItem*, TzWorkspaceView*);
// The first entry that accepts the page wins. If one listed page class derives from another, the
// derived one must stand first, or its pages get the base class's node. A new page class needs its
// own row here to get a node.
constexpr Maker kMakers[] = {
    &Make<VexaABTuning, VexaABTuningNodeMgr>,
    &Make<VexaABTuningless, VexaABTuninglessNodeMgr>,
    &Make<VexaABResonant, VexaABResonantNodeMgr>,
    &Make<VexaABVibration, VexaABVibrationNodeMgr>,
    &Make<VexaABBodePlot, VexaABBodePlotNodeMgr>,
    &Make<VexaATuning, VexaATuningNodeMgr>,
    &Make<VexaADTuning, VexaADTuningNodeMgr>,
    &Make<VexaTTuning, VexaTTuningNodeMgr>,
    &Make<VexaNBTuning, VexaNBTuningNodeMgr>,
    &Make<VexaNTuning, VexaNTuningNodeMgr>,
    &Make<VexaNDTuning, VexaNDTuningNodeMgr>,
    &Make<VexaNVTuning, VexaNVTuningNodeMgr>,
    &Make<OstrelTuning, OstrelTuningNodeMgr>,
    &Make<TravexTuning, TravexTuningNodeMgr>,
    &Make<QuenTuning, QuenTuningNodeMgr>,
    &Make<OstrelResonant, OstrelResonantNodeMgr>,
    &Make<TravexResonant, TravexResonantNodeMgr>,
    &Make<QuenResonant, QuenResonantNodeMgr>,
    &Make<VexaATuningless, VexaATuninglessNodeMgr>,
    &Make<VexaADTuningless, VexaADTuninglessNodeMgr>,
    &Make<VexaTTuningless, VexaTTuninglessNodeMgr>,
    &Make<VexaNBTuningless, VexaNBTuninglessNodeMgr>,
    &Make<VexaNTuningless, VexaNTuninglessNodeMgr>,
    &Make<VexaNDTuningless, VexaNDTuninglessNodeMgr>,
    &Make<VexaNVTuningless, VexaNVTuninglessNodeMgr>,
    &Make<OstrelTuningless, OstrelTuninglessNodeMgr>,
    &Make<QuenTuningless, QuenTuninglessNodeMgr>,
    &Make<VexaAResonant, VexaAResonantNodeMgr>,
    &Make<VexaADResonant, VexaADResonantNodeMgr>,
    &Make<VexaTResonant, VexaTResonantNodeMgr>,
    &Make<VexaNBResonant, VexaNBResonantNodeMgr>,
    &Make<VexaNVResonant, VexaNVResonantNodeMgr>,
    &Make<VexaAVibration, VexaAVibrationNodeMgr>,
    &Make<VexaADVibration, VexaADVibrationNodeMgr>,
    &Make<VexaTVibration, VexaTVibrationNodeMgr>,
    &Make<VexaNBVibration, VexaNBVibrationNodeMgr>,
    &Make<VexaNVibration, VexaNVibrationNodeMgr>,
    &Make<VexaNDVibration, VexaNDVibrationNodeMgr>,
    &Make<VexaNVVibration, VexaNVVibrationNodeMgr>,
    &Make<OstrelVibration, OstrelVibrationNodeMgr>,
    &Make<QuenVibration, QuenVibrationNodeMgr>,
    &Make<TravexVibration, TravexVibrationNodeMgr>,
    &Make<VexaABodePlot, VexaABodePlotNodeMgr>,
    &Make<VexaADBodePlot, VexaADBodePlotNodeMgr>,
    &Make<VexaTBodePlot, VexaTBodePlotNodeMgr>,
    &Make<VexaNBBodePlot, VexaNBBodePlotNodeMgr>,
    &Make<VexaNVBodePlot, VexaNVBodePlotNodeMgr>,
    &Make<VexaNBodePlot, VexaNBodePlotNodeMgr>,
    &Make<VexaNDBodePlot, VexaNDBodePlotNodeMgr>,
    &Make<OstrelBodePlot, OstrelBodePlotNodeMgr>,
    &Make<QuenBodePlot, QuenBodePlotNodeMgr>,
    &Make<SoltTuning, SoltTuningNodeMgr>,
    &Make<PramoTuning, PramoTuningNodeMgr>,
    &Make<BrennTuning, BrennTuningNodeMgr>,
    &Make<VexaNResonant, VexaNResonantNodeMgr>,
    &Make<VexaNDResonant, VexaNDResonantNodeMgr>,
};

} // namespace

TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    // The loop stops at the first node made, so no second node is created for the same page.
    for (Maker make : kMakers)
        if (TzNodeMgr* node = make(page, item, tree))
            return node;
    // Also the answer for a null page, since no maker accepts one.
    return nullptr;
}

namespace {

// The family's auto-setup window; null for a family without one.
std::unique_ptr<TzTuningWindow> MakeAutoSetup(const std::string& family, TzObject* drive)
{
    // The whole name is compared, case included, so "VexaA" does not catch "VexaAB" and the order
    // of these tests is free. VexaAB is the one family here whose window also takes a record.
    if (family == "VexaAB")
        return std::make_unique<VexaABTuningAutoSetup>(drive, vexaab_tuning::AutoSetupRecord());
    if (family == "VexaA")
        return std::make_unique<VexaATuningAutoSetup>(drive);
    if (family == "VexaAD")
        return std::make_unique<VexaADTuningAutoSetup>(drive);
    if (family == "VexaNB")
        return std::make_unique<VexaNBTuningAutoSetup>(drive);
    if (family == "VexaN")
        return std::make_unique<VexaNTuningAutoSetup>(drive);
    if (family == "VexaND")
        return std::make_unique<VexaNDTuningAutoSetup>(drive);
    if (family == "VexaNV")
        return std::make_unique<VexaNVTuningAutoSetup>(drive);
    if (family == "Ostrel")
        return std::make_unique<OstrelTuningAutoSetup>(drive);
    if (family == "Quen")
        return std::make_unique<QuenTuningAutoSetup>(drive);
    // A family name that is registered but has no branch above ends here, so adding a family with
    // an auto-setup window means adding a branch too.
    return nullptr;
}

// Looks for the class Tuningless rather than a family's own page class, so the test needs no
// family name. A null drive counts as having no such page.
bool HasTuninglessPage(TzObject* drive)
{
    if (drive)
        for (TzObject* child : drive->GetChildren())
            if (dynamic_cast<Tuningless*>(child))
                return true;
    return false;
}

} // namespace

// Stores makers and builds no window. The drive is passed in when a maker is called, so
// registration does not depend on which drives exist.
void RegisterTuningWindows(TzTuningWindowHost& app)
{
    for (const char* name : TzTuningWindowHost::kTuningFamilies) {
        // A std::string makes the comparisons with "VexaAB" and the like compare characters; with
        // the plain pointer they would compare addresses.
        const std::string family = name;
        // The name is captured by value because the maker is kept after this loop pass, when the
        // local string is gone.
        app.SetTuningWindowMaker(family, [family](TzObject* drive, TzTuningWindowHost::TuningKind kind)
                                             -> std::unique_ptr<TzTuningWindow> {
            // Auto-setup is settled before the test for a tuningless page, so it does not need
            // one. Any other kind goes on to the tact-time window.
            if (kind == TzTuningWindowHost::TuningKind::AutoSetup)
                return MakeAutoSetup(family, drive);
            // The tact-time window serves every drive with a tuningless page; the gain's units
            // are shown for VexaAB and VexaNB.
            if (!HasTuninglessPage(drive))
                return nullptr;
            // The flag follows the family name alone: "VexaNB" gives true, "VexaN" gives false.
            return std::make_unique<TuningMeasureTactTime>(drive, family == "VexaAB" || family == "VexaNB");
        });
    }
}

} // namespace tuning
