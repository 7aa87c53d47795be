#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Quick when everything is there: it only asks dpkg.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qt6-base-dev libx11-dev libxtst-dev fonts-liberation
)
if [ "${ZORVA_NATIVE_ONLY:-0}" != 1 ]; then
  packages+=(
    g++-mingw-w64-x86-64 wine wine64
    xvfb xdotool x11-utils x11-xserver-utils openbox imagemagick
    locales fonts-dejavu-core libcairo2-dev
    x11-apps icoutils
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
# Waits for another install holding the package lock instead of failing at once.
lock=(-o DPkg::Lock::Timeout=600)
$SUDO apt-get "${lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
