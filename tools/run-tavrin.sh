#!/usr/bin/env bash
# Installs what is missing, builds the optimised programs and starts Tavrin with a new,
# empty off-line workspace. When Tavrin's settings name no motor database, an empty one
# is created in Tavrin's install folder first and the settings name it; the help set and
# the tips file go into the install folder when they are missing there.
# Arguments are passed on to Tavrin.
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler cache hits also for clones in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_TESTS=OFF
cmake --build build
build/bin/MotorDatabaseSetup
build/bin/InstallFilesSetup
exec build/bin/Tavrin "$@"
