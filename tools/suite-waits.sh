#!/usr/bin/env bash
# Writes tests/SuiteWaits.txt, the suites of the given test programs that spend most of their
# run waiting (on the simulated drives' lines, on timers): each suite (a CTest test of a built
# folder) runs alone, one per processor at a time, and is named when its processor time is
# under a third of its run time. Other programs' entries in the table are kept.
#   tools/suite-waits.sh [build folder] [program...]      default: build-test test_app
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:-build-test}"
shift || true
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(test_app)
table="$root/tests/SuiteWaits.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
regex="^($(IFS='|'; echo "${programs[*]}"))[.]"
# One line per test: its name, then its command as CTest runs it.
(cd "$build" && TAVRIN_SUITES_ALONE=1 ctest --show-only=json-v1 -R "$regex") | python3 -c '
import json, shlex, sys
for test in json.load(sys.stdin)["tests"]:
    env = next((p["value"] for p in test.get("properties", []) if p["name"] == "ENVIRONMENT"), [])
    print(test["name"], shlex.join(["env", *env, *test["command"]]))
' >"$work/tests"
export work
mkdir -p "$work/tmp"
export TMPDIR="$work/tmp"
# measure NAME COMMAND...: "<name> <run time> <processor time>" into the work folder.
measure() {
  local name="$1" out
  shift
  out="$work/$(printf '%s' "$name" | tr '/' '_')"
  /usr/bin/time -f "%e %U %S" -o "$out.time" "$@" >"$out.log" 2>&1 || echo "$name failed: see $out.log" >&2
  read -r wall user sys <"$out.time"
  echo "$name $wall $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" >"$out.cost"
}
export -f measure
while read -r name command; do
  printf '%s\0' "measure $(printf '%q' "$name") $command"
done <"$work/tests" | xargs -0 -P "$(nproc)" -I{} bash -c '{}'
{
  grep "^#" "$table"
  {
    cat "$work"/*.cost | awk '$3 < $2 / 3 { print $1 }'
    grep -v '^#' "$table" | grep -Ev "$regex" || true
  } | sort -u
} >"$table.new"
mv "$table.new" "$table"
echo "$table: $(grep -vc '^#' "$table") suites"
