#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default
# 60) from its committed seed corpus. New inputs go to a scratch folder;
# crashes are written to build-fuzz/artifacts and fail the run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
targets=(forecastreader courserecords localstore validator matcher labels keptcourselist metconversion courselist)
# Longest input per target: enough for long texts (tens of thousands of
# characters) and for documents with thousands of distinct durations.
declare -A max_len=([forecastreader]=1048576 [courserecords]=262144 [localstore]=262144
                    [validator]=65536 [matcher]=65536 [labels]=65536 [keptcourselist]=262144
                    [metconversion]=262144 [courselist]=65536)

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTEESKY_FUZZ=ON -DBUILD_TESTING=OFF -DTEESKY_BENCHMARKS=OFF
cmake --build "$build" --parallel --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"
# Each target is one process on one core: run as many at once as there are
# cores, each into a log of its own, printed in order when all have ended.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
    (
        scratch=$(mktemp -d)
        trap 'rm -rf "$scratch"' EXIT
        QT_LOGGING_RULES="*.debug=false" ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
            -max_len="${max_len[$target]}" \
            -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 \
            "$scratch" "$root/tests/fuzz/corpus/$target" && status=0 || status=$?
        echo "$status" >"$logs/$target.status"
    ) >"$logs/$target.log" 2>&1 &
done
wait
failed=0
for target in "${targets[@]}"; do
    status=$(cat "$logs/$target.status" 2>/dev/null || echo missing)
    echo "== fuzz_$target for ${seconds}s"
    cat "$logs/$target.log"
    if [[ $status != 0 ]]; then
        echo "fuzz_$target failed (exit $status)"
        failed=1
    fi
done
exit "$failed"
