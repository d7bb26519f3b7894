#!/usr/bin/env bash
# Runs inside an X server (check_package.sh starts it under Xvfb): starts the
# given tarnix, waits for its title window, checks that the window shows a
# picture, carries the application's icon and class, that the program is still
# running and wrote nothing to its error output, then ends it.
# Usage: start_title.sh TARNIX
set -uo pipefail
exe=$1
fail() { echo "start_title: $*" >&2; [ -s "$err" ] && sed 's/^/  tarnix: /' "$err" >&2; exit 1; }
err=$(mktemp)
shot=$(mktemp --suffix=.png)
trap 'kill "$pid" 2>/dev/null; rm -f "$err" "$shot"' EXIT
"$exe" 2>"$err" &
pid=$!
window=""
for _ in $(seq 1 80); do
    window=$(xwininfo -root -tree | awk '/"Tarnix": \("tarnix"/ { print $1; exit }')
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "tarnix ended before showing its window"
    sleep 0.25
done
[ -n "$window" ] || fail "no window \"Tarnix\" of class tarnix within 20 s"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "tarnix ended after showing its window"
xprop -id "$window" _NET_WM_ICON | grep -q '_NET_WM_ICON(CARDINAL) = ' || fail "the window has no icon"
import -window "$window" "$shot" 2>/dev/null || fail "could not capture the window"
# The title screen is a picture with text on black: far from one flat colour.
spread=$(convert "$shot" -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the window shows no picture (spread $spread)"
[ -s "$err" ] && fail "tarnix wrote to its error output"
echo "title window $window shown (spread $spread)"
