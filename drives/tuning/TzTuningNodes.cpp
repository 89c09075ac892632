#include "drives/tuning/TzTuningNodes.h"

#include "app/shell/TzMorvaneApp.h"
#include "drives/tuning/VexaABBodePlot.h"
#include "drives/tuning/VexaABResonant.h"
#include "drives/tuning/VexaABTuning.h"
#include "drives/tuning/VexaABTuningAutoSetup.h"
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

namespace tuning {

namespace {

template <class Page, class Node>
TzNodeMgr* Make(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    return dynamic_cast<Page*>(page) ? new Node(page, item, tree) : nullptr;
}

using Maker = TzNodeMgr* (*)(TzObject*, QTreeWidgetItem*, TzWorkspaceView*);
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
    &Make<VexaATuningless, VexaATuninglessNodeMgr>,
    &Make<VexaADTuningless, VexaADTuninglessNodeMgr>,
    &Make<VexaTTuningless, VexaTTuninglessNodeMgr>,
    &Make<VexaNBTuningless, VexaNBTuninglessNodeMgr>,
    &Make<VexaNTuningless, VexaNTuninglessNodeMgr>,
    &Make<VexaNDTuningless, VexaNDTuninglessNodeMgr>,
    &Make<VexaNVTuningless, VexaNVTuninglessNodeMgr>,
    &Make<VexaAResonant, VexaAResonantNodeMgr>,
    &Make<VexaADResonant, VexaADResonantNodeMgr>,
    &Make<VexaTResonant, VexaTResonantNodeMgr>,
    &Make<VexaNBResonant, VexaNBResonantNodeMgr>,
    &Make<VexaNVResonant, VexaNVResonantNodeMgr>,
    &Make<VexaNResonant, VexaNResonantNodeMgr>,
    &Make<VexaNDResonant, VexaNDResonantNodeMgr>,
};

} // namespace

TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    for (Maker make : kMakers)
        if (TzNodeMgr* node = make(page, item, tree))
            return node;
    return nullptr;
}

void RegisterTuningWindows(TzMorvaneApp& app)
{
    app.SetTuningWindowMaker("VexaAB", [](TzObject* drive, TzMorvaneApp::TuningKind kind) -> std::unique_ptr<TzTuningWindow> {
        if (kind != TzMorvaneApp::TuningKind::AutoSetup)
            return nullptr; // the tact-time windows are not built yet
        return std::make_unique<VexaABTuningAutoSetup>(drive, vexaab_tuning::AutoSetupRecord());
    });
}

} // namespace tuning
