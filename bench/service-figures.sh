#!/usr/bin/env bash
# The service's figures in one run: wrk on list, detail, nearby and a cached
# forecast (the met source against the fake upstream) beside nginx serving
# the same bytes (service-load.sh), the import rate into SQLite, and the
# time of a nearby request at 40,000 and 400,000 stored courses.
#   bench/service-figures.sh BUILD_DIR
# Loopback only; the stores are synthetic courses written here as CSV.
set -euo pipefail
build=${1:?usage: service-figures.sh BUILD_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
service=$build/server/teesky-service
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"' EXIT

# Courses spread over the land between California and Poland, each with a
# unique name, in a CSV the importer reads by its header.
synthetic() { # count, file
    python3 - "$1" "$2" <<'PY'
import csv, random, sys
count, path = int(sys.argv[1]), sys.argv[2]
rnd = random.Random(2026)
with open(path, "w", newline="") as f:
    w = csv.writer(f)
    w.writerow(["name", "town", "country", "lat", "lon", "phone", "website"])
    for i in range(count):
        if rnd.random() < 0.5:
            lat, lon, cc = rnd.uniform(30, 48), rnd.uniform(-120, -75), "US"
        else:
            lat, lon, cc = rnd.uniform(37, 58), rnd.uniform(-8, 24), "DE"
        w.writerow([f"Synthetic Golf Club {i}", f"Town {i % 5000}", cc, f"{lat:.5f}", f"{lon:.5f}",
                    f"+1 555 {i:07d}", f"https://golf{i}.example/"])
PY
}
peak_kb() { sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$1"; }

started() { # output file: prints the address once the process says it listens
    local address=
    for _ in $(seq 300); do
        address=$(sed -n 's/^listening on //p' "$1")
        [[ -n $address ]] && break
        sleep 0.05
    done
    [[ -n $address ]] || { echo "service-figures: no address in $1" >&2; cat "$1" >&2; exit 1; }
    echo "$address"
}

for count in 40000 400000; do
    synthetic "$count" "$work/courses-$count.csv"
    start=$(date +%s.%N)
    /usr/bin/time -v "$service" --db "$work/store-$count.db" import --dataset synthetic \
        "$work/courses-$count.csv" >"$work/import-$count.out" 2>"$work/import-$count.err"
    end=$(date +%s.%N)
    awk -v n="$count" -v s="$start" -v e="$end" -v kb="$(peak_kb "$work/import-$count.err")" 'BEGIN {
        printf "service import into SQLite, %d CSV courses: %.0f courses/s | peak memory: %.0f MB\n", n, n / (e - s), kb / 1024 }'
done

# Nearby at both sizes: 300 distinct positions over one kept-alive curl,
# each answer's own time (the median and the 99th percentile).
for count in 40000 400000; do
    "$service" --db "$work/store-$count.db" --port 0 >"$work/near-$count.out" 2>&1 &
    pids+=($!)
    address=$(started "$work/near-$count.out")
    python3 - "$address" >"$work/near-$count.urls" <<'PY'
import random, sys
rnd = random.Random(7)
for _ in range(300):
    lat, lon = rnd.uniform(37, 48), rnd.uniform(-8, 20)
    print(f'url = "{sys.argv[1]}/golf/getNearbyCourses.php?lat={lat:.4f}&lon={lon:.4f}"')
    print('output = "/dev/null"')
PY
    curl -s -K "$work/near-$count.urls" -w '%{time_starttransfer}\n' | sort -n \
        | awk -v n="$count" '{a[NR] = $1} END {
            printf "nearby request at %d stored courses: median %.2f ms, p99 %.2f ms (300 positions, one connection)\n",
                   n, a[int(NR / 2) + 1] * 1000, a[int(NR * 0.99)] * 1000 }'
    kill "${pids[-1]}"
done

# The load: the 40,000-course store and the met source, its cache warmed by
# service-load.sh's first fetch from the fake upstream.
mkdir -p "$work/fixtures"
cp "$here/../tests/server/met/data/oslo-january.json" "$work/fixtures/default.json"
"$build/fake-upstream" --port 0 --fixtures "$work/fixtures" --expires 86400 >"$work/upstream.out" 2>/dev/null &
pids+=($!)
upstream=$(started "$work/upstream.out")
cat >"$work/service.conf" <<CONF
[service]
database=$work/store-40000.db
courses=store
forecasts=met
[upstream]
url=$upstream
contact=bench@example.org
CONF
"$here/service-load.sh" "$service" --config "$work/service.conf"

# Four serving threads on the one port (SO_REUSEPORT), each an instance of
# its own on the store, against the same four nginx workers.
"$here/service-load.sh" "$service" --config "$work/service.conf" --threads "${SERVICE_THREADS:-4}"
