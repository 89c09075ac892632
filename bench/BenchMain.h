#pragma once
// The end of a benchmark program: what a program keeps for all its cases (its application
// object, a shared environment with its files) is released by the program's own main once
// the cases have run, the last kept first, before any exit handler runs.
//
// A program started with TAVRIN_BENCH_ONCE set (and not "0") runs each case once at its
// smallest size, or at the size that holds what the case measures where its smallest is a
// control without it (Measured), with its spans of time cut to a tenth: the check of CI that
// every program builds and runs its measured work to its end. A case that reports an error (SkipWithError) makes the program
// exit 1, in either mode.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace bench {

// Runs `release` at the end of main, before what was kept earlier is released.
void AtEnd(std::function<void()> release);

// What the program keeps for all its cases, made by the first case that asks for it and
// released at the end of main (AtEnd).
template <typename T>
T& Kept()
{
    static T* kept = [] {
        auto* made = new T;
        AtEnd([made] { delete made; });
        return made;
    }();
    return *kept;
}

// True when the program runs each case once (TAVRIN_BENCH_ONCE).
bool Once();

// The iterations of a case: `runs`, or one when the program runs once.
int Runs(int runs);

// A span of time a case watches, in milliseconds: `ms`, or a tenth of it when the program
// runs once.
int SpanMs(int ms);

// The sizes of a case of one argument, its smallest first (->Apply(bench::Sizes<1000, 2000>)):
// all of them, or the first alone when the program runs once.
template <std::int64_t first, std::int64_t... rest>
void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(first);
    if (!Once())
        (b->Arg(rest), ...);
}

// The same for a case of two arguments, given as pairs one after the other
// (->Apply(bench::Pairs<1, 115200, 5, 115200>)).
template <std::int64_t a, std::int64_t b, std::int64_t... rest>
void Pairs(benchmark::internal::Benchmark* bm)
{
    bm->Args({a, b});
    if constexpr (sizeof...(rest) > 0)
        if (!Once())
            Pairs<rest...>(bm);
}

// The sizes of a case of one argument whose first size is a control, a run without what the
// case measures (no repeated link, say), and the next the first that has it
// (->Apply(bench::Measured<0, 20000>)): all of them, or that measured size alone when the
// program runs once.
template <std::int64_t control, std::int64_t measured, std::int64_t... rest>
void Measured(benchmark::internal::Benchmark* b)
{
    if (!Once())
        b->Arg(control);
    b->Arg(measured);
    if (!Once())
        (b->Arg(rest), ...);
}

// The same for a case of two arguments, its control pair first.
template <std::int64_t ca, std::int64_t cb, std::int64_t ma, std::int64_t mb, std::int64_t... rest>
void MeasuredPairs(benchmark::internal::Benchmark* bm)
{
    if (Once()) {
        bm->Args({ma, mb});
        return;
    }
    Pairs<ca, cb, ma, mb, rest...>(bm);
}

} // namespace bench
