#!/usr/bin/env bash
# Builds the sanitizer test build's test_app_keys (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs the long walks of a hurried person over the pages of
# a VexaA, a VexaN and a Brenn drive, off line and on line, each on a private X11 display
# (tests/app/keys/TavrinGridWalkTest.cpp). A crash or a sanitizer report fails the run; the
# failing walk's seed and last events are in its log.
#   tools/run-grid-walk.sh [events a page] [seeds] [family...]
# Families: VexaA VexaN Brenn (default: all three), each off line and on line, side by side
# (TAVRIN_WALK_JOBS at a time). A page's walk ends after its events or after
# TAVRIN_WALK_SECONDS (600), whichever comes first. Logs go to build-test/walks/.
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-3000}"
seeds="${2:-4}"
shift 2 || shift $# || true
families=("$@")
[ ${#families[@]} -eq 0 ] && families=(VexaA VexaN Brenn)
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON -DTAVRIN_TESTS=ON -DTAVRIN_WERROR=ON >/dev/null
cmake --build build-test ${TAVRIN_BUILD_JOBS:+-j "$TAVRIN_BUILD_JOBS"} --target test_app_keys
export TAVRIN_WALK_EVENTS="$events" TAVRIN_WALK_SEEDS="$seeds"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p build-test/walks
runs=()
for family in "${families[@]}"; do
  for line in OffLine OnLine; do
    runs+=("$family$line")
  done
done
jobs_at_once="${TAVRIN_WALK_JOBS:-$(nproc)}"
for run in "${runs[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do
    wait -n || true
  done
  echo "== $run: $events events a page, $seeds seeds"
  ( build-test/bin/test_app_keys --gtest_also_run_disabled_tests \
      --gtest_filter="DISABLED_Long/TavrinGridWalkLong.*/$run" >"build-test/walks/$run.log" 2>&1
    echo $? >"build-test/walks/$run.status" ) &
done
wait
status=0
for run in "${runs[@]}"; do
  if [ "$(cat "build-test/walks/$run.status" 2>/dev/null)" != 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "build-test/walks/$run.log"; then
    echo "FAILED: $run (see build-test/walks/$run.log)"
    tail -40 "build-test/walks/$run.log"
    status=1
  else
    echo "$run: passed ($(grep -o '([0-9]* ms)' "build-test/walks/$run.log" | tail -1))"
  fi
done
exit $status
