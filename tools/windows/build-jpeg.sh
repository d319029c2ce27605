#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the JPEG decoder (Debian's libjpeg-turbo source, with its SIMD code
# through nasm) for 64-bit Windows as a static library, once: kept in a
# folder named after its version and a digest of the options.
#   tools/windows/build-jpeg.sh WORKDIR     prints the installed prefix last
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mkdir -p "$1" && cd "$1" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

"$here/../debian-sources.sh" "$work/sources" libjpeg-turbo >&2
dsc=$(ls "$work"/sources/libjpeg-turbo_*.dsc | sort | tail -n 1)
version=$(sed -n 's/^Version: //p' "$dsc" | tr ':' '_')

options="
-DCMAKE_BUILD_TYPE=Release
-DENABLE_SHARED=OFF
-DENABLE_STATIC=ON
-DWITH_SIMD=ON
-DWITH_TURBOJPEG=OFF
-DWITH_JPEG8=OFF
-DCMAKE_ASM_NASM_COMPILER=nasm
"
key=$( (echo "$version"; echo "$options"; cat "$root/cmake/windows/toolchain-mingw64.cmake") | sha256sum | cut -c1-12)
prefix="$work/libjpeg-turbo-$version-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

source="$work/src/libjpeg-turbo-$version"
rm -rf "$source"
mkdir -p "$work/src"
dpkg-source -x --no-check "$dsc" "$source" >&2
build="$work/libjpeg-turbo-build-$key"
log="$work/libjpeg-turbo-build-$key.log"
echo "Building libjpeg-turbo $version for Windows (log: $log)" >&2
# Each step only after the one before succeeded (-e does not hold inside
# a list followed by ||).
{
    # shellcheck disable=SC2086
    cmake -S "$source" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows/toolchain-mingw64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" $options &&
        nice -n 15 cmake --build "$build" --parallel "$jobs" &&
        cmake --install "$build"
} >"$log" 2>&1 || {
    tail -n 40 "$log" >&2
    echo "libjpeg-turbo's build failed; the whole log: $log" >&2
    exit 1
}
touch "$prefix/.complete"
echo "$prefix"
