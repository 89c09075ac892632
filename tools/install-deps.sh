#!/usr/bin/env bash
# Installs the Debian packages the build needs, skipping those already installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config binutils
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev libqscintilla2-qt6-dev
  libsqlcipher-dev libcppunit-dev libgtest-dev libbenchmark-dev
  libfftw3-dev
  libxcb1-dev xvfb openbox
  dbus-daemon at-spi2-core
  clang-14 libclang-rt-14-dev lld
  locales
  adwaita-icon-theme
  7zip
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
