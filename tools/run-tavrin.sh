#!/usr/bin/env bash
# Installs what is missing, builds the optimised programs and starts Tavrin with a new,
# empty off-line workspace. First MotorDatabaseSetup makes sure the motor database that
# Tavrin's settings name exists and opens: it creates an empty one in Tavrin's install
# folder when the settings name none or the named file is missing, brings an older file's
# column defaults up to date, and stops the script when no motor database can be had.
# The help set, the tips file and the Motion Library's commands go into the install folder
# when they are missing there.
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
