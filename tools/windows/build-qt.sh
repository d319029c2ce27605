#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the part of Qt the program needs for 64-bit Windows from Debian's
# qt6-base source, once: the result is kept in a folder named after the Qt
# version and a digest of the options and patch, and later runs reuse it.
# Debian's own Qt tools (moc, rcc, uic) serve as the build machine's half.
#   tools/windows/build-qt.sh WORKDIR     prints the installed prefix last
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mkdir -p "$1" && cd "$1" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

"$here/../debian-sources.sh" "$work/sources" qt6-base >&2
dsc=$(ls "$work"/sources/qt6-base_*.dsc | sort | tail -n 1)
version=$(sed -n 's/^Version: //p' "$dsc")

# What the program uses, and Qt's own copies of the libraries under it, so
# the build machine's /usr never leaks into the Windows build.
options="
-DCMAKE_BUILD_TYPE=Release
-DBUILD_SHARED_LIBS=ON
-DQT_QMAKE_TARGET_MKSPEC=win32-g++
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_pkg_config=OFF
-DFEATURE_network=OFF
-DFEATURE_sql=OFF
-DFEATURE_dbus=OFF
-DFEATURE_concurrent=OFF
-DFEATURE_xml=OFF
-DFEATURE_vulkan=OFF
-DINPUT_opengl=no
-DFEATURE_direct2d=OFF
-DFEATURE_icu=OFF
-DFEATURE_zstd=OFF
-DFEATURE_jpeg=OFF
-DFEATURE_gif=OFF
-DFEATURE_system_zlib=OFF
-DFEATURE_system_png=OFF
-DFEATURE_system_freetype=OFF
-DFEATURE_system_harfbuzz=OFF
-DFEATURE_system_pcre2=OFF
-DFEATURE_system_doubleconversion=OFF
"
source="$work/src/qt6-base-$version"
# No path of this machine in the DLLs: the source folder in __FILE__ is
# written as qt6-base.
options="$options
-DCMAKE_C_FLAGS=-fmacro-prefix-map=$source=qt6-base
-DCMAKE_CXX_FLAGS=-fmacro-prefix-map=$source=qt6-base
"
patch="$here/qt-6.4.2-mingw.patch"
# The toolchain file's comments do not change what is built.
key=$( (echo "$version"; echo "$options"; cat "$patch"
    grep -v '^[[:space:]]*#' "$root/cmake/windows/toolchain-mingw64.cmake") | sha256sum | cut -c1-12)
prefix="$work/qt-$version-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

if [ ! -f "$source/.patched" ]; then
    rm -rf "$source"
    mkdir -p "$work/src"
    dpkg-source -x --no-check "$dsc" "$source" >&2
    patch -d "$source" -p1 <"$patch" >&2
    touch "$source/.patched"
fi

build="$work/qt-build-$key"
log="$work/qt-build-$key.log"
echo "Building Qt $version for Windows (log: $log)" >&2
started=$(date +%s)
# Each step only after the one before succeeded: inside a list followed by
# ||, the shell's -e does not stop at a failure, and a failed build would
# be installed and kept as complete.
{
    # shellcheck disable=SC2086
    cmake -S "$source" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows/toolchain-mingw64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        $options &&
        configured=$(date +%s) &&
        echo "== configured in $((configured - started)) s" &&
        nice -n 15 cmake --build "$build" --parallel "$jobs" &&
        cmake --install "$build" &&
        echo "== built and installed in $(($(date +%s) - configured)) s"
} >"$log" 2>&1 || {
    tail -n 40 "$log" >&2
    echo "Qt's build failed; the whole log: $log" >&2
    exit 1
}
touch "$prefix/.complete"
tail -n 2 "$log" >&2
# What is kept is the installed Qt; its build folder (near 1 GB), its
# unpacked source and earlier builds are not needed again.
rm -rf "$source"
for old in "$work"/qt-build-*/ "$work"/qt-*-*/; do
    case "$old" in
    "$prefix/") ;;
    *) rm -rf "$old" ;;
    esac
done
echo "$prefix"
