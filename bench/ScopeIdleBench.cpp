// What an oscilloscope window costs at rest: the whole program started against a simulated
// drive with a recorder, the window opened at the size it opens with (the main window placed
// as on its first start on a screen of 1280 by 800 at scale 1.5), one capture armed and
// plotted, and then the window left alone. Each run measures the processor time the program
// takes over a span of the event loop with nothing to do but its idle work: the tree's and the
// grids' re-reads of the drive, which every on-line window has.

#include "bench/OffscreenApp.h"
#include "app/online/TzOnLine.h"
#include "app/shell/TzFirstPlacement.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "framework/views/TzGraphControl.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/SimScopeRecorder.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <time.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

using namespace tztest;

namespace {

QApplication& App()
{
    return OffscreenApp("bench_scope_idle");
}

double CpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget* m_widget;
};

struct Family {
    const char* name;
    std::function<void(SimAsciiDrive&)> values; // over the VexaA values
};

const Family kFamilies[] = {
    // The drives of the report: 1000 samples of 0.625 ms, 30 a division.
    {"Ostrel",
     [](SimAsciiDrive& d) {
         SetLinearScopeDriveValues(d, "600", "1.18", kLinearScopeSettings30);
         d.SetValue("MDM78", "0");
     }},
    {"Quen",
     [](SimAsciiDrive& d) {
         SetLinearScopeDriveValues(d, "400", "1.18", kLinearScopeSettings30);
         d.SetValue("MDM78", "0");
     }},
    {"VexaT", [](SimAsciiDrive& d) { d.SetValue("SET702", "312"); }},
};

// The program with the family's drive on the line and its oscilloscope window showing its
// first capture; `node` is null when something failed on the way.
struct IdleScopeWindow {
    ScopedConfigHome config;
    ScopedCacheHome cache;
    MessageRecorder messages;
    TempDir install;
    // The drive and its recorder before the line, whose thread answers from them.
    SimAsciiDrive drive{1, "310"};
    SimScopeRecorder recorder;
    SimDrive sim{SimFraming::Ascii};
    // "No" to the set-up wizard's question; every other dialog cancelled.
    DialogDriver dialogs{[](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7;
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
    std::unique_ptr<TzMorvaneApp> app;
    VexaScopeNodeMgr* node = nullptr;

    explicit IdleScopeWindow(const Family& family)
    {
        App();
        InstallProgram(install, sim.Path());
        SetVexaAValues(drive);
        family.values(drive);
        sim.SetResponder(recorder.Over(drive));
        app = std::make_unique<TzMorvaneApp>();
        if (!app->InitInstance({"Tavrin"}) || !RunEventsUntil([&] { return !app->GetOnLine().IsScanning(); }))
            return;
        app->GetMainFrame()->setGeometry(TzFirstPlacement::Geometry(QRect(0, 0, 1280 * 2 / 3, 770 * 2 / 3)));
        RunEventsFor(20);
        TzTreeItem* online = app->GetOnLineNodeMgr()->GetNode();
        QTreeWidgetItem* item = online->childCount() == 1 ? Child(online->child(0), "Oscilloscope") : nullptr;
        auto* scope = item ? dynamic_cast<VexaScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item)) : nullptr;
        if (!scope)
            return;
        app->GetWorkspaceView()->setCurrentItem(item);
        app->GetWorkspaceView()->RouteCommand(VexaScopeNodeMgr::kProperties);
        if (!scope->GetScopeView())
            return;
        scope->DoCommand(VexaScopeNodeMgr::kArmTrigger);
        const bool plotted = RunEventsUntil([&] {
            for (bool shown : scope->GetScopeView()->GetLastShown())
                if (!shown)
                    return false;
            return true;
        });
        if (plotted)
            node = scope;
    }
    ~IdleScopeWindow()
    {
        if (app)
            app->ExitInstance();
        app.reset();
        sim.SetResponder({});
    }
};

// One run: the first capture plotted, a second for the window to settle, then the span.
void BM_IdleScopeWindow(benchmark::State& state, const Family& family)
{
    const int spanMs = static_cast<int>(state.range(0));
    double process = 0;
    double ui = 0;
    double wall = 0;
    double paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<IdleScopeWindow>(family);
        if (!window->node) {
            state.SkipWithError("the scope window showed no capture");
            break;
        }
        RunEventsFor(1000);
        PaintCounter counter(window->node->GetScopeView()->GetGraphControl()->viewport());
        state.ResumeTiming();
        const double process0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double ui0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto start = std::chrono::steady_clock::now();
        RunEventsFor(spanMs);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        process += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
        ui += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - ui0;
        paints += counter.paints;
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    if (runs <= 0 || wall <= 0)
        return;
    state.counters["cpu_pct"] = 100.0 * process / wall;
    state.counters["ui_cpu_pct"] = 100.0 * ui / wall;
    state.counters["chart_paints"] = paints / runs;
}

BENCHMARK_CAPTURE(BM_IdleScopeWindow, Ostrel, kFamilies[0])->Arg(bench::SpanMs(10000))->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
BENCHMARK_CAPTURE(BM_IdleScopeWindow, Quen, kFamilies[1])->Arg(bench::SpanMs(10000))->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
BENCHMARK_CAPTURE(BM_IdleScopeWindow, VexaT, kFamilies[2])->Arg(bench::SpanMs(10000))->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();

} // namespace
