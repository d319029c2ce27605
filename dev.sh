#!/bin/sh
# Sets up a Debian 12 machine for Орванта, builds it and runs it or its tests.
#   ./dev.sh run    build and start the program in its built content folder
#   ./dev.sh test   build with warnings as errors and run every test
set -eu
cd "$(dirname "$0")"

build_packages="cmake ninja-build g++ qt6-base-dev libjpeg-dev graphviz fonts-dejavu-core fonts-wine fonts-liberation2"
test_packages="xvfb xauth xdotool x11-utils wmctrl openbox imagemagick dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream dpkg-dev file"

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
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_WERROR=ON
    cmake --build build-test --parallel "$jobs"
    cd build-test
    exec ctest --output-on-failure --timeout 900
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
