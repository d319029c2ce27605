#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently under Wine in a fresh prefix and
# uses the installed program in a real window beside the Linux one, with a
# printer of the prefix's own that prints into a file.
#   window-test.sh WORKDIR INSTALLER.exe LINUX_BUILD_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$1
base="$work/wine-tests"
prefix="$work/wine-install"
rm -rf "$prefix"
# A copy of the prefix the tests ran in, before anything was installed.
cp -a "$base" "$prefix"
# The small Windows program that adds that printer (test_printer.c).
printer="$work/test-printer/test_printer.exe"
mkdir -p "$work/test-printer"
x86_64-w64-mingw32-gcc -O2 -Wall -Wextra -Werror -municode -s -o "$printer" "$here/test_printer.c" -lwinspool
export PYTHONPATH="$root/tests/real_window${PYTHONPATH:+:$PYTHONPATH}"
exec dbus-run-session -- /usr/bin/python3 -u "$here/window_test.py" "$prefix" "$2" "$3" "$work/screenshots" "$printer"
