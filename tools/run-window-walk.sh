#!/usr/bin/env bash
# Builds the sanitizer test build's test_app_windows and test_kandor_windows (AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs the whole walk over the program's windows
# (tests/app/windows/TavrinWindowWalkEndToEndTest.cpp): every window the tree's menus, a
# double-click on an item whose menu opens no page, the pages' command rows and the main
# menus open, on the line with a drive of each line (the
# VexaA, VexaND, Travex and Brenn drives of the ASCII lines, a Galt drive on its DF1 line, a
# Fenn drive on its Kest line) and off line (a Galt drive, a Fenn drive, a drive of each
# other line and a program project, its properties page, cam, program and variable
# editors), the file dialogs of the entries that choose a file (each ended by Escape, no
# file chosen) and the dialogs of the firmware's downloads up to their Begin Load (never
# clicked; the drive is found again by the scan after each), and Kandor's windows
# (tests/motor_database_editor/KandorWindowWalkTest.cpp), every control of each pressed,
# moved, released, right-clicked and escaped through the X server, without a window manager
# and with openbox. CI walks a window of each kind and a few controls of each; this walks
# them all. Each case runs in its own process on its own private X11 display,
# TAVRIN_WALK_JOBS at a time (default: the processors). A failure, a crash or a sanitizer
# report fails the run; logs go to build-test/window-walks/.
#   tools/run-window-walk.sh [gtest filter of the cases]    default: every case
set -euo pipefail
cd "$(dirname "$0")/.."
filter="${1:-*WindowWalk*}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON -DTAVRIN_TESTS=ON -DTAVRIN_WERROR=ON >/dev/null
cmake --build build-test ${TAVRIN_BUILD_JOBS:+-j "$TAVRIN_BUILD_JOBS"} --target test_app_windows test_kandor_windows
export TAVRIN_WINDOW_WALK=whole
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
logs=build-test/window-walks
mkdir -p "$logs"
# Each case as "program case".
mapfile -t cases < <(for program in test_app_windows test_kandor_windows; do
  build-test/bin/$program --gtest_list_tests --gtest_filter="$filter" |
    awk -v program="$program" '/^[^ ]/ { suite = $1; next } { print program " " suite $1 }'
done)
[ ${#cases[@]} -gt 0 ] || { echo "No case matches $filter" >&2; exit 1; }
jobs_at_once="${TAVRIN_WALK_JOBS:-$(nproc)}"
for entry in "${cases[@]}"; do
  program="${entry%% *}" case="${entry#* }"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do
    wait -n || true
  done
  name="${case//\//_}"
  echo "== $case"
  ( build-test/bin/$program --gtest_filter="$case" >"$logs/$name.log" 2>&1
    echo $? >"$logs/$name.status" ) &
done
wait
status=0
for entry in "${cases[@]}"; do
  case="${entry#* }"
  name="${case//\//_}"
  if [ "$(cat "$logs/$name.status" 2>/dev/null)" != 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "$logs/$name.log"; then
    echo "FAILED: $case (see $logs/$name.log)"
    tail -40 "$logs/$name.log"
    status=1
  else
    echo "$case: passed ($(grep -o '([0-9]* ms)' "$logs/$name.log" | tail -1))"
  fi
done
exit $status
