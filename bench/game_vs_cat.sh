#!/usr/bin/env bash
# Times games between two computers against cat of their own transcripts,
# with hyperfine, on two workloads and two sinks, and reports the ratio of
# the medians for each, with the game's peak memory.
#
#   bars  -r 1000: long rows, up to 1,000 matches
#   rows  -c with 3,000 ones: millions of lines of one match
#
# Sinks: /dev/null, and a pipe into cat > /dev/null (after both commands).
#
# Everything runs on two CPUs (BENCH_CPUS, the last two by default): left
# free, the scheduler moves the game from core to core, and its times then
# spread wider than the differences measured.
#
# usage: bench/game_vs_cat.sh [BINARY [RUNS]]
set -euo pipefail

bin=$(realpath "${1:-build/matches}")
runs=${2:-15}
cpus=${BENCH_CPUS:-$(( $(nproc) > 1 ? $(nproc) - 2 : 0 ))-$(( $(nproc) - 1 ))}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '*a\n*b\n' >"$work/names"
declare -A args=(
    [bars]="-r 1000"
    [rows]="-c$(printf ' 1%.0s' $(seq 3000))"
)

printf '%-5s %-9s %12s %10s %10s %7s %9s\n' workload sink bytes \
    game cat ratio "peak KiB"
for workload in bars rows; do
    game="$bin ${args[$workload]} <$work/names"
    transcript=$work/$workload.out
    sh -c "$game" >"$transcript"
    bytes=$(stat -c %s "$transcript")
    peak=$( { /usr/bin/time -f '%M' sh -c "exec $game >/dev/null"; } 2>&1 )
    for sink in null pipe; do
        case $sink in
        null) to='>/dev/null' ;;
        pipe) to='| cat >/dev/null' ;;
        esac
        taskset -c "$cpus" hyperfine --style none --warmup 3 --runs "$runs" \
            --export-csv "$work/times.csv" \
            "$game $to" "cat $transcript $to" >/dev/null
        # command,mean,stddev,median,user,system,min,max: the medians.
        awk -F, -v w="$workload" -v s="$sink" -v b="$bytes" -v p="$peak" '
            NR == 2 { game = $4 }
            NR == 3 { copy = $4 }
            END {
                printf "%-5s %-9s %12d %9.4fs %9.4fs %7.2f %9d\n",
                    w, s, b, game, copy, game / copy, p
            }' "$work/times.csv"
    done
done
