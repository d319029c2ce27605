#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks it with lintian, installs it into this
# system, starts the installed program from an unrelated directory on a
# virtual X display, waits for its window and removes the package again,
# with whatever its installation brought in: the system's package list is
# the same afterwards as before.
#
# usage: deb_test.sh BUILD_DIR CPACK VERSION
# Needs root; skipped (status 77) otherwise or when a package of the same
# name is installed already, which this test would replace and remove.
set -u
build=$1 cpack=$2 version=$3

skip() {
    echo "SKIP: $*"
    exit 77
}
die() {
    echo "FAIL: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in apt-get dpkg-deb Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool not found (Debian packages apt, xvfb, xdotool)"
done
if dpkg-query -W -f '${Status}' orvanta 2>/dev/null | grep -q 'ok installed$'; then
    skip "a package named orvanta is installed already; it is left alone"
fi

work=$(mktemp -d) || exit 1
installed_packages() {
    dpkg-query -W -f '${db:Status-Abbrev} ${Package}:${Architecture} ${Version}\n' | grep '^ii ' | sort
}
installed_packages >"$work/before"
# apt reads a local package as its own unprivileged user.
chmod 755 "$work"
installed=no xvfb='' pid=''
cleanup() {
    status=$?
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    if [ "$installed" = yes ]; then
        apt-get purge -y orvanta >/dev/null 2>&1
    fi
    restore_packages || status=1
    rm -rf "$work"
    exit "$status"
}
# Purges what the installation added; anything it upgraded or removed is
# reported, since it cannot be put back from here.
restore_packages() {
    installed_packages >"$work/after"
    added=$(comm -13 "$work/before" "$work/after" | awk '{print $2}')
    if [ -n "$added" ]; then
        # shellcheck disable=SC2086
        apt-get purge -y $added >/dev/null 2>&1
        installed_packages >"$work/after"
    fi
    if ! cmp -s "$work/before" "$work/after"; then
        echo "FAIL: the system's packages differ from before the test:" >&2
        diff "$work/before" "$work/after" >&2
        return 1
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
export DEBIAN_FRONTEND=noninteractive

if ! (cd "$build" && "$cpack" -G DEB -B "$work/package") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    die "cpack -G DEB"
fi
set -- "$work/package"/orvanta_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    die "expected one orvanta_*.deb, found: $*"
fi
deb=$1
echo "built ${deb##*/}"

if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 --fail-on error "$deb" >"$work/lintian.log" 2>&1
    status=$?
    grep -v 'running with root privileges' "$work/lintian.log"
    [ "$status" -eq 0 ] || die "lintian finds errors in ${deb##*/}"
    echo "lintian: no errors"
else
    echo "lintian not found (Debian package lintian): the package is not checked"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orvanta ] || die "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || die "Version: $(field Version), expected $version"
[ "$(field Section)" = education ] || die "Section: $(field Section)"
field Recommends | grep -qw fonts-wine || die "fonts-wine is not recommended: $(field Recommends)"
# Filled in by dpkg-shlibdeps from the program's libraries.
field Depends | grep -q 'libqt6widgets6' || die "Depends lacks the Qt libraries: $(field Depends)"
# and from the print module's, which the program loads when it prints.
field Depends | grep -q 'libqt6printsupport6' || die "Depends lacks Qt's print support: $(field Depends)"
# and Snowball's stemmer, which the reference's search uses.
field Depends | grep -q 'libstemmer0d' || die "Depends lacks the stemmer: $(field Depends)"
dpkg-deb --fsys-tarfile "$deb" | tar -t --quoting-style=literal >"$work/files"
for file in ./usr/bin/orvanta ./usr/libexec/orvanta/orvanta ./usr/libexec/orvanta/orvanta-print.so \
    ./usr/share/orvanta/STANDART/введение.txt \
    ./usr/share/orvanta/ZADACHI/01.txt \
    ./usr/share/orvanta/KURS/rabochaya-tetrad.pdf \
    ./usr/share/applications/io.github.orvanta.Orvanta.desktop \
    ./usr/share/metainfo/io.github.orvanta.Orvanta.metainfo.xml \
    ./usr/share/mime/packages/io.github.orvanta.Orvanta.xml; do
    grep -qx "$file" "$work/files" || die "the package lacks $file"
done

# Recommends are left out so that the test needs no network.
if ! apt-get install -y --no-install-recommends "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    die "apt-get install"
fi
installed=yes
# shared-mime-info's trigger on mime/packages has rebuilt the database: the
# saved walk's type is known without a script of the package's own.
if dpkg-query -W -f '${Status}' shared-mime-info 2>/dev/null | grep -q 'ok installed$'; then
    [ -f /usr/share/mime/application/x-orvanta-walk.xml ] ||
        die "the MIME database does not know application/x-orvanta-walk after the installation"
fi

# Xvfb picks a free display itself and writes its number once it accepts
# connections. Without -noreset it resets whenever its last client leaves,
# and turns away whoever connects meanwhile: each xdotool call below is a
# client that leaves.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
while [ ! -s "$work/display" ]; do
    kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; xvfb=; die "Xvfb did not start"; }
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || die "Xvfb gave no display number"
    sleep 0.1
done
display=:$(cat "$work/display")

mkdir "$work/elsewhere"
# The installed problems pass their check, and a teacher's folder is named
# from where the command is typed.
/usr/bin/orvanta --check-problems >"$work/check.log" 2>&1 || { cat "$work/check.log" >&2; die "the installed problems"; }
mkdir "$work/elsewhere/mine"
printf 'Задача: Т\r\n' >"$work/elsewhere/mine/01.txt"
if (cd "$work/elsewhere" && /usr/bin/orvanta --check-problems mine) >"$work/check.log" 2>&1; then
    die "a faulty problem passed its check"
fi
grep -q "^$work/elsewhere/mine/01.txt: нет строки «Условие:»" "$work/check.log" ||
    { cat "$work/check.log" >&2; die "the check did not read the folder named from the caller's"; }
(cd "$work/elsewhere" &&
    exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" /usr/bin/orvanta) \
    >"$work/program.log" 2>&1 &
pid=$!

tries=0
while ! window=$(DISPLAY=$display xdotool search --onlyvisible --name ORVANTA 2>/dev/null); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        pid=
        cat "$work/program.log" >&2
        die "/usr/bin/orvanta ended with status $status before showing its window"
    fi
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || { cat "$work/program.log" >&2; die "no ORVANTA window on $display"; }
    sleep 0.1
done
window=$(echo "$window" | head -n 1)
echo "window $window: $(DISPLAY=$display xdotool getwindowname "$window")"

owner=$(DISPLAY=$display xdotool getwindowpid "$window" 2>/dev/null)
[ "$owner" = "$pid" ] || die "the window belongs to process '$owner', not to the started $pid"
[ "$(readlink "/proc/$pid/cwd")" = /usr/share/orvanta ] ||
    die "the program runs in $(readlink "/proc/$pid/cwd"), not in /usr/share/orvanta"
# The menu entry's StartupWMClass must name the window's class, or docks
# show the running program apart from its launcher.
if command -v xprop >/dev/null; then
    wm_class=$(DISPLAY=$display xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
    grep -qx "StartupWMClass=$wm_class" /usr/share/applications/io.github.orvanta.Orvanta.desktop ||
        die "the window's class is '$wm_class', the desktop file says otherwise"
fi

kill "$pid"
wait "$pid" 2>/dev/null
pid=

if ! apt-get purge -y orvanta >"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    die "apt-get purge"
fi
installed=no
restore_packages || die "the package list was not restored"
for path in /usr/bin/orvanta /usr/libexec/orvanta /usr/share/orvanta /usr/share/mime/application/x-orvanta-walk.xml; do
    [ ! -e "$path" ] || die "$path is left after removal"
done
echo "installed, started and removed ${deb##*/}"
