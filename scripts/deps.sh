#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Quick when everything is there: it only asks dpkg.
# Arguments name groups (native, windows, testbuild, test); without any, all of them.
# ZORVA_NATIVE_ONLY=1 means the native group alone: what building and running the Linux
# program (and its package) needs. native, windows and testbuild are what building everything
# needs; test is what running the tests needs besides (scripts/test-all installs it while the
# builds run).
set -euo pipefail

declare -A groups=(
  # The Linux program: compiler, build tools, Qt 6, X11 and XTest, the face's font.
  [native]="build-essential cmake ninja-build pkg-config qt6-base-dev libx11-dev libxtst-dev fonts-liberation"
  # The Windows program: the cross compiler, Wine to run it (the build runs its tools under
  # Wine), NSIS and msitools' wixl for its installers.
  [windows]="g++-mingw-w64-x86-64 wine wine64 nsis msitools wixl"
  # Building the tests: unit-test and benchmark libraries, the fuzzing compiler, the art
  # generator's libraries, Qt's window-system interface for the widget tests' pen input.
  [testbuild]="libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev libcairo2-dev
    qt6-base-private-dev"
  # Running the tests: X tools, pytest with Pillow for the Linux program's end-to-end suite,
  # the package checkers and Wayland compositor; the accessibility bus and its Python client,
  # Orca and speech-dispatcher (its dummy output module) for the screen-reader tests; the window
  # managers of Xfce, GNOME and KDE Plasma (and wmctrl) the board tests also run under.
  [test]="python3-pytest python3-pil
    xvfb xserver-xephyr xdotool x11-utils x11-xserver-utils openbox imagemagick
    locales fonts-dejavu-core
    x11-apps icoutils xclip strace
    at-spi2-core dbus-daemon dbus-bin python3-pyatspi python3-gi orca speech-dispatcher
    lintian desktop-file-utils appstream weston xwayland qt6-wayland
    libxml2-utils
    xfwm4 mutter kwin-x11 wmctrl"
)

wanted=("$@")
if [ ${#wanted[@]} -eq 0 ]; then
  if [ "${ZORVA_NATIVE_ONLY:-0}" = 1 ]; then wanted=(native); else wanted=(native windows testbuild test); fi
fi
packages=()
for g in "${wanted[@]}"; do
  [ -n "${groups[$g]+x}" ] || { echo "deps.sh: unknown group $g (native, windows, testbuild, test)" >&2; exit 2; }
  read -r -a list <<<"$(tr '\n' ' ' <<<"${groups[$g]}")"
  packages+=("${list[@]}")
done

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
