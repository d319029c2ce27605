#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A saved walk as the desktop sees it. The program's MIME package is read by
# update-mime-database into a scratch data folder in front of the system's,
# with the menu entry beside it; then copies of a real saved walk, named as a
# person might name them, are typed by GIO (GNOME's file manager and file
# dialogs), by File::MimeInfo and by xdg-mime (the other desktops), and the
# type must open in Орванта.
#
# usage: mime_test.sh MIME_PACKAGE DESKTOP_FILE SAVED_WALK
set -u
package=$1 desktop=$2 walk=$3
type=application/x-orvanta-walk

missing=
for tool in xmllint:libxml2-utils update-mime-database:shared-mime-info \
    update-desktop-database:desktop-file-utils gio:libglib2.0-bin mimetype:libfile-mimeinfo-perl \
    xdg-mime:xdg-utils; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || missing="$missing ${tool#*:}"
done
if [ -n "$missing" ]; then
    echo "not found: install$missing"
    exit 77
fi

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Only this folder and the system's: no type or menu entry of the person
# running the test, and xdg-mime asks no running desktop.
data=$work/share
export XDG_DATA_HOME="$data" XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_HOME="$work/config"
export XDG_CONFIG_DIRS=/etc/xdg
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$data/mime/packages" "$data/applications" "$work/config" "$work/files"

xmllint --noout "$package" || fail "$package is not well-formed XML"
cp "$package" "$data/mime/packages/"
# It reports a rule it cannot read and still ends with 0: anything it says
# is a fault of the package.
said=$(update-mime-database "$data/mime" 2>&1) || fail "update-mime-database ended with $?"
[ -z "$said" ] || fail "update-mime-database says: $said"
# The menu entry, a text editor beside it, and on PATH the programs they
# start, since GIO leaves out an entry whose program it cannot find.
cp "$desktop" "$data/applications/"
printf '%s\n' '[Desktop Entry]' Type=Application 'Name=Test Editor' 'Exec=test-editor %F' 'MimeType=text/plain;' \
    >"$data/applications/test-editor.desktop"
mkdir "$work/bin"
printf '#!/bin/sh\n' >"$work/bin/orvanta"
cp "$work/bin/orvanta" "$work/bin/test-editor"
chmod +x "$work/bin/orvanta" "$work/bin/test-editor"
PATH=$work/bin:$PATH
said=$(update-desktop-database "$data/applications" 2>&1) || fail "update-desktop-database ended with $?"
[ -z "$said" ] || fail "update-desktop-database says: $said"

# Name, then what the file holds, then the type it must have. The suffix
# names the type first; the content names it when there is none.
files=$work/files
cp "$walk" "$files/Иванова.orvanta"
cp "$walk" "$files/Иванова"
# Saved again by an editor on Windows: a byte order mark and CR LF.
{
    printf '\357\273\277'
    sed 's/$/\r/' "$walk"
} >"$files/Иванова, блокнот"
# The first layout: the program's name and the date under the title.
{
    echo 'Ход решения'
    echo 'Орванта 1.0.4, 17 декабря 2026, 12:31'
    sed '1,/^$/d' "$walk"
} >"$files/старый ход"
# A .txt is a text file to every desktop: the walk saved as text opens in
# the text editor, as it did, and only Ctrl+O opens it in Орванта.
cp "$walk" "$files/Иванова.txt"
# Notes that only begin like a walk are not one.
printf 'Ход решения\nзадачи 4 и 5 - повторить\n' >"$files/заметки"
expect() {
    name=$1 expected=$2
    file=$files/$name
    found=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
    [ "$found" = "$expected" ] || fail "GIO: «$name» is '$found', not $expected"
    found=$(mimetype --brief "$file")
    [ "$found" = "$expected" ] || fail "File::MimeInfo: «$name» is '$found', not $expected"
    found=$(xdg-mime query filetype "$file")
    [ "$found" = "$expected" ] || fail "xdg-mime: «$name» is '$found', not $expected"
}
expect Иванова.orvanta $type
expect Иванова $type
expect "Иванова, блокнот" $type
expect "старый ход" $type
expect Иванова.txt text/plain
expect заметки text/plain

# The menu entry opens the type: a double click starts Орванта with the file.
found=$(xdg-mime query default $type)
[ "$found" = "${desktop##*/}" ] || fail "xdg-mime: $type opens with '$found', not ${desktop##*/}"
offered=$(gio mime $type 2>&1)
found=$(echo "$offered" | sed -n '1s/.*: //p')
[ "$found" = "${desktop##*/}" ] || fail "GIO: $type opens with '$found', not ${desktop##*/}"
# «Открыть с помощью» still offers a text editor: the walk is text.
echo "$offered" | grep -qx '[[:space:]]*test-editor.desktop' ||
    fail "GIO: no text editor among the applications for $type: $offered"

[ "$failures" -eq 0 ] || exit 1
echo "a saved walk is $type and opens with ${desktop##*/}"
