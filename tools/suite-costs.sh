#!/usr/bin/env bash
# Writes tests/SuiteCosts.txt, the run time of each test suite (and of each benchmark program
# run once, bench.*) that CTest orders a parallel run by (cmake/SuiteTests.cmake,
# bench/CMakeLists.txt), from the times CTest kept of the last runs in a build folder.
# Best taken from a run as CI runs it (two processors: tools/measure-build.sh with
# TAVRIN_MEASURE_CPUS, which keeps no build folder, or taskset -c 0,1 bash tools/run-tests.sh),
# with TAVRIN_SUITES_ALONE=1, so that every suite runs alone and has a time of its own: in a
# run without it the short suites run a few to a process (ShortSuites.<n>), and a suite with
# no time of its own in the data keeps the one the table gave it.
#   tools/suite-costs.sh [build folder]        default: build-test
set -euo pipefail
cd "$(dirname "$0")/.."
data="${1:-build-test}/Testing/Temporary/CTestCostData.txt"
[ -f "$data" ] || { echo "No times in $data: run the tests there first." >&2; exit 1; }
table=tests/SuiteCosts.txt
measured="$(mktemp)"
trap 'rm -f "$measured"' EXIT
awk '/^---/ { exit } $1 ~ /^(test_|bench[.])/ && $1 !~ /[.]ShortSuites[.][0-9]+$/ && NF == 3 { printf "%s %.1f\n", $1, $3 }' "$data" >"$measured"
{
  echo "# The run time in seconds of each test suite, as CTest measured it (tools/suite-costs.sh):"
  echo "# a parallel run starts the long suites first. A suite not named here costs ten seconds."
  {
    cat "$measured"
    [ -f "$table" ] && grep -v '^#' "$table" | awk 'NR == FNR { seen[$1] = 1; next } !($1 in seen)' "$measured" -
  } | sort -k2,2 -rn -k1,1
} >"$table.new"
mv "$table.new" "$table"
echo "$table: $(grep -vc '^#' "$table") suites"
