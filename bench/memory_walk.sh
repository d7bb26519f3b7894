#!/bin/sh
# The peak memory of the whole program walked once (MemoryWalk.cpp), and a
# check that the walk prints nothing to stderr.
#
#   bench/memory_walk.sh [PROBE]      on X, in a private Xvfb (needs xvfb-run)
#   bench/memory_walk.sh --here PROBE on the platform already set (QT_QPA_PLATFORM)
#
# PROBE defaults to build/bench/memory_walk_probe. Prints "peak_rss_mb N";
# fails (exit 1) when the walk fails or prints anything to stderr, which it
# then shows.
set -u
here=0
if [ "${1:-}" = "--here" ]; then
    here=1
    shift
fi
probe=${1:-build/bench/memory_walk_probe}
err=$(mktemp)
# A desktop session gives every program a private runtime folder; without
# one Qt says so on stderr.
runtime=
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR="$runtime"
fi
trap 'rm -f "$err"; [ -n "$runtime" ] && rm -rf "$runtime"' EXIT
if [ "$here" = 1 ]; then
    "$probe" 2>"$err"
else
    # -noreset: as on a desktop, where other clients keep the server up, the
    # server does not reset when the program's first connection (the one
    # that measures the screen) closes and so never refuses the second.
    QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1600x1200x24 -noreset' "$probe" 2>"$err"
fi
status=$?
if [ -s "$err" ]; then
    echo "memory walk: printed to stderr:" >&2
    cat "$err" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "memory walk: ended with status $status" >&2
    exit 1
fi
