#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, the benchmark programs included, and runs every test suite and
# every benchmark program once at its smallest size (CTest's tests "bench.*": a benchmark that
# reports an error or crashes fails the run; their figures are not checked).
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler cache hits also for clones in other folders, and for the units that use a
# precompiled header (without the sloppiness every one of them misses).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros"
bash tools/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON -DTAVRIN_TESTS=ON -DTAVRIN_WERROR=ON -DTAVRIN_BENCH=ON
cmake --build build-test ${TAVRIN_BUILD_JOBS:+-j "$TAVRIN_BUILD_JOBS"}
# This run's own report of the suites' output (below), in a folder of its own.
report_dir="$(mktemp -d)"
tests_tmp=""
trap 'rm -rf "$report_dir" ${tests_tmp:+"$tests_tmp"}' EXIT
# The suites' temporary folders and databases go to memory when the machine has a memory
# file system: the same files and calls, without waiting for the disk on every commit.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR="$(mktemp -d /dev/shm/tavrin-tests.XXXXXX)"
  # Open to every user, as /tmp is: a test that drops to another user still reaches its folder.
  chmod 1777 "$TMPDIR"
  export TMPDIR
  tests_tmp="$TMPDIR"
fi
cd build-test
# One CTest test per GoogleTest suite, the short ones a few to a test (cmake/SuiteTests.cmake);
# the count of the cases that ran and passed in them is printed after CTest's own summary. It
# is read from this run's own report (a JUnit file of the suites' whole output, in a folder of its own), never from
# Testing/Temporary/LastTest.log, which any other CTest started in this folder meanwhile
# (ctest -N included) rewrites. The suites wait on the simulated drives' lines and on timers
# for about half of their time (their processor time is half their run time, summed over
# the suites): twice as many suites as processors, and two more, keep the processors busy,
# where two more than processors left a sixth of two processors idle. A suite holds up to
# about 1.1 GB under the sanitizers (six of the longest at once held 6.8 GB): beyond two more
# than processors, no more run at a time than the available memory holds at 1.2 GB each.
processors="$(nproc)"
jobs=$((2 * processors + 2))
available_kb="$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)"
if [ -n "$available_kb" ]; then
  memory_jobs=$((available_kb / (1200 * 1024)))
  [ "$memory_jobs" -lt $((processors + 2)) ] && memory_jobs=$((processors + 2))
  [ "$memory_jobs" -lt "$jobs" ] && jobs="$memory_jobs"
fi
report="$report_dir/ctest.xml"
status=0
ctest --output-on-failure --timeout 600 -j "${TAVRIN_TEST_JOBS:-$jobs}" \
  --output-junit "$report" --test-output-size-passed 1000000000 || status=$?
# GoogleTest ends each suite's output with "[  PASSED  ] N tests." (or "1 test."); the
# report's escaping leaves that line as it stands, the first line of an output after its tag.
grep -saoE '(^|<system-out>)\[  PASSED  \] [0-9]+ tests?\.' "$report" |
  awk '{ sub(/^<system-out>/, ""); cases += $4 } END { printf "%d test cases passed in the suites that ran\n", cases }' ||
  true
exit $status
