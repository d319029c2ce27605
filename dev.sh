#!/bin/sh
# Sets up a Debian 12 machine for Орванта, builds it and runs it or its tests.
#   ./dev.sh run    build and start the program in its built content folder
#   ./dev.sh test   build with warnings as errors and run every test
#   ./dev.sh windows  cross-build the Windows installer and zip, test them under Wine
set -eu
cd "$(dirname "$0")"

build_packages="cmake ninja-build g++ qt6-base-dev libjpeg-dev graphviz fonts-dejavu-core fonts-wine fonts-liberation2"
test_packages="xvfb xauth xdotool x11-utils wmctrl openbox imagemagick dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream dpkg-dev file clang libclang-rt-14-dev"
windows_packages="g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nasm nsis python3 xz-utils"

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

# Debian's source of the JPEG decoder the program links, to build it with the
# fuzzer's instrumentation; prints its folder, or nothing when it cannot be had.
decoder_source() {
    dir=build-fuzz/libjpeg-turbo-source
    if [ ! -f "$dir/CMakeLists.txt" ]; then
        tools/debian-sources.sh build-fuzz/download libjpeg-turbo >&2 || return 0
        mkdir -p "$dir"
        tar xzf build-fuzz/download/libjpeg-turbo_*.orig.tar.gz -C "$dir" --strip-components=1 || return 0
    fi
    echo "$PWD/$dir"
}

case "${1:-}" in
run)
    # shellcheck disable=SC2086
    install_missing $build_packages
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build --parallel "$jobs"
    cd build/share/orvanta
    exec ../../src/orvanta
    ;;
test)
    # shellcheck disable=SC2086
    install_missing $build_packages $test_packages

    echo "== Fuzzing each reader of outside bytes for a minute"
    mkdir -p build-fuzz
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_FUZZ=ON \
        -DORVANTA_JPEG_SOURCE="$(decoder_source)"
    cmake --build build-fuzz --parallel "$jobs"
    fuzz/make_corpora.sh build-fuzz/corpora
    for target in text picture stems; do
        mkdir -p "build-fuzz/corpora/$target-found"
        # The inputs that once broke a reader are run first, every time.
        build-fuzz/fuzz/fuzz_$target -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
            -max_len=65536 -print_final_stats=1 -artifact_prefix="build-fuzz/" \
            "build-fuzz/corpora/$target-found" "build-fuzz/corpora/$target" "fuzz/regressions/$target"
    done

    echo "== The whole suite with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_WERROR=ON
    cmake --build build-asan --parallel "$jobs"
    (cd build-asan && LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp" \
        ctest --output-on-failure --timeout 900 --label-exclude deb)

    echo "== The whole suite"
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_WERROR=ON
    cmake --build build-test --parallel "$jobs"
    cd build-test
    exec ctest --output-on-failure --timeout 900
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
