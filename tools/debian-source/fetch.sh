#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Downloads the Debian source package of PACKAGE, the release this system's
# own sources name, and unpacks its upstream tarball into DEST. apt runs
# with a private sources list, package lists and cache under STATE, so the
# system's configuration and its package cache stay as they are.
#
# usage: fetch.sh PACKAGE DEST STATE
set -eu
package=$1 dest=$2 state=$3

mkdir -p "$state/sources.list.d" "$state/lists/partial" "$state/archives/partial" "$state/download"
: >"$state/sources.list"
# The system's binary sources, turned into source sources.
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$file" >"$state/sources.list.d/${file##*/}"
done
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >>"$state/sources.list"
fi
for file in /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^deb \(.*\)/deb-src \1/p' "$file" >>"$state/sources.list"
done

private() {
    apt-get -q -o Dir::Etc::SourceList="$state/sources.list" \
        -o Dir::Etc::SourceParts="$state/sources.list.d" \
        -o Dir::State::Lists="$state/lists" \
        -o Dir::Cache::Archives="$state/archives" \
        -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= \
        -o APT::Sandbox::User=root "$@"
}
private update >&2
rm -rf "$state/download" && mkdir -p "$state/download"
(cd "$state/download" && private source --download-only "$package" >&2)
mkdir -p "$dest"
tar xf "$state/download/${package}_"*.orig.tar.* -C "$dest" --strip-components=1
