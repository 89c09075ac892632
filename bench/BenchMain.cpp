/*
 * main runs the benchmarks through a reporter that forwards to the chosen display and counts
 * failed runs, then empties a shared list of release callbacks and turns the count into the exit
 * code. AtEnd appends to that list. Once reads the environment at each call, and Runs and SpanMs
 * shrink their argument by it.
 */
#include "bench/BenchMain.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& Releases()
{
    static std::vector<std::function<void()>> releases;
    return releases;
}

// The display the command line asks for (--benchmark_format), which also counts the runs
// that ended in an error.
class CountingReporter : public benchmark::BenchmarkReporter {
public:
    CountingReporter() : m_display(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return m_display->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.error_occurred)
                ++m_errors;
        m_display->ReportRuns(runs);
    }
    void Finalize() override { m_display->Finalize(); }

    int Errors() const { return m_errors; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_display;
    int m_errors = 0;
};

} // namespace

void bench::AtEnd(std::function<void()> release)
{
    Releases().push_back(std::move(release));
}

bool bench::Once()
{
    const char* once = std::getenv("TAVRIN_BENCH_ONCE");
    // An empty value counts as unset; other text, even "00", turns the mode on.
    return once && *once && std::strcmp(once, "0") != 0;
}

int bench::Runs(int runs)
{
    return Once() ? 1 : runs;
}

int bench::SpanMs(int ms)
{
    // Integer division: 10000 becomes 1000, but a span under 10 becomes 0.
    return Once() ? ms / 10 : ms;
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int errors = 0;
    {
        CountingReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        errors = reporter.Errors();
    }
    benchmark::Shutdown();
    std::vector<std::function<void()>>& releases = Releases();
    while (!releases.empty()) {
        // Moved out and popped before the call, since a release may itself call AtEnd: what it
        // adds runs next.
        const std::function<void()> release = std::move(releases.back());
        releases.pop_back();
        release();
    }
    if (errors > 0) {
        std::cerr << errors << " case(s) ended in an error\n";
        return 1;
    }
    return 0;
}
