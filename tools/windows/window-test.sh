#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently under Wine in a fresh prefix and
# uses the installed program in a real window beside the Linux one.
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
export PYTHONPATH="$root/tests/real_window${PYTHONPATH:+:$PYTHONPATH}"
exec dbus-run-session -- /usr/bin/python3 -u "$here/window_test.py" "$prefix" "$2" "$3" "$work/screenshots"
