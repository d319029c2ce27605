#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Орванта, builds it and runs it or its tests.
#   ./dev.sh run    build and start the program in its built content folder
#   ./dev.sh test   build with warnings as errors and run every test
#   ./dev.sh windows  cross-build the Windows installer and zip, test them under Wine
set -eu
cd "$(dirname "$0")"

build_packages="cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libjpeg-dev libstemmer-dev graphviz fonts-dejavu-core
  fonts-wine fonts-liberation2 poppler-utils"
test_packages="xvfb xauth xdotool x11-utils wmctrl openbox imagemagick dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream shared-mime-info libxml2-utils libglib2.0-bin libfile-mimeinfo-perl xdg-utils
  dpkg-dev file clang libclang-rt-14-dev clang-format lintian
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng python3-speechd locales poppler-utils"
windows_packages="g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nasm nsis python3 xz-utils ghostscript"

install_missing() {
    missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root="sudo"
    $as_root apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
}

jobs=$(nproc 2>/dev/null || echo 2)

# Debian's source of the JPEG decoder the program links, for the fuzz build
# to instrument; fetched with a private apt configuration, so nothing of the
# system's changes. Without it the fuzz build uses the system's decoder.
fetch_decoder_source() {
    dir=build-fuzz/libjpeg-turbo-source
    [ -f "$dir/CMakeLists.txt" ] && return 0
    rm -rf "$dir"
    if tools/debian-sources.sh build-fuzz/download libjpeg-turbo >&2; then
        mkdir -p "$dir"
        tar xzf build-fuzz/download/libjpeg-turbo_*.orig.tar.gz -C "$dir" --strip-components=1 && return 0
        rm -rf "$dir"
    fi
    echo "No source of libjpeg-turbo: fuzzing against the system's decoder" >&2
}

case "${1:-}" in
run)
    # shellcheck disable=SC2086
    install_missing $build_packages
    cmake --preset run
    cmake --build --preset run
    cd build/share/orvanta
    exec ../../src/orvanta
    ;;
test)
    # shellcheck disable=SC2086
    install_missing $build_packages $test_packages

    echo "== Code format"
    tools/house/check-format.sh

    echo "== Fuzzing each reader of outside bytes for a minute"
    mkdir -p build-fuzz
    fetch_decoder_source
    cmake --workflow --preset fuzz
    fuzz/make_corpora.sh build-fuzz/corpora
    for target in text picture stems problems model search_words; do
        mkdir -p "build-fuzz/corpora/$target-found"
        # The inputs that once broke a reader are run first, every time.
        build-fuzz/fuzz/fuzz_$target -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
            -max_len=65536 -print_final_stats=1 -artifact_prefix="build-fuzz/" \
            "build-fuzz/corpora/$target-found" "build-fuzz/corpora/$target" "fuzz/regressions/$target"
    done

    echo "== The whole suite with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
    cmake --workflow --preset asan

    echo "== The whole suite"
    cmake --workflow --preset test

    echo "== The Debian package, installed and purged again"
    exec ctest --preset deb
    ;;
windows)
    # shellcheck disable=SC2086
    install_missing $build_packages $test_packages $windows_packages
    exec tools/windows/build.sh
    ;;
*)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac
