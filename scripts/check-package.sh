#!/usr/bin/env bash
# Makes the Debian package from the built tree (build/, or FOLDER) with cpack and checks it as
# Debian does: lintian must report no error and no warning, and the AppStream metainfo it
# carries must pass appstreamcli's validation. Usage: scripts/check-package.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$folder" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/nz330_*.deb)
echo "$(basename "$deb"): lintian"
# Informational tags are shown too; only errors and warnings fail the check.
lintian --display-info --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)
dpkg-deb -x "$deb" "$work/root"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
