// What the Pallet Offset Setup window of an Ostrel axis builds at each opening: the grid
// rows of its 601 groups (18 monitor rows and 600 pallets of six, 3618 in all), each row
// updated from its attribute and backed up, and the groups opened; beside it the making of
// the page with its 3618 values, and the node's two property groups.

#include "bench/OffscreenApp.h"
#include "app/factory/TzMasterFactory.h"
#include "app/factory/TzMasterRowFactory.h"
#include "drives/models/OstrelDrive.h"
#include "drives/motor/OstrelTravex.h"
#include "drives/motor/TzPalletModuleNodeMgr.h"
#include "framework/model/TzIdleController.h"
#include "framework/views/TzPropertiesGrid.h"
#include "tests/support/MessageRecorder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tztest;

namespace {

QApplication& App()
{
    return OffscreenApp("bench_pallet_window");
}

// The node with the grid work of its window in reach.
class PalletNode : public TzPalletModuleNodeMgr {
public:
    explicit PalletNode(TzObject* page) : TzPalletModuleNodeMgr(page, nullptr, nullptr, pallet_node::kOstrel) {}
    using TzNodeMgr::BuildGridRows;
    using TzNodeMgr::CollapseGroups;
};

// An off-line Ostrel axis made by the program's factory, its rows by the program's rows.
struct Axis {
    MessageRecorder boxes;
    TzMasterFactory objects;
    TzMasterRowFactory rows;
    std::unique_ptr<TzObject> drive;

    Axis()
    {
        App();
        TzObject::SetFactory(&objects);
        TzNodeMgr::SetFactory(&rows);
        drive.reset(objects.CreateObject(OstrelDrive::kClassId));
        drive->Init();
    }
    ~Axis()
    {
        drive.reset();
        TzNodeMgr::SetFactory(nullptr);
        TzObject::SetFactory(nullptr);
        TzIdleController::DestroyInstance();
    }
    TzObject* Page() { return static_cast<VexaNetworkDrive&>(*drive).GetPage(VexaNetworkDrive::Page::Travex); }
};

void BM_MakeOstrelModulePage(benchmark::State& state)
{
    App();
    for (auto _ : state) {
        OstrelTravex page;
        page.Init();
        benchmark::DoNotOptimize(page.GetProperties().size());
    }
}

void BM_SetUpPalletNode(benchmark::State& state)
{
    Axis axis;
    for (auto _ : state) {
        PalletNode node(axis.Page());
        node.SetupNode();
        benchmark::DoNotOptimize(node.PalletGroup().GetGroups().size());
    }
}

void BM_BuildPalletWindowGrid(benchmark::State& state)
{
    Axis axis;
    PalletNode node(axis.Page());
    node.SetupNode();
    std::size_t rows = 0;
    for (auto _ : state) {
        TzPropertiesGrid grid;
        node.BuildGridRows(grid.GetRows(), &node.PalletGroup(), nullptr, false);
        grid.UpdateRows();
        grid.Backup();
        node.CollapseGroups(&node.PalletGroup());
        rows = grid.GetRows().size();
    }
    state.counters["grid_rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_MakeOstrelModulePage)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3));
BENCHMARK(BM_SetUpPalletNode)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3));
BENCHMARK(BM_BuildPalletWindowGrid)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3));

} // namespace
