#!/usr/bin/env bash
# The app's command line without a display: --help and --version answer,
# --screenshot runs offscreen by itself and exits 5 when the app shows a
# failure instead of what was asked; debug lines only on request.
# Usage: tst_commandline.sh APP SERVICE
set -euo pipefail
app=$1 service=$2
work=$(mktemp -d)
service_pid=
cleanup() { [[ -n $service_pid ]] && kill "$service_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_LOGGING_RULES HOME="$work/home" "$@"; }

bare "$app" --help >"$work/help" 2>&1 || fail "--help exited $? without a display: $(cat "$work/help")"
grep -q -- '--device' "$work/help" || fail "--help does not list the options"
bare "$app" --version >"$work/version" 2>&1 || fail "--version exited $? without a display"
grep -q '^TeeSky [0-9]' "$work/version" || fail "--version says: $(cat "$work/version")"
echo "ok: --help and --version without a display"

"$service" --port 0 --fault courseList=500 >"$work/service.out" 2>/dev/null &
service_pid=$!
for _ in $(seq 1 100); do grep -q '^listening on ' "$work/service.out" && break; sleep 0.1; done
address=$(sed -n 's/^listening on //p' "$work/service.out")
[[ -n $address ]] || fail "the forecast service did not start"

code=0
bare "$app" --service "$address" --store-dir "$work/store" --device 720x1280@320 \
    --screenshot "$work/failure.png" >"$work/shot.log" 2>&1 || code=$?
((code == 5)) || fail "a screenshot of a failure exited $code, not 5: $(tail -n 5 "$work/shot.log")"
test -s "$work/failure.png" || fail "no picture of the failure"
grep -q 'shows a failure' "$work/shot.log" || fail "the reason is not logged"
! grep -q 'Page view' "$work/shot.log" || fail "debug lines without QT_LOGGING_RULES"
echo "ok: --screenshot offscreen without a display, exit 5 for a failure, no debug lines"

code=0
bare env QT_LOGGING_RULES="teesky.*.debug=true" "$app" --service "$address" --store-dir "$work/store" \
    --device 720x1280@320 --screenshot "$work/failure2.png" >"$work/shot2.log" 2>&1 || code=$?
grep -q 'Page view' "$work/shot2.log" || fail "QT_LOGGING_RULES did not turn the debug lines on"
echo "ok: debug lines on request"
