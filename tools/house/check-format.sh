#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file in the repository is not as clang-format (the
# project's .clang-format) writes it. `check-format.sh --fix` rewrites them.
set -eu
cd "$(dirname "$0")/../.."
format=$(command -v clang-format-14 || command -v clang-format) || {
    echo "clang-format not found (Debian package clang-format)" >&2
    exit 1
}
files=$(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
    # shellcheck disable=SC2086
    "$format" -i --style=file $files
    exit 0
fi
# shellcheck disable=SC2086
"$format" --dry-run -Werror --style=file $files
echo "format: every C++ file as clang-format writes it"
