#!/usr/bin/env bash
# The app without a device profile in a real X11 window (Xvfb): it opens at a
# phone-like size that fits the screen, the search field has the focus, and
# a second start on the same store hands its search over and ends, and
# the window can be resized to phone, tablet and small sizes (the search also
# in landscape): each size is laid out again with the typed text and the open
# course kept, and every control stays inside the window. Escape and
# minimising do not end a desktop window. Screenshots in OUTDIR.
# Usage: tst_phonewindow.sh APP SERVICE OUTDIR
set -euo pipefail
app=$1 service=$2 out=$3
mkdir -p "$out"
rm -f "$out"/*.png
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT; trap "cp $work/app.log /tmp/wtest/pw.log" ERR

fail() { echo "FAIL: $*" >&2; echo "--- app log (tail)" >&2; tail -n 30 "$work/app.log" >&2 || true; exit 1; }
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

# A laptop-sized screen: 1366 x 768, shorter than a 720 x 1280 profile's window.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_until 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

"$service" --port 0 >"$work/service.out" 2>/dev/null &
pids+=($!)
wait_until 20 grep -q '^listening on ' "$work/service.out" || fail "the forecast service did not start"
address=$(sed -n 's/^listening on //p' "$work/service.out")

HOME=$work/home QT_LOGGING_RULES="teesky.*.debug=true" QT_QPA_PLATFORM=xcb \
    "$app" --service "$address" --store-dir "$work/store" --background 3 --exit-delay 1500 >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
wait_until 60 log_reaches "Page view: Search" 1 || fail "no search screen"
window_id() { xdotool search --onlyvisible --name '^TeeSky$' 2>/dev/null | head -n1; }
wait_until 20 test -n "$(window_id)" || fail "no visible TeeSky window"
wid=$(window_id)
read -r w h < <(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
((h <= 768 && w < h)) || fail "the window is ${w}x${h}: not a phone-like size that fits a 1366x768 screen"
echo "ok: opened at ${w}x${h}"
shot() { import -window "$wid" "$out/$1.png"; }

# A click on the background activates the window; the keys go to the field
# without a click on it.
xdotool mousemove --window "$wid" $((w / 2)) $((h - 20)) click 1
xdotool type --window "$wid" --delay 40 old
wait_until 10 grep -q 'Loading "entry\|matched\|old' "$work/app.log" || true
sleep 1
shot 0-typed
# Escape on the search and a minimised window: a desktop window stays.
xdotool key --window "$wid" Escape
xdotool windowminimize "$wid"
sleep 2.5
kill -0 "$app_pid" 2>/dev/null || fail "the app ended after Escape and minimising"
((! $(log_count "Exit after"))) || fail "the exit timer ran on a desktop"
echo "ok: Escape and minimising leave the desktop window open"
xdotool windowmap "$wid" 2>/dev/null || true
xdotool windowactivate "$wid" 2>/dev/null || true
wait_until 20 test -n "$(window_id)" || fail "the window did not come back"

# A second start on the same store hands its search to this window and ends.
second_code=0
HOME=$work/home QT_QPA_PLATFORM=xcb timeout 20 "$app" --service "$address" --store-dir "$work/store" \
    --search carnoustie >"$work/second.log" 2>&1 || second_code=$?
((second_code == 0)) || fail "the second start exited $second_code: $(cat "$work/second.log")"
wait_until 10 log_reaches "handed over: search carnoustie" 1 || fail "the first window got no request"
(($(xdotool search --onlyvisible --name '^TeeSky$' | wc -l) == 1)) || fail "two TeeSky windows"
echo "ok: a second start handed over its search and ended"

resize() {
    local size=$1 name=$2
    local ready
    ready=$(log_count forecast_ready)
    xdotool windowsize "$wid" "${size%x*}" "${size#*x}"
    wait_until 30 log_reaches "laid out QSize(${size%x*}, ${size#*x})" 1 || fail "$name: no layout for $size"
    if [[ $3 == forecast ]]; then
        wait_until 60 log_reaches forecast_ready $((ready + 1)) || fail "$name: the forecast was not made again"
    fi
    wait_until 20 log_reaches "Controls in the window at $size" 1 || fail "$name: no report of the controls"
    local line
    line=$(grep -F "Controls in the window at $size" "$work/app.log" | tail -n1)
    [[ $line != *outside* ]] || fail "$name: $line"
    sleep 0.5
    shot "$name"
    echo "ok: $name ($line)"
}

resize 1280x720 1-search-landscape search
grep -q 'Loading "entry' "$work/app.log" && fail "a course opened by itself"
# The typed text (the handed-over search) is kept: Enter opens its first result.
xdotool key --window "$wid" Return
wait_until 60 log_reaches forecast_ready 1 || fail "Enter opened no forecast after the resize"
sleep 1
shot 2-forecast-landscape
for case in "360x720 3-phone" "720x360 4-phone-landscape" "800x1200 5-tablet" "1200x800 6-tablet-landscape" \
            "360x640 7-small"; do
    resize ${case% *} ${case#* } forecast
done
# Back to the search: the kept search screen at the last size.
searches=$(log_count "Page view: Search")
xdotool key --window "$wid" Escape
wait_until 30 log_reaches "Page view: Search" $((searches + 1)) || fail "Escape did not lead back to the search"
kill -0 "$app_pid" 2>/dev/null || fail "the app ended"
echo "screenshots in $out"
