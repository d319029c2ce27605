#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Snowball's stemmer library (Debian's source package snowball, of
# which libstemmer-dev is built) for 64-bit Windows as a static library,
# once: kept in a folder named after its version and a digest of the
# options. Snowball's compiler runs here, on the build machine, to write the
# stemmers' C code (upstream's own C distribution of the library); that code
# is then compiled with MinGW-w64.
#   tools/windows/build-stemmer.sh WORKDIR     prints the installed prefix last
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mkdir -p "$1" && cd "$1" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

"$here/../debian-sources.sh" "$work/sources" snowball >&2
dsc=$(ls "$work"/sources/snowball_*.dsc | sort | tail -n 1)
version=$(sed -n 's/^Version: //p' "$dsc" | tr ':' '_')

# The compilers and flags of the toolchain file, as the program is built.
cc=x86_64-w64-mingw32-gcc-posix
ar=x86_64-w64-mingw32-gcc-ar-posix
cflags="-O2"
key=$( (echo "$version"; echo "$cc $ar $cflags"; "$cc" --version | head -n 1
    cat "$root/cmake/windows/toolchain-mingw64.cmake") | sha256sum | cut -c1-12)
prefix="$work/snowball-$version-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

source="$work/src/snowball-$version"
rm -rf "$source"
mkdir -p "$work/src"
dpkg-source -x --no-check "$dsc" "$source" >&2
log="$work/snowball-build-$key.log"
echo "Building Snowball's stemmer $version for Windows (log: $log)" >&2
rm -rf "$prefix"
# Each step only after the one before succeeded (-e does not hold inside
# a list followed by ||).
{
    # Snowball's compiler for this machine, and the C code it writes.
    nice -n 15 make -C "$source" -j "$jobs" dist_libstemmer_c &&
        mkdir -p "$source/windows" &&
        tar xzf "$source"/dist/libstemmer_c-*.tar.gz -C "$source/windows" --strip-components=1 &&
        nice -n 15 make -C "$source/windows" -j "$jobs" CC="$cc" AR="$ar" CFLAGS="$cflags" libstemmer.a &&
        mkdir -p "$prefix/include" "$prefix/lib" "$prefix/share/doc/snowball" &&
        cp "$source/windows/include/libstemmer.h" "$prefix/include/" &&
        cp "$source/windows/libstemmer.a" "$prefix/lib/" &&
        cp "$source/COPYING" "$prefix/share/doc/snowball/"
} >"$log" 2>&1 || {
    tail -n 40 "$log" >&2
    echo "Snowball's build failed; the whole log: $log" >&2
    exit 1
}
touch "$prefix/.complete"
echo "$prefix"
