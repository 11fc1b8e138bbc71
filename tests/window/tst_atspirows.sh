#!/usr/bin/env bash
# Xvfb, a session bus with the AT-SPI bus on it, the service, then the row
# check in Python (tst_atspirows.py). Usage: tst_atspirows.sh APP SERVICE
set -euo pipefail
app=$1 service=$2
here=$(dirname "$0")
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 800x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
"$service" --port 0 >"$work/service.out" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do grep -q '^listening on ' "$work/service.out" && break; sleep 0.1; done
address=$(sed -n 's/^listening on //p' "$work/service.out")
export HOME=$work/home
mkdir -p "$HOME"
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    exec /usr/bin/python3 "$0" "$1" "$2" "$3"' "$here/tst_atspirows.py" "$app" "$address" "$work/app.log"
