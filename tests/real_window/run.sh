#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program in a real X server with a window manager and the
# accessibility bus, as a person (or a screen reader) would use it.
#   run.sh PROGRAM CONTENT_DIR SCREENSHOT_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exec dbus-run-session -- /usr/bin/python3 -u "$here/scenario.py" "$@"
