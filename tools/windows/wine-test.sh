#!/bin/sh
# Runs a cross-built QtTest program with Wine for CTest. What a Windows
# program prints under Wine does not reach CTest, so the test writes its
# report to a file, which is printed; the exit code is the test's.
#   wine-test.sh PROGRAM.exe [ARGUMENTS]
set -u
program=$1
shift
report=$(mktemp)
WINEDEBUG=${WINEDEBUG:--all} wine "$program" -o "$report,txt" "$@"
status=$?
cat "$report"
rm -f "$report"
exit $status
