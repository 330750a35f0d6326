#!/usr/bin/env bash
# Whole-process timings of `kelvane-grid edit FILE --output OUT` against `cp FILE OUT`, run
# alternately in one go on the generated benchmark files, with the peak memory of each.
# A save flushes its file to disk before it replaces the target, and cp does not, so each line
# also gives the ratio against cp followed by an fsync of its copy (`sync OUT`).
#
# Usage: bench/compare_with_cp.sh [BUILD_DIR]      (BUILD_DIR defaults to build/bench)
# Environment: RUNS (timed runs per command, default 9), WARMUP (untimed runs, default 2).
set -euo pipefail
export LC_ALL=C

build=${1:-build/bench}
runs=${RUNS:-9}
warmup=${WARMUP:-2}
grid=$build/cli/kelvane-grid
make_files=$build/bench/make_bench_files
for tool in "$grid" "$make_files" /usr/bin/time; do
    [ -x "$tool" ] || { echo "missing $tool: run bench/run.sh, or build BUILD_DIR with KELVANE_BUILD_BENCH=ON" >&2; exit 2; }
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-compare.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
"$make_files" "$tmp/files" >"$tmp/list"
path_of() { awk -v n="$1" '$1 == n { print $2 }' "$tmp/list"; }
size_of() { awk -v n="$1" '$1 == n { print $3 }' "$tmp/list"; }

# Runs one command with its output going to a fresh file; prints "seconds peak-KiB". The disk is
# synced first, so no run pays for the write-back of the one before it.
timed() {
    rm -f "$tmp/out.svg"
    sync
    local start=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$tmp/rss" "$@" >/dev/null
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" -v rss="$(tail -n 1 "$tmp/rss")" 'BEGIN { printf "%.6f %d\n", b - a, rss }'
}
run_edit() { timed "$grid" edit "$1" --output "$tmp/out.svg"; }
run_cp() { timed cp "$1" "$tmp/out.svg"; }
run_cp_sync() { timed sh -c 'cp "$1" "$2" && sync "$2"' sh "$1" "$tmp/out.svg"; }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure NAME COMMAND...: WARMUP + RUNS rounds over the given run_* commands, rotating which
# goes first; leaves $tmp/NAME.<command> with one "seconds KiB" line per timed run.
measure() {
    local name=$1; shift
    local commands=("$@") n=${#commands[@]} file
    file=$(path_of "$name")
    for ((i = 0; i < warmup + runs; i++)); do
        for ((j = 0; j < n; j++)); do
            local c=${commands[$(((i + j) % n))]}
            local line
            line=$($c "$file")
            ((i >= warmup)) && echo "$line" >>"$tmp/$name.$c"
        done
    done
    return 0
}
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }
# Median of the per-round ratios a/b, so a slow spell of the machine hits both sides.
paired_ratio() { paste "$1" "$2" | awk '{ print $1 / $3 }' | median; }

compare_line() {
    local name=$1 size mib edit cp cps rss_edit rss_cp
    size=$(size_of "$name")
    mib=$(awk -v s="$size" 'BEGIN { printf "%.1f", s / 1048576 }')
    edit=$(column_median "$tmp/$name.run_edit" 1)
    cp=$(column_median "$tmp/$name.run_cp" 1)
    cps=$(column_median "$tmp/$name.run_cp_sync" 1)
    rss_edit=$(column_median "$tmp/$name.run_edit" 2)
    rss_cp=$(column_median "$tmp/$name.run_cp" 2)
    awk -v n="$name" -v mib="$mib" -v size="$size" -v e="$edit" -v c="$cp" -v s="$cps" \
        -v r="$(paired_ratio "$tmp/$name.run_edit" "$tmp/$name.run_cp")" \
        -v rs="$(paired_ratio "$tmp/$name.run_edit" "$tmp/$name.run_cp_sync")" \
        -v re="$rss_edit" -v rc="$rss_cp" 'BEGIN {
            printf "%-14s %7s MiB  time edit/cp %5.2f (edit %.3f s, cp %.3f s)  edit/(cp+fsync) %5.2f (%.3f s)  ",
                   n, mib, r, e, c, rs, s
            printf "peak RSS edit %.1f MiB = %.2f x size = size %+.1f MiB, cp %.1f MiB\n",
                   re / 1024, re * 1024 / size, re / 1024 - size / 1048576, rc / 1024
        }'
}

echo "kelvane-grid edit against cp: median of $runs alternating runs after $warmup warm-up rounds"
echo "goals: opaque-256MiB time <= 1.5 x cp, RSS <= size + 32 MiB; sections-1M time <= 3 x cp, RSS <= 4 x size"
for name in opaque-256MiB sections-1M; do
    measure "$name" run_edit run_cp run_cp_sync
    compare_line "$name"
done

# Linear cost: time per MiB of `edit` at three sizes of each kind. The fixed cost of a run
# (process start, opening, flushing a small file) is the time on the grid-only file; it is
# taken off before dividing, so what is compared is the cost that grows with the file.
echo
echo "linear cost of edit: (median time - grid-only time) / (size - grid-only size); goal: spread <= 20 %"
measure grid-only run_edit
base=$(column_median "$tmp/grid-only.run_edit" 1)
base_size=$(size_of grid-only)
for kind in opaque sections; do
    names=(opaque-1MiB opaque-16MiB opaque-256MiB)
    [ "$kind" = sections ] && names=(sections-10k sections-100k sections-1M)
    per=()
    for name in "${names[@]}"; do
        [ -s "$tmp/$name.run_edit" ] || measure "$name" run_edit
        t=$(column_median "$tmp/$name.run_edit" 1)
        per+=("$(awk -v t="$t" -v b="$base" -v s="$(size_of "$name")" -v bs="$base_size" \
            'BEGIN { printf "%.2f", (t - b) * 1000 / ((s - bs) / 1048576) }')")
        printf "  %-14s %8.3f s  %7.2f ms/MiB\n" "$name" "$t" "${per[-1]}"
    done
    printf "%s" "${per[*]}" | awk -v k="$kind" '{ lo = $1; hi = $1; for (i = 2; i <= NF; i++) {
        if ($i < lo) lo = $i; if ($i > hi) hi = $i }
        if (lo > 0) printf "  %s: spread %.0f %% (max/min - 1)\n", k, (hi / lo - 1) * 100
        else printf "  %s: spread not measurable (a net time at or below zero: noise exceeds the cost)\n", k }'
done
printf "  fixed cost (grid-only, %d bytes): %.3f s\n" "$base_size" "$base"
