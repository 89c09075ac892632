#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised (no sanitizers) and runs them.
# Extra arguments go to every benchmark program (e.g. --benchmark_filter=Open).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
bash tools/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_TESTS=ON -DTAVRIN_BENCH=ON
cmake --build build-bench --target bench_serial_read bench_workspace bench_pallet_window bench_storage bench_scope_idle bench_page_tabs
for bench in bench_serial_read bench_workspace bench_pallet_window bench_storage bench_scope_idle bench_page_tabs; do
  QT_QPA_PLATFORM=offscreen "build-bench/bin/$bench" "$@"
done
