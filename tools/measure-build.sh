#!/usr/bin/env bash
# Measures what a cold CI run (.ci/run) costs: a fresh clone of the committed tree is
# configured, built and tested, then the fuzz targets are built and run, with the compiler
# cache off. Prints the processor time (user + system, of every process a stage starts)
# and the wall time per stage, and the sum.
#   tools/measure-build.sh [jobs]              jobs: parallel build jobs (default: nproc); the
#                                              suites run as many at a time as tools/run-tests.sh
#                                              chooses for the processors the stages may use
# Environment: TAVRIN_MEASURE_CPUS=0,1 runs every stage on those processors only (taskset);
# TAVRIN_MEASURE_DIR=folder keeps the clone there (default: a new folder under /tmp, removed
# at the end); TAVRIN_MEASURE_NICE=10 lowers the priority on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-$(nproc)}"
source_dir="$PWD"
work="${TAVRIN_MEASURE_DIR:-}"
if [ -z "$work" ]; then
  work="$(mktemp -d /tmp/tavrin-measure.XXXXXX)"
  trap 'rm -rf "$work"' EXIT
fi
git clone -q --no-local "$source_dir" "$work/src"
cd "$work/src"
echo "Measuring $(git rev-parse --short HEAD) in $work/src, $jobs jobs${TAVRIN_MEASURE_CPUS:+, processors $TAVRIN_MEASURE_CPUS}"

export CCACHE_DISABLE=1
export TAVRIN_BUILD_JOBS="$jobs"
bash tools/install-deps.sh

prefix=()
[ -n "${TAVRIN_MEASURE_CPUS:-}" ] && prefix+=(taskset -c "$TAVRIN_MEASURE_CPUS")
[ -n "${TAVRIN_MEASURE_NICE:-}" ] && prefix+=(nice -n "$TAVRIN_MEASURE_NICE")

results="$work/stages.txt"
: >"$results"
failed=0
# stage NAME command...: runs the command, its output into NAME.log, and notes its times. A
# failed stage is reported and the folder kept; the later stages still run and are measured.
stage() {
  local name="$1"
  shift
  echo "== $name"
  if ! /usr/bin/time -o "$work/$name.time" -f "%e %U %S" "${prefix[@]}" "$@" >"$work/$name.log" 2>&1; then
    echo "FAILED: $name (see $work/$name.log)"
    tail -30 "$work/$name.log"
    trap - EXIT
    failed=1
  fi
  echo "$name $(tail -1 "$work/$name.time")" >>"$results"
}

# The same commands as tools/run-tests.sh and tools/run-fuzz.sh; the test and fuzz run
# stages start those scripts themselves, whose configure and build then find nothing to do.
stage configure cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON -DTAVRIN_TESTS=ON -DTAVRIN_BENCH=ON
stage build cmake --build build-test -j "$jobs"
stage tests bash tools/run-tests.sh
# The fuzz build is the targets the fuzz runs search (tools/run-fuzz.sh --build), as in CI,
# which builds them while the test build and the suites run, at the lowest priority: here
# the stages run one after another, so that each has its own figures.
stage fuzz-build bash tools/run-fuzz.sh --build
stage fuzz-runs bash tools/run-fuzz.sh 10

awk '
  BEGIN { printf "%-12s %10s %10s %10s %12s\n", "stage", "wall s", "user s", "sys s", "CPU min" }
  { printf "%-12s %10.1f %10.1f %10.1f %12.1f\n", $1, $2, $3, $4, ($3 + $4) / 60
    wall += $2; user += $3; sys += $4 }
  END { printf "%-12s %10.1f %10.1f %10.1f %12.1f\n", "total", wall, user, sys, (user + sys) / 60 }
' "$results"
grep -hE "tests passed|tests failed" "$work/tests.log" || true
exit $failed
