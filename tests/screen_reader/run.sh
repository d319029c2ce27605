#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program with Orca in a private X desktop and checks what
# Orca speaks at each step of a keyboard-only walk.
#   run.sh PROGRAM CONTENT_DIR SCRATCH_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exec dbus-run-session -- /usr/bin/python3 -u "$here/scenario.py" "$@"
