#!/usr/bin/env bash
# Times a game between two computers on -r 1000 against cat of its own
# transcript, both to /dev/null, alternately, and reports the medians, their
# ratio and the game's peak memory.
#
# usage: bench/game_vs_cat.sh [BINARY [RUNS [ROWS]]]
set -euo pipefail

bin=${1:-build/matches}
runs=${2:-15}
rows=${3:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '*a\n*b\n' >"$work/names"
"$bin" -r "$rows" <"$work/names" >"$work/transcript"
bytes=$(stat -c %s "$work/transcript")

seconds() {
    local start=$EPOCHREALTIME
    "$@"
    echo "$EPOCHREALTIME - $start" | bc -l
}
play() { "$bin" -r "$rows" <"$work/names" >/dev/null; }
copy() { cat "$work/transcript" >/dev/null; }

for _ in $(seq "$runs"); do
    seconds play >>"$work/game"
    seconds copy >>"$work/cat"
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
game=$(median "$work/game")
copied=$(median "$work/cat")

peak_kb=$( { /usr/bin/time -f '%M' "$bin" -r "$rows" <"$work/names" >/dev/null; } 2>&1 )

printf 'transcript:   %d bytes\n' "$bytes"
printf 'game:         %.4f s (median of %d)\n' "$game" "$runs"
printf 'cat:          %.4f s (median of %d)\n' "$copied" "$runs"
printf 'ratio:        %.2f\n' "$(echo "$game / $copied" | bc -l)"
printf 'peak memory:  %d KiB\n' "$peak_kb"
