#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests, the package check and the run command
# need; with --windows, those the Windows cross-build and its tests under wine need instead.
# Usage: scripts/install-deps.sh [--windows]
set -euo pipefail

# qt6-l10n-tools (lupdate, lrelease) and qt6-tools-dev (CMake's Qt6LinguistTools) build the
# tool's English translation; man-db shows the manual pages as the tests read them. openbox and
# x11-utils (xwininfo, xprop): the window's placement test runs the window under a real window
# manager on Xvfb.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
          qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgtest-dev libgmock-dev libgl-dev
          xvfb xauth xdotool scrot openbox x11-utils ccache lld clang libclang-rt-14-dev
          poppler-utils help2man man-db lintian appstream)
# The Windows build: mingw-w64 with POSIX threads (std::thread), Qt's own host tools of the same
# version for the cross-built Qt (moc, rcc, uic), Debian's source tools that fetch and unpack
# Qt's source, wine to run the programs and their tests, NSIS and zip for the installer and the
# portable copy. libgtest-dev ships GoogleTest's sources, which the build compiles for Windows.
if [ "${1:-}" = --windows ]; then
    packages=(cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev-tools
              qt6-l10n-tools qt6-translations-l10n dpkg-dev xz-utils quilt wine wine64 nsis zip
              unzip libgtest-dev xvfb xauth xdotool scrot openbox ccache)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
