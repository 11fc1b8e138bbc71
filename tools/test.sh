#!/usr/bin/env bash
# Sets up and builds (tools/setup.sh), then runs every test under CTest,
# offscreen. In CI (CI=true), or with SANITIZE=1, the whole suite runs once
# more in a build with AddressSanitizer and UndefinedBehaviorSanitizer; in
# CI, or with FUZZ_SECONDS=N, every fuzz target runs too. In CI, or with
# ARM64=1, the arm64 build runs the whole suite under qemu-user-static
# (tools/cross-arm64.sh); in CI, or with PACKAGES=1, the DEB packages are
# built, checked with lintian and the amd64 one installed and run
# (tools/package.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"

ci=${CI:-}
if [[ $ci == true || ${SANITIZE:-} == 1 ]]; then
    asan=${ASAN_BUILD_DIR:-$root/build-asan}
    echo "== The suite under AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEESKY_SANITIZE=ON -DTEESKY_BENCHMARKS=OFF
    cmake --build "$asan" --parallel
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions="$root/tools/lsan.supp":print_suppressions=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir "$asan" --output-on-failure --parallel "$(nproc)" --timeout 900 "$@"
fi

if [[ $ci == true || -n ${FUZZ_SECONDS:-} ]]; then
    "$root/tools/fuzz.sh" "${FUZZ_SECONDS:-60}"
fi

if [[ $ci == true || ${ARM64:-} == 1 ]]; then
    echo "== The arm64 build and the suite under qemu-user-static"
    "$root/tools/cross-arm64.sh"
fi

if [[ $ci == true || ${PACKAGES:-} == 1 ]]; then
    echo "== Debian packages (amd64, arm64)"
    "$root/tools/package.sh"
fi
