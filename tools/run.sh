#!/usr/bin/env bash
# Sets up and builds (tools/setup.sh), starts the bundled forecast service on a
# free loopback port and starts the app against it. Without a display the app
# runs offscreen and writes a screenshot of a course forecast.
# Extra arguments go to the app.
# SOURCE=met CONTACT=you@example.org: real forecasts from MET Norway (UPSTREAM
# overrides its address, e.g. a fake upstream's), cached in build/run-store.db,
# for the bundled courses.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/tools/setup.sh"

service_args=(--port 0)
case ${SOURCE:-generated} in
generated) ;;
met)
    [[ -n ${CONTACT:-} ]] || { echo "SOURCE=met needs CONTACT=you@example.org (MET Norway's terms ask for it)." >&2; exit 2; }
    service_args+=(--db "$build/run-store.db" --course-source generated --forecasts met --contact "$CONTACT")
    [[ -z ${UPSTREAM:-} ]] || service_args+=(--upstream "$UPSTREAM")
    ;;
*) echo "SOURCE must be generated or met: $SOURCE" >&2; exit 2 ;;
esac

service_out=$(mktemp)
"$build/server/teesky-service" "${service_args[@]}" >"$service_out" &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null || true; rm -f "$service_out"' EXIT

address=""
for _ in $(seq 1 100); do
    address=$(sed -n 's/^listening on //p' "$service_out")
    [[ -n $address ]] && break
    kill -0 "$service_pid" 2>/dev/null || { echo "The forecast service did not start." >&2; exit 1; }
    sleep 0.1
done
[[ -n $address ]] || { echo "The forecast service gave no address." >&2; exit 1; }
echo "Forecast service: $address"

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
