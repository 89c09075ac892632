// What the pages of a connected drive open as tabs ask of its line: the whole program against
// a simulated VexaA drive on a line of the case's baud rate (the main window placed as on its
// first start on a screen of 1280 by 800), the drive's "Faults" page open as the one tab, or
// in front of four more (the drive's own page, "Motor", "Tuning" and "Encoders"), and then a
// span of the event loop with the window left alone: every frame of the span counted from the
// simulated drive's record, those that ask for a value the "Faults" page polls when it is open
// alone (its rows that show, and the drive's status) told apart from the others.

#include "bench/OffscreenApp.h"
#include "app/online/TzOnLine.h"
#include "app/shell/TzFirstPlacement.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "tests/app/online/PageTabsSupport.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace tztest;

namespace {

QApplication& App()
{
    return OffscreenApp("bench_page_tabs");
}

// The program with the drive on the line and its pages open as tabs, "Faults" in front; `ok`
// is false when something failed on the way.
struct PageTabs {
    ScopedConfigHome config;
    ScopedCacheHome cache;
    MessageRecorder messages;
    TempDir install;
    SimAsciiDrive drive{1, "310"};  // before the line, whose thread answers from it
    SimDrive sim{SimFraming::Ascii};
    DialogDriver dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, ""); }};
    std::unique_ptr<TzMorvaneApp> app;
    bool ok = false;

    explicit PageTabs(bool five)
    {
        App();
        InstallProgram(install, sim.Path());
        SetVexaAValues(drive);
        sim.SetResponder(drive.Responder());
        app = std::make_unique<TzMorvaneApp>();
        if (!app->InitInstance({"Tavrin"}) || !RunEventsUntil([&] { return !app->GetOnLine().IsScanning(); }))
            return;
        app->GetMainFrame()->setGeometry(TzFirstPlacement::Geometry(QRect(0, 0, 1280, 770)));
        RunEventsFor(20);
        TzTreeItem* online = app->GetOnLineNodeMgr()->GetNode();
        if (online->childCount() != 1)
            return;
        for (const std::string& page : FivePages())
            if ((five || page == "Faults") && !OpenPageTab(*app, online->child(0), page))
                return;
        ok = app->GetMainFrame()->MdiArea()->subWindowList().size() == (five ? 5 : 1);
    }
    ~PageTabs()
    {
        if (app)
            app->ExitInstance();
        app.reset();
        sim.SetResponder({});
    }
};

// One run: the pages opened at full speed, half a second to settle, the line set to the
// case's rate, a second of it to settle, then the span. The commands that the "Faults" page
// alone polls at that rate are those of the first case of the rate.
void BM_FrontPagePolls(benchmark::State& state)
{
    const bool five = state.range(0) == 5;
    const int baud = static_cast<int>(state.range(1));
    const int spanMs = bench::SpanMs(10000);
    static std::map<int, std::set<std::string>> s_alone;
    double frames = 0;
    double front = 0;
    double behind = 0;
    double bytes = 0;
    std::size_t commands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<PageTabs>(five);
        if (!program->ok) {
            state.SkipWithError("the pages did not open");
            break;
        }
        RunEventsFor(500);
        program->sim.SetLineRate(baud);
        RunEventsFor(1000);
        state.ResumeTiming();
        // The simulated drive's record starts with the span.
        const std::map<std::string, int> polls = PollsDuring(program->sim, spanMs);
        bytes += static_cast<double>(program->sim.BytesExchanged());
        state.PauseTiming();
        std::set<std::string>& alone = s_alone[baud];
        if (!five && alone.empty())
            for (const auto& [command, count] : polls)
                alone.insert(command);
        for (const auto& [command, count] : polls) {
            frames += count;
            (alone.count(command) ? front : behind) += count;
        }
        commands = std::max(commands, polls.size());
        program.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    const double seconds = runs * spanMs / 1000.0;
    if (seconds <= 0 || s_alone[baud].empty())
        return;
    state.counters["frames_per_s"] = frames / seconds;
    state.counters["front_reads_per_s"] = front / seconds / static_cast<double>(s_alone[baud].size());
    state.counters["behind_frames_per_s"] = behind / seconds;
    state.counters["line_pct"] = 100.0 * bytes * 10.0 / baud / seconds;
    state.counters["commands"] = static_cast<double>(commands);
}

// The case with the one tab runs first at each rate: it tells what the page alone polls.
BENCHMARK(BM_FrontPagePolls)
    ->ArgNames({"tabs", "baud"})
    ->Apply(bench::MeasuredPairs<1, 115200, 5, 115200, 1, 9600, 5, 9600>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Runs(3))
    ->UseRealTime();

} // namespace
