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
# Everything but the test programs that are built while the other programs' suites run
# (TAVRIN_LATE_SUITES, below).
cmake --build build-test --target tz_before_late_suites ${TAVRIN_BUILD_JOBS:+-j "$TAVRIN_BUILD_JOBS"}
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
# is read from this run's own reports (JUnit files of the suites' whole output, in a folder of
# its own), never from Testing/Temporary/LastTest.log, which any other CTest started in this
# folder meanwhile (ctest -N included) rewrites. The suites wait on the simulated drives' lines
# and on timers for about half of their time (their processor time is half their run time,
# summed over the suites): twice as many suites as processors, and two more, keep the
# processors busy, where two more than processors left a sixth of two processors idle. A
# suite holds up to about 1.1 GB under the sanitizers (six of the longest at once held
# 6.8 GB): beyond two more than processors, no more run at a time than the available memory
# holds at 1.2 GB each.
processors="$(nproc)"
jobs=$((2 * processors + 2))
available_kb="$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)"
if [ -n "$available_kb" ]; then
  memory_jobs=$((available_kb / (1200 * 1024)))
  [ "$memory_jobs" -lt $((processors + 2)) ] && memory_jobs=$((processors + 2))
  [ "$memory_jobs" -lt "$jobs" ] && jobs="$memory_jobs"
fi
jobs="${TAVRIN_TEST_JOBS:-$jobs}"
# The late programs (TAVRIN_LATE_SUITES: the biggest, whose batches of test files take the
# longest to compile) build while the other programs' suites run, at the lowest priority but
# the fuzz build's (nice 19): the build takes the processor time the waiting suites leave
# and little of theirs; their suites run after them. Each of its compilers holds up to
# 3 GB: it runs beside the suites only with that much memory left over theirs, one compiler
# per 3 GB and processor at the most; with less everything is built first.
late="$(sed -n 's/^TAVRIN_LATE_SUITES:[A-Z]*=//p' CMakeCache.txt)"
late_regex="^(${late//;/|})[.]"
late_jobs=0
if [ -n "$late" ] && [ -n "$available_kb" ]; then
  late_jobs=$(((available_kb / 1024 - jobs * 1200) / 3072))
  [ "$late_jobs" -gt "$processors" ] && late_jobs="$processors"
fi
[ "$late_jobs" -lt 0 ] && late_jobs=0
late_log="$report_dir/late-build.log"
late_build=""
if [ "$late_jobs" -ge 1 ]; then
  nice -n 19 cmake --build . -j "$late_jobs" >"$late_log" 2>&1 &
  late_build=$!
else
  cmake --build . ${TAVRIN_BUILD_JOBS:+-j "$TAVRIN_BUILD_JOBS"}
fi
status=0
# A suite still running half a minute before CTest ends it writes the case under way and the
# stack of its main thread (tests/support/HangReport.cpp), which CTest then shows.
suite_timeout=600
export TAVRIN_HANG_REPORT_SECONDS=$((suite_timeout - 30))
run_suites() { # report, ctest's selection of the suites
  local report="$1"
  shift
  ctest --output-on-failure --timeout "$suite_timeout" -j "$jobs" "$@" \
    --output-junit "$report" --test-output-size-passed 1000000000 || status=$?
}
if [ -n "$late_build" ]; then
  run_suites "$report_dir/ctest-early.xml" -E "$late_regex"
  build_status=0
  wait "$late_build" || build_status=$?
  cat "$late_log"
  [ "$build_status" -eq 0 ] || exit "$build_status"
  # The late programs' suites run after their build, with nothing beside them to take the time
  # their waiting suites leave: each suite that keeps a processor busy takes two job slots and
  # each that mostly waits (tests/SuiteWaits.txt) one, of twice the jobs, so that as many busy
  # suites run at a time as before and the waiting ones start beside them, as far as the
  # available memory holds a suite in every slot.
  if [ -z "${TAVRIN_TEST_JOBS:-}" ] && [ -n "$available_kb" ] &&
    [ $((available_kb / (1200 * 1024))) -ge $((2 * jobs)) ]; then
    jobs=$((2 * jobs))
    export TAVRIN_SUITE_SLOTS=2
  fi
  run_suites "$report_dir/ctest-late.xml" -R "$late_regex"
else
  run_suites "$report_dir/ctest.xml"
fi
# GoogleTest ends each suite's output with "[  PASSED  ] N tests." (or "1 test."); the
# report's escaping leaves that line as it stands, the first line of an output after its tag.
cat "$report_dir"/ctest*.xml | grep -saoE '(^|<system-out>)\[  PASSED  \] [0-9]+ tests?\.' |
  awk '{ sub(/^<system-out>/, ""); cases += $4 } END { printf "%d test cases passed in the suites that ran\n", cases }' ||
  true
exit $status
