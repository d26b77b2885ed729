#!/usr/bin/env bash
# Refreshes translations/nz330_en.ts from the sources with lupdate (Debian's qt6-l10n-tools):
# new texts are added unfinished, texts gone from the code are dropped; the translations
# already there stay. Then fill in the new ones (Qt Linguist: linguist-qt6, or any editor)
# and build: CMake makes the .qm with lrelease.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$lupdate" -silent -no-obsolete -locations none -source-language pl -target-language en \
    -extensions cpp,h src -ts translations/nz330_en.ts "$@"
