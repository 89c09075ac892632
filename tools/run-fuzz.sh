#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# in build-fuzz and runs each for the given number of seconds (default 30), starting from
# its seed corpus in tests/fuzz/corpus/<target>. New inputs go to build-fuzz/corpus; a
# crashing input is written to build-fuzz/crashes and fails the run. Only the targets run
# are built.
#   tools/run-fuzz.sh [seconds] [target...]
#   tools/run-fuzz.sh --build [target...]     builds the targets and runs nothing
# Without targets: every target over a reader of outside input. The four targets over the
# whole application library (fuzz_tdb_open, fuzz_motor_database, fuzz_settings,
# fuzz_help_files; tests/fuzz/ProgramTargets.cmake) run when named: their kept inputs are
# replayed by the test build's CTest tests "fuzz_replay.*", which spares a second build
# of the application library with clang.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = --build ]; then
  build_only=1
  shift
  seconds=0
else
  seconds="${1:-30}"
  shift || true
fi
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros"
bash tools/install-deps.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_FUZZ=ON -DTAVRIN_WERROR=ON

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_ascii_reply fuzz_solt_reply fuzz_kest_reply fuzz_df1_pccc fuzz_uxf_import fuzz_scope_data fuzz_monitor_file fuzz_cam_decode fuzz_cam_csv fuzz_qps_convert fuzz_par_read fuzz_motion_cmds
    fuzz_firmware_image fuzz_batch_script fuzz_tef_read fuzz_blob_read fuzz_mxf_read fuzz_mtr_read
    fuzz_project_lists fuzz_host_answer fuzz_scope_blocks fuzz_fault_records fuzz_scan_reply fuzz_galt_boot
    fuzz_srecord_image fuzz_tekhex_image fuzz_nesting fuzz_command_line)
fi
cmake --build build-fuzz ${TAVRIN_BUILD_JOBS:+-j "$TAVRIN_BUILD_JOBS"} --target "${targets[@]}"
[ "$build_only" = 1 ] && exit 0
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
# The leak suppressions are compiled into each target (tests/support/SanitizerOptions.cpp).
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/crashes
# fuzz_one TARGET: the target's kept inputs (crashes found earlier included) must all pass,
# then the search runs for the given time. Its output goes to build-fuzz/TARGET.log, its exit
# status to build-fuzz/TARGET.status.
fuzz_one() {
  local target="$1" work="build-fuzz/corpus/$1" dict=() result=0
  mkdir -p "$work"
  [ -f "tests/fuzz/$target.dict" ] && dict=(-dict="tests/fuzz/$target.dict")
  build-fuzz/bin/"$target" -runs=0 tests/fuzz/corpus/"$target" >"build-fuzz/$target.log" 2>&1 &&
    build-fuzz/bin/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "${dict[@]}" -artifact_prefix="build-fuzz/crashes/$target-" \
      "$work" tests/fuzz/corpus/"$target" >>"build-fuzz/$target.log" 2>&1 || result=$?
  echo "$result" >"build-fuzz/$target.status"
}
# The targets run side by side, one per processor (TAVRIN_FUZZ_JOBS), each for its own time;
# their results are reported in the order of the list.
fuzz_jobs="${TAVRIN_FUZZ_JOBS:-$(nproc)}"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$fuzz_jobs" ]; do
    wait -n || true
  done
  echo "== $target: ${seconds} s"
  rm -f "build-fuzz/$target.status"
  fuzz_one "$target" &
done
wait
status=0
for target in "${targets[@]}"; do
  if [ "$(cat "build-fuzz/$target.status" 2>/dev/null)" != 0 ]; then
    echo "FAILED: $target (see build-fuzz/$target.log)"
    tail -40 "build-fuzz/$target.log"
    status=1
  else
    echo "$target: $(grep -E '^stat::number_of_executed_units' "build-fuzz/$target.log" || echo passed)"
  fi
done
exit $status
