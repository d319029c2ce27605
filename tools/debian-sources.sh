#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Downloads Debian's own source packages (the JPEG decoder for the fuzzers,
# Qt's base and the decoder for the Windows build) into $1, through a
# private apt configuration: the machine's apt sources and lists stay as
# they are.
#   tools/debian-sources.sh DIR PACKAGE...
set -eu
dir=$1
shift
mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial" "$dir/apt/parts"
dir=$(cd "$dir" && pwd)

keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$dir/apt/sources.list" <<LIST
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
LIST

apt_private() {
    apt-get -q -o Dir::Etc::SourceList="$dir/apt/sources.list" -o Dir::Etc::SourceParts="$dir/apt/parts" \
        -o Dir::State::Lists="$dir/apt/lists" -o Dir::Cache="$dir/apt/cache" \
        -o APT::Sandbox::User=root "$@"
}

missing=""
for package in "$@"; do
    ls "$dir"/"${package}"_*.dsc >/dev/null 2>&1 || missing="$missing $package"
done
[ -z "$missing" ] && exit 0
apt_private update
# shellcheck disable=SC2086
(cd "$dir" && apt_private source --download-only $missing)
