#!/usr/bin/env bash
# Builds the app, the tools and the tests for arm64 Linux phones in
# build-arm64 (BUILD_DIR) and runs the tests there under qemu-user-static,
# offscreen (the whole suite; extra arguments go to ctest, e.g. -R faults).
# Installs what it needs first (arm64 multiarch, the cross compiler, the
# :arm64 libraries, qemu). SKIP_TESTS=1 only builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build-arm64}

# libsimdjson-dev is not co-installable across architectures: the arm64 build
# takes the (architecture-free) header from the host package and links the
# arm64 runtime library. libosmium and protozero are header-only: the host's
# headers serve, the arm64 build links the arm64 bzip2, expat and zlib.
host=(crossbuild-essential-arm64 cmake ninja-build pkg-config qt6-base-dev-tools libsimdjson-dev libosmium2-dev libprotozero-dev)
target=(qt6-base-dev qt6-positioning-dev libqt6positioning6-plugins qt6-svg-dev libqt6svg6
        qt6-httpserver-dev qt6-websockets-dev qt6-qpa-plugins libqt6opengl6-dev libgl-dev
        libpugixml-dev libsqlite3-dev libnova-dev libsimdjson14 zlib1g-dev libbz2-dev libexpat1-dev
        libqt6sql6-sqlite libqt6sql6-psql)
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo[@]}" dpkg --add-architecture arm64
    "${sudo[@]}" apt-get update -q
fi
missing=()
for pkg in "${host[@]}" "${target[@]/%/:arm64}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
# The time zone step of the build runs npm and node on the build machine.
command -v npm >/dev/null || missing+=(nodejs npm)
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Qt starts child processes with clone(CLONE_PIDFD), which bookworm's qemu
# 7.2 refuses (QProcess: "fork failure"); bookworm-backports has a qemu that
# emulates it.
backports=/etc/apt/sources.list.d/teesky-backports.list
if ! qemu-aarch64-static --version 2>/dev/null | grep -Eq 'version ([89]|[1-9][0-9])\.'; then
    if ! apt-cache policy | grep -q bookworm-backports; then
        echo "deb http://deb.debian.org/debian bookworm-backports main" | "${sudo[@]}" tee "$backports" >/dev/null
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        -t bookworm-backports qemu-user-static
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DCMAKE_TOOLCHAIN_FILE="$root/tools/aarch64-linux-gnu.cmake" -DTEESKY_BENCHMARKS=OFF ${CMAKE_ARGS:-}
cmake --build "$build" --parallel ${JOBS:-}

[[ ${SKIP_TESTS:-} == 1 ]] && exit 0
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 1800 "$@"
