#!/usr/bin/env bash
# Builds the tool for 64-bit Windows on Debian 12: nz330.exe, nz330-cli.exe and the test
# programs into build-windows/, then the installer and the portable zip (build-windows/dist/).
#
# Qt for Windows is cross-built once from Debian's own source package of the Qt the host has
# (qtbase only, with Debian's patches) and kept in a cache folder named by the Qt version and a
# digest of the recipe (the configure options, this script's Qt steps and the toolchain file):
# a changed recipe builds anew, and a stale build is never used. The cached Qt is taken from
#   1. $NZ330_CACHE (default ~/.cache/nz330), when it holds the build for the recipe;
#   2. an archive named by the recipe in $NZ330_QT_ARCHIVES (default ../shared/cache beside the
#      checkout), when one is there;
#   3. a fresh build (about 40 minutes on 2 cores).
#
# Usage: scripts/build-windows.sh              install what is needed, get Qt, build, package
#        scripts/build-windows.sh --qt-only    stop once Qt is there (prints its folder)
#        scripts/build-windows.sh --pack-qt FILE   pack the cached Qt into FILE (.tar.xz)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null | sed 's/+.*//') || true
[ -n "$qt_version" ] || qt_version=6.4.2
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# The recipe. Only what Windows programs of this tool load: Core, Gui, Widgets, PrintSupport,
# Test, the windows and offscreen platform plugins and the styles. Debian's tarball lacks the
# tablet library (3rdparty/wintab), hence no tablet events.
qt_configure=(-release -shared -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
              -qt-host-path /usr -nomake examples -nomake tests -qt-zlib -qt-libpng -qt-freetype
              -qt-harfbuzz -qt-pcre -no-libjpeg -no-gif -no-opengl -no-dbus -no-icu -no-zstd
              -no-openssl -no-feature-sql -no-feature-network -no-feature-concurrent
              -no-feature-xml -no-feature-tabletevent)
qt_cmake=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain"
          -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

# The digest covers the configure line, the toolchain file and this script's Qt steps (the lines
# between the two markers below), so that editing any of them names a new folder.
recipe_digest() {
    {
        printf '%s\n' "$qt_version" "${qt_configure[@]}" "${qt_cmake[@]/$toolchain/toolchain}"
        cat "$toolchain"
        sed -n '/^# >>> qt recipe/,/^# <<< qt recipe/p' "$0"
    } | sha256sum | cut -c1-12
}
recipe=qt-$qt_version-mingw-$(recipe_digest)
cache=${NZ330_CACHE:-$HOME/.cache/nz330}
archives=${NZ330_QT_ARCHIVES:-$root/../shared/cache}
qt_prefix=$cache/$recipe

# >>> qt recipe
# Fetches Debian's source of qtbase through a private source list (the machine's own apt
# configuration stays untouched), unpacks it with Debian's patches applied, configures and
# builds it with the recipe above, and installs it into the cache folder. The folder is marked
# complete only at the end, so an interrupted build is never taken for a finished one.
build_qt() {
    local work=$cache/$recipe.work
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    {
        echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main"
        echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main"
        echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main"
    } >"$work/apt/sources.list"
    local options=(-o Dir::Etc::SourceList="$work/apt/sources.list"
                   -o Dir::Etc::SourceParts=/nonexistent -o Dir::State::Lists="$work/apt/lists"
                   -o Dir::Cache="$work/apt/cache" -o Debug::NoLocking=1
                   -o APT::Sandbox::User="$(id -un)")
    local apt=(apt-get -q "${options[@]}")
    echo "== Qt $qt_version for Windows: fetching Debian's source of qtbase"
    "${apt[@]}" update >/dev/null
    local source_version
    source_version=$(apt-cache "${options[@]}" showsrc qt6-base 2>/dev/null |
        awk '/^Version:/ {print $2}' | grep "^$qt_version+" | sort -V | tail -1)
    [ -n "$source_version" ] || { echo "no source of qt6-base $qt_version" >&2; exit 1; }
    (cd "$work/src" && "${apt[@]}" source "qt6-base=$source_version" >/dev/null)
    local src
    src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
    echo "== Qt $qt_version for Windows: configuring Debian's qt6-base $source_version"
    mkdir -p "$work/build"
    (cd "$work/build" &&
        "$src/configure" -prefix "$qt_prefix" "${qt_configure[@]}" -- "${qt_cmake[@]}" \
            >"$work/configure.log" 2>&1) || { tail -40 "$work/configure.log" >&2; exit 1; }
    echo "== Qt $qt_version for Windows: building (about 40 minutes on 2 cores; progress below)"
    # Ninja's status line, one line per 50 steps.
    NINJA_STATUS='[%f/%t %es] ' cmake --build "$work/build" --parallel "$(nproc)" 2>&1 |
        tee "$work/build.log" | awk '/^\[[0-9]+\/[0-9]+ / { if (++n % 50 == 0) { print $1, $2; fflush() } }'
    [ "${PIPESTATUS[0]}" -eq 0 ] || { grep -m20 -B5 'error' "$work/build.log" >&2; exit 1; }
    cmake --install "$work/build" >/dev/null
    echo "$source_version" >"$qt_prefix/debian-source-version"
    touch "$qt_prefix/.complete"
    rm -rf "$work"
    echo "== Qt $qt_version for Windows: installed into $qt_prefix ($(du -sh "$qt_prefix" | cut -f1))"
}
# <<< qt recipe

get_qt() {
    if [ -e "$qt_prefix/.complete" ]; then
        echo "== Qt for Windows from the cache: $qt_prefix"
    elif [ -f "$archives/$recipe.tar.xz" ]; then
        echo "== Qt for Windows from the archive $archives/$recipe.tar.xz"
        rm -rf "$qt_prefix"
        mkdir -p "$cache"
        tar -C "$cache" -xJf "$archives/$recipe.tar.xz"
        [ -e "$qt_prefix/.complete" ] || { echo "the archive holds no complete $recipe" >&2; exit 1; }
    else
        echo "== Qt for Windows is neither in the cache nor archived: building it ($recipe)"
        build_qt
    fi
}

# The programs and the test programs, cross-built into build-windows/ (Release). CTest runs the
# test programs through wine (CMAKE_CROSSCOMPILING_EMULATOR); scripts/test-windows.sh does.
build_tool() {
    local launcher=()
    if command -v ccache >/dev/null; then
        export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    echo "== nz330 for Windows: building into build-windows/"
    cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$qt_prefix" \
        -DCMAKE_FIND_ROOT_PATH="$qt_prefix" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR=wine "${launcher[@]}" >/dev/null
    cmake --build build-windows -j"$(nproc)"
}

# The DLLs a program imports, found in Qt's and mingw-w64's folders, and theirs in turn;
# Windows' own DLLs are in neither and stay out.
dll_folders=("$qt_prefix/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
copy_imports() {
    local target=$1 file=$2 name found folder
    for name in $(x86_64-w64-mingw32-objdump -p "$file" | awk '/DLL Name:/ {print $3}'); do
        [ -e "$target/$name" ] && continue
        found=
        for folder in "${dll_folders[@]}"; do
            [ -f "$folder/$name" ] && { found=$folder/$name; break; }
        done
        [ -n "$found" ] || continue
        cp "$found" "$target/"
        copy_imports "$target" "$target/$name"
    done
}

# Makes FOLDER a copy that runs as it stands: beside the programs the DLLs they load, the Qt
# plugins (the windows platform and style; with --tests the offscreen platform too) and Qt's
# translations of its own dialogs.
deploy() {
    local target=$1 tests=${2:-}
    mkdir -p "$target/platforms" "$target/styles" "$target/translations"
    cp "$qt_prefix/plugins/platforms/qwindows.dll" "$target/platforms/"
    cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$target/styles/"
    [ -n "$tests" ] && cp "$qt_prefix/plugins/platforms/qoffscreen.dll" "$target/platforms/"
    cp /usr/share/qt6/translations/qtbase_pl.qm /usr/share/qt6/translations/qtbase_en.qm \
        "$target/translations/"
    local file
    for file in "$target"/*.exe "$target"/platforms/*.dll "$target"/styles/*.dll; do
        copy_imports "$target" "$file"
    done
}

# The portable copy (a zip) and the installer (NSIS), in build-windows/dist/.
package() {
    local version dist=build-windows/dist
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
    local name=nz330-$version portable=$dist/nz330-$version
    rm -rf "$dist"
    mkdir -p "$portable/examples"
    cp build-windows/bin/nz330.exe build-windows/bin/nz330-cli.exe "$portable/"
    x86_64-w64-mingw32-strip "$portable"/*.exe
    deploy "$portable"
    cp examples/* "$portable/examples/"
    cp packaging/copyright "$portable/copyright.txt"
    (cd "$dist" && zip -qr "$name-windows.zip" "$name")
    makensis -V2 -DVERSION="$version" -DSOURCE="$(realpath "$portable")" \
        -DOUTFILE="$(realpath -m "$dist/$name-setup.exe")" packaging/windows/nz330.nsi
    echo "== $dist/$name-setup.exe ($(du -h "$dist/$name-setup.exe" | cut -f1)), $dist/$name-windows.zip ($(du -h "$dist/$name-windows.zip" | cut -f1))"
}

case ${1:-} in
--pack-qt)
    [ -n "${2:-}" ] || { echo "usage: $0 --pack-qt FILE" >&2; exit 2; }
    [ -e "$qt_prefix/.complete" ] || { echo "no cached Qt for $recipe: build it first" >&2; exit 1; }
    out=$(realpath -m "$2")
    tar -C "$cache" -cJf "$out" "$recipe"
    echo "$out: $recipe ($(du -h "$out" | cut -f1))"
    exit 0 ;;
--qt-only)
    scripts/install-deps.sh --windows
    get_qt
    echo "$qt_prefix"
    exit 0 ;;
esac

scripts/install-deps.sh --windows
get_qt
build_tool
deploy build-windows/bin --tests
package
