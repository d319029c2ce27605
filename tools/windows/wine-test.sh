#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a cross-built QtTest program with Wine for CTest. What a Windows
# program prints under Wine does not reach CTest, so the test writes its
# report to a file, which is printed; the exit code is the test's.
#   wine-test.sh PROGRAM.exe [ARGUMENTS]
set -u
program=$1
shift
report=$(mktemp)
# Wine keeps QT_* variables from Windows programs; the platform the test
# asks for is given on the command line instead.
platform=""
[ -z "${QT_QPA_PLATFORM:-}" ] || platform="-platform $QT_QPA_PLATFORM"
# shellcheck disable=SC2086
WINEDEBUG=${WINEDEBUG:--all} wine "$program" $platform -o "$report,txt" "$@"
status=$?
cat "$report"
rm -f "$report"
exit $status
