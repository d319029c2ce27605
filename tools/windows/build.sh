#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# ./dev.sh windows: cross-builds the program for 64-bit Windows with Qt,
# libjpeg-turbo and Snowball's stemmer from Debian's sources, runs its
# tests under Wine, and makes
# build-windows/Orvanta-<version>-win64.zip (portable) and
# build-windows/Orvanta-<version>-win64.exe (installer), then installs that
# under Wine and uses the installed program in a real window.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work="$root/build-windows"
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p "$work"
started=$(date +%s)
step() {
    echo "== $* ($(($(date +%s) - started)) s)"
}

# Qt, the decoder and the stemmer for Windows are kept in the user's cache folder, outside
# any clone, so another clone on this machine reuses them; ORVANTA_CACHE
# moves it.
cache="${ORVANTA_CACHE:-${XDG_CACHE_HOME:-${HOME:-$work}/.cache}/orvanta}/windows"
step "Qt for Windows (built once into $cache, then reused)"
qt=$("$here/build-qt.sh" "$cache" | tail -n 1)
step "libjpeg-turbo for Windows"
jpeg=$("$here/build-jpeg.sh" "$cache" | tail -n 1)
step "Snowball's stemmer for Windows"
stemmer=$("$here/build-stemmer.sh" "$cache" | tail -n 1)

step "The build-time tools and the Linux program, for the build machine"
cmake -S "$root" -B "$work/host" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$work/host-configure.log"
nice -n 10 cmake --build "$work/host" --parallel "$jobs" --target orvanta-draw orvanta-raw-picture orvanta-cp1251 orvanta-problems orvanta-models orvanta-standards-map orvanta \
    orvanta_content_pack orvanta_course_books

step "The program and its tests for Windows"
# A build made against another Qt, decoder or stemmer starts afresh.
if [ "$(cat "$work/program/.libraries" 2>/dev/null)" != "$qt $jpeg $stemmer" ]; then
    rm -rf "$work/program"
    mkdir -p "$work/program"
    echo "$qt $jpeg $stemmer" >"$work/program/.libraries"
fi
# Precompiled headers speed up a first build on Linux; the cross build
# keeps the flags it has always been checked with.
cmake -S "$root" -B "$work/program" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_WERROR=ON -DORVANTA_PCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/windows/toolchain-mingw64.cmake" \
    -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$jpeg;$stemmer" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DORVANTA_HOST_TOOLS_DIR="$work/host" >"$work/program-configure.log"
nice -n 10 cmake --build "$work/program" --parallel "$jobs"

# Wine keeps its Windows in a prefix of our own, never the user's ~/.wine;
# a first start sets it up (about 20 s), later runs reuse it.
export WINEPREFIX="$work/wine-tests" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    step "Setting up Wine"
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi

step "Unit and widget tests under Wine"
(cd "$work/program" && ctest --output-on-failure --timeout 900 -j 1)

step "The zip and the installer"
# version and product_version, as the build wrote them.
. "$work/program/packaging/version.sh"
name="Orvanta-$version-win64"
stage="$work/stage/$name"
rm -rf "$work/stage"
cmake --install "$work/program" --prefix "$stage" --strip >/dev/null
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
rm -f "$work/$name.zip"
# Python's zip marks the names as UTF-8, so Windows reads STANDART/введение.txt
# as it is; Info-ZIP leaves them unmarked, to be read in the OEM code page.
(cd "$work/stage" && python3 -m zipfile -c "$work/$name.zip" "$name")

# The installer lists each file it puts and the uninstaller removes just
# those, deepest folders last.
lists="$work/stage/nsis"
mkdir -p "$lists"
# (printf, not echo: dash's echo reads "\r" in "\risunok" as a carriage return.)
windows_path() {
    printf '%s' "$1" | tr / '\\'
}
(
    cd "$stage"
    find . -type d | sort | while read -r dir; do
        files=$(find "$dir" -maxdepth 1 -type f | sort)
        [ -n "$files" ] || continue
        printf 'SetOutPath "$INSTDIR%s"\n' "$(windows_path "${dir#.}")"
        printf '%s\n' "$files" | while read -r file; do
            printf 'File "%s"\n' "$stage/${file#./}"
        done
    done >"$lists/files.nsh"
    find . -type f | sort | while read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "$(windows_path "${file#./}")"
    done >"$lists/removal.nsh"
    find . -mindepth 1 -type d | sort -r | while read -r dir; do
        printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "${dir#./}")"
    done >>"$lists/removal.nsh"
)
makensis -V2 -INPUTCHARSET UTF8 -X"Target amd64-unicode" -DVERSION="$version.0" -DPRODUCT_VERSION="$product_version" \
    -DICON="$work/program/packaging/orvanta.ico" -DLISTS="$lists" -DOUTFILE="$work/$name.exe" \
    "$root/packaging/windows/orvanta.nsi"
ls -l "$work/$name.zip" "$work/$name.exe"

step "The installer and the installed program under Wine, in a real window"
ORVANTA_PRODUCT_VERSION="$product_version" "$here/window-test.sh" "$work" "$work/$name.exe" "$work/host"

step "Done: $work/$name.exe and $work/$name.zip"
