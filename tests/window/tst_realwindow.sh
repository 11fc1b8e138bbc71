#!/usr/bin/env bash
# The app in a real X11 window (Xvfb), driven by real input (xdotool): type a
# course, open it with Enter, drag the strip, tap a day panel, go back with
# the header's button; keys typed while the course loads (its forecast slowed)
# open nothing else. After each step a screenshot of the window (import)
# is checked. Waits on the app's log lines and on the window's pixels.
# Usage: tst_realwindow.sh APP SERVICE OUTDIR
set -euo pipefail
app=$1 service=$2 out=$3
mkdir -p "$out"
rm -f "$out"/*.png
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; echo "--- app log (tail)" >&2; tail -n 30 "$work/app.log" >&2 || true; exit 1; }
# Polls a condition every 100 ms until it holds or SECONDS run out.
wait_until() {
    local seconds=$1; shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
log_count() { grep -c -F -- "$1" "$work/app.log" || true; }
log_reaches() { (($(log_count "$1") >= $2)); }

# A free display number from Xvfb itself.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 800x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_until 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

"$service" --port 0 --fault forecast=delay:3000 >"$work/service.out" 2>/dev/null &
pids+=($!)
wait_until 20 grep -q '^listening on ' "$work/service.out" || fail "the forecast service did not start"
address=$(sed -n 's/^listening on //p' "$work/service.out")

HOME=$work/home QT_LOGGING_RULES="teesky.*.debug=true" QT_QPA_PLATFORM=xcb \
    "$app" --service "$address" --store-dir "$work/store" --device 720x1280@320 >"$work/app.log" 2>&1 &
pids+=($!)
wait_until 60 log_reaches "Page view: Search" 1 || fail "no search screen"
window_id() { xdotool search --onlyvisible --name '^TeeSky$' 2>/dev/null | head -n1; }
wait_until 20 test -n "$(window_id)" || fail "no visible TeeSky window"
wid=$(window_id)

shot() { import -window "$wid" "$out/$1.png"; }
crop() { convert "$out/$1.png" -crop "$2" +repage "$work/$1-crop.png"; }
colours() { identify -format %k "$out/$1.png"; }
# Pixels (beyond a small colour fuzz) that differ between two crops.
differs() { local n; n=$(compare -metric AE -fuzz 4% "$1" "$2" null: 2>&1 || true); ((${n%%.*} > 200)); }
check_picture() { (($(colours "$1") > 64)) || fail "$1: the window is (nearly) one colour"; echo "ok: $1 ($(colours "$1") colours)"; }
# Waits until a region of the window differs from the same region of an earlier shot.
region_changes() {
    local before=$1 geometry=$2 name=$3
    crop "$before" "$geometry"
    changed() { shot "$name" && crop "$name" "$geometry" && differs "$work/$before-crop.png" "$work/$name-crop.png"; }
    wait_until 30 changed
}

list=560x480+80+375    # the result rows under the field
strip=700x310+10+900   # hours, bars and curves
panel=230x360+10+545   # the first day panel

shot 1-search
check_picture 1-search

# A click gives the field focus; then real key presses.
xdotool mousemove --window "$wid" 360 318 click 1
xdotool type --window "$wid" --delay 40 carnoustie
region_changes 1-search "$list" 2-results || fail "no results appeared under the field"
check_picture 2-results

forecasts=$(log_count forecast_ready)
xdotool key --window "$wid" Return
# While the indicator shows, another course typed and Enter: no hidden field
# takes the keys, and Carnoustie opens, once.
wait_until 20 log_reaches "Event: LoadCourse" 0
sleep 0.5
xdotool type --window "$wid" --delay 40 troon
sleep 0.4 # the results come 150 ms after the last key
xdotool key --window "$wid" Return
wait_until 60 log_reaches forecast_ready $((forecasts + 1)) || fail "Enter opened no forecast"
sleep 1
opened=$(grep -F "Event: LoadCourse" "$work/app.log" || true)
[[ $(grep -c . <<<"$opened") -eq 1 && $opened == *Carnoustie* ]] || fail "keys typed while loading opened: $opened"
echo "ok: keys typed while loading opened nothing else"
region_changes 2-results "$strip" 3-forecast || fail "the forecast strip did not show"
check_picture 3-forecast

# Drag the strip sideways with the mouse button held.
xdotool mousemove --window "$wid" 620 1050 mousedown 1
for x in 580 520 460 400 340 280 220 160; do xdotool mousemove --window "$wid" "$x" 1052; done
xdotool mouseup 1
region_changes 3-forecast "$strip" 4-dragged || fail "the strip did not move after the drag"
check_picture 4-dragged

xdotool mousemove --window "$wid" 120 700 click 1
region_changes 4-dragged "$panel" 5-day-panel || fail "the day panel did not change after the tap"
check_picture 5-day-panel

searches=$(log_count "Page view: Search")
xdotool mousemove --window "$wid" 55 47 click 1
wait_until 30 log_reaches "Page view: Search" $((searches + 1)) || fail "the back button did not lead to the search"
region_changes 5-day-panel "$strip" 6-back || fail "the forecast did not go away"
check_picture 6-back
echo "screenshots in $out"
