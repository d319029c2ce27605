#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR under a prefix the build was not
# configured for, moves the tree, and starts the program through a symbolic
# link on PATH from an unrelated directory, as typing `orvanta` would.
#
# Then opens a saved walk as a double click in a file manager opens it.
#
# usage: install_test.sh BUILD_DIR CMAKE APP_ID BINDIR LIBEXECDIR DATADIR "ICON_SIZES" VERSION SAVED_WALK
set -u
build=$1 cmake=$2 app_id=$3 bindir=$4 libexecdir=$5 datadir=$6 icon_sizes=$7 version=$8 saved_walk=$9

work=$(mktemp -d) || exit 1
pid= opened=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    [ -z "$opened" ] || kill "$opened" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
check_file() {
    [ -f "$1" ] || fail "not installed: ${1#"$work"/}"
}

prefix=/opt/orvanta-install-test
if ! DESTDIR="$work/staged" "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
fi
mv "$work/staged$prefix" "$work/moved"
root=$work/moved

launcher=$root/$bindir/orvanta
program=$root/$libexecdir/orvanta/orvanta
content=$root/$datadir/orvanta
[ -x "$launcher" ] || fail "launcher not executable: $launcher"
[ -x "$program" ] || fail "program not executable: $program"
# Printing is loaded from beside the program.
if [ -f "$build/src/orvanta-print.so" ]; then
    check_file "$root/$libexecdir/orvanta/orvanta-print.so"
fi
check_file "$content/STANDART/введение.txt"
ls "$content/risunok/"*.jpg >/dev/null 2>&1 || fail "no pictures in $content/risunok"
if [ -f "$build/docs/question-tree.svg" ]; then
    for format in svg png; do
        check_file "$content/question-tree.$format"
    done
fi
# The reference window's map and its image map, read from the content.
if [ -f "$build/docs/standards-map.svg" ]; then
    check_file "$content/standards-map.png"
    check_file "$content/standards-map.map"
fi

# The course books the context menu opens, made at build time.
if [ -d "$build/course-books" ]; then
    for book in rabochaya-tetrad posobie-prepodavatelya kartochki-standartov; do
        check_file "$content/KURS/$book.pdf"
    done
fi

# The menu entry, the metadata and the icons must all use one id, or the
# desktop shows no icon or cannot link the software centre page to the program.
desktop=$root/$datadir/applications/$app_id.desktop
metainfo=$root/$datadir/metainfo/$app_id.metainfo.xml
check_file "$desktop"
check_file "$metainfo"
if [ -f "$desktop" ]; then
    grep -qx "Icon=$app_id" "$desktop" || fail "desktop file: Icon is not $app_id"
    command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$root/$bindir/$command" ] || fail "desktop file: Exec=$command is not installed in $bindir"
fi
# A saved walk opens here on a double click only if the menu entry names
# the type that the installed MIME package defines.
mime=$root/$datadir/mime/packages/$app_id.xml
check_file "$mime"
if [ -f "$mime" ] && [ -f "$desktop" ]; then
    for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
        grep -q "<mime-type type=\"$type\">" "$mime" || fail "desktop file: MimeType $type is not in $mime"
    done
    grep -q '^MimeType=.' "$desktop" || fail "desktop file: no MimeType"
    grep -q '^Exec=.* %[fF]$' "$desktop" || fail "desktop file: Exec does not take the file opened"
fi
if [ -f "$metainfo" ]; then
    grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo: id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "metainfo: launchable is not $app_id.desktop"
    newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
    [ "$newest" = "$version" ] || fail "metainfo: newest release is '$newest', the project is $version"
fi
[ -n "$icon_sizes" ] || fail "no icon sizes given"
for size in $icon_sizes; do
    icon=$root/$datadir/icons/hicolor/${size}x$size/apps/$app_id.png
    if [ -f "$icon" ]; then
        width=$(od -An -tu1 -j16 -N4 "$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
        [ "$width" = "$size" ] || fail "icon for ${size}x$size is $width pixels wide"
    else
        fail "no ${size}x$size icon"
    fi
done

mkdir "$work/elsewhere" "$work/path"
ln -s "$launcher" "$work/path/orvanta"
# A walk named as a file manager or a person in a terminal names it.
touch "$work/elsewhere/walk.orvanta"
# Without a display the program only comes up if the launcher passes on its
# arguments: -platform is read by Qt itself. The walk, named from where the
# command was typed, reaches the program as a whole path.
(cd "$work/elsewhere" &&
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/path:$PATH" \
        orvanta -platform offscreen "two words" walk.orvanta) &
pid=$!

# The launcher replaces itself with the program, so the pid stays the same.
expected_exe=$(readlink -f "$program")
tries=0
while [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" != "$expected_exe" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "FAIL: the launcher ended with status $? without leaving $expected_exe running" >&2
        pid=
        exit 1
    fi
    tries=$((tries + 1))
    if [ "$tries" -ge 300 ]; then
        echo "FAIL: the launcher did not start $expected_exe" >&2
        exit 1
    fi
    sleep 0.1
done

cwd=$(readlink "/proc/$pid/cwd")
[ "$cwd" = "$(readlink -f "$content")" ] || fail "the program runs in $cwd, not in $content"
[ -f "/proc/$pid/cwd/STANDART/введение.txt" ] || fail "STANDART/введение.txt is not in the program's directory"
arguments=$(tr '\0' '\n' <"/proc/$pid/cmdline" | tail -n +2)
[ "$arguments" = "-platform
offscreen
two words
$work/elsewhere/walk.orvanta" ] || fail "the program got the arguments: $arguments"

# It has no command line and runs until its window is closed; one that is
# still up a moment later has found what it needs at start-up.
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    fail "the program ended with status $? right after starting"
    pid=
fi

# A double click on a saved walk in a file manager: GIO (GNOME's) finds the
# installed type and the menu entry for it, and starts the program with
# the walk, in its content folder.
if command -v gio >/dev/null && command -v update-mime-database >/dev/null &&
    command -v update-desktop-database >/dev/null; then
    share=$root/$datadir
    walk="$work/elsewhere/Иванова Анна.orvanta"
    cp "$saved_walk" "$walk"
    mkdir "$work/config"
    (
        export XDG_DATA_HOME="$share" XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_HOME="$work/config"
        update-mime-database "$share/mime" && update-desktop-database "$share/applications" &&
            cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen PATH="$work/path:$PATH" \
                gio open "$walk"
    ) || fail "gio open could not open a saved walk"
    tries=0
    while [ -z "$opened" ] && [ "$tries" -lt 300 ]; do
        for process in /proc/[0-9]*; do
            [ "$(readlink "$process/exe" 2>/dev/null)" = "$expected_exe" ] || continue
            tr '\0' '\n' <"$process/cmdline" 2>/dev/null | grep -qxF "$walk" && opened=${process#/proc/}
        done
        tries=$((tries + 1))
        sleep 0.1
    done
    if [ -n "$opened" ]; then
        [ "$(readlink "/proc/$opened/cwd")" = "$(readlink -f "$content")" ] ||
            fail "opened by a double click, the program runs in $(readlink "/proc/$opened/cwd"), not in $content"
    else
        fail "a double click on a saved walk did not start $expected_exe with it"
    fi
else
    echo "gio, update-mime-database or update-desktop-database not found: no double click tried"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed tree works from $root"
