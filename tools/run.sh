#!/usr/bin/env bash
# Sets up and builds (tools/setup.sh), starts the bundled forecast service on a
# free loopback port and starts the app against it. Without a display the app
# runs offscreen and writes a screenshot of a course forecast.
# Extra arguments go to the app.
#   tools/run.sh                                    the generated demo
#   SOURCE=met CONTACT=you@example.org tools/run.sh real forecasts from MET Norway
#   (UPSTREAM=URL asks another address instead, e.g. a fake upstream's)
# With SOURCE=met the service keeps a temporary SQLite store, imports the
# bundled list of real courses into it and asks MET Norway for forecasts,
# naming CONTACT in its User-Agent as MET Norway's terms require.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
source_kind=${SOURCE:-generated}
case $source_kind in
    generated) ;;
    met) [[ -n ${CONTACT:-} ]] || { echo "SOURCE=met needs CONTACT=you@example.org: MET Norway asks every client for a contact." >&2; exit 2; } ;;
    *) echo "SOURCE must be generated or met: $source_kind" >&2; exit 2 ;;
esac
"$root/tools/setup.sh"

work=$(mktemp -d)
service_out=$work/service.out
service=("$build/server/teesky-service")
if [[ $source_kind == met ]]; then
    bundled=$root/server/sources/generated/data/courses.tsv
    store=$work/courses.db
    if [[ -f $bundled ]]; then
        # "name|town|country|lat|lon|timezone|keywords" lines into a CSV.
        python3 - "$bundled" "$work/courses.csv" <<'PY'
import csv, sys
with open(sys.argv[1], encoding="utf-8") as src, open(sys.argv[2], "w", newline="", encoding="utf-8") as out:
    w = csv.writer(out)
    w.writerow(["name", "town", "country", "lat", "lon", "keywords"])
    for line in src:
        if line.startswith("#") or not line.strip():
            continue
        f = line.rstrip("\n").split("|")
        if len(f) >= 7:
            w.writerow([f[0], f[1], f[2], f[3], f[4], f[6]])
PY
        "${service[@]}" --db "$store" import --dataset bundled "$work/courses.csv" | tail -n 2
    fi
    cat >"$work/service.conf" <<CONF
[service]
database=$store
courses=store
forecasts=met
[upstream]
contact=$CONTACT
${UPSTREAM:+url=$UPSTREAM}
CONF
else
    # Its own settings, so that an installed /etc/teesky/service.conf stays out.
    printf '[service]\ncourses=generated\nforecasts=generated\n' >"$work/service.conf"
fi
service+=(--config "$work/service.conf")
"${service[@]}" --port 0 >"$service_out" &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

address=""
for _ in $(seq 1 100); do
    address=$(sed -n 's/^listening on //p' "$service_out")
    [[ -n $address ]] && break
    kill -0 "$service_pid" 2>/dev/null || { echo "The forecast service did not start." >&2; exit 1; }
    sleep 0.1
done
[[ -n $address ]] || { echo "The forecast service gave no address." >&2; exit 1; }
echo "Forecast service: $address"
if [[ $source_kind == met ]]; then
    # One forecast asked before the app starts: without internet it fails,
    # and the app shows the same failure with "Try again".
    position=${POSITION:-56.3398,-2.7967}
    status=$(curl -s -o /dev/null -m 30 -w '%{http_code}' \
        "$address/golf/cacheForecast.php?lat=${position%,*}&lon=${position#*,}" || true)
    if [[ $status == 200 ]]; then
        echo "Forecasts: MET Norway answers (weather data: MET Norway, CC BY 4.0)."
    else
        echo "Forecasts fail (HTTP ${status:-none}): MET Norway cannot be reached from here (no internet?);" \
             "the app shows the forecast as failed, with Try again." >&2
    fi
fi

app="$build/app/teesky"
if [[ ! -x $app ]]; then
    echo "The app is not part of this build yet; the service runs until Ctrl-C."
    wait "$service_pid"
    exit 0
fi

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    shot=${SCREENSHOT:-$build/teesky-screenshot.png}
    QT_QPA_PLATFORM=offscreen "$app" --service "$address" --position "${POSITION:-56.3398,-2.7967}" --screenshot "$shot" \
        --search "${SEARCH:-oak}" --pick "${PICK:-1}" "$@"
    echo "No display: the screenshot is at $shot"
else
    "$app" --service "$address" --position "${POSITION:-56.3398,-2.7967}" "$@"
fi
