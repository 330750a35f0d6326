#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in release mode (build/bench, the "bench"
# preset) and runs everything, printing the ratios against their goals:
#   1. the in-process benchmarks (load, grid derivation, list text, saves, edit) on every file,
#      and the linear cost of an edit from them;
#   2. kelvane-grid edit against cp, whole processes (bench/compare_with_cp.sh);
#   3. the editor's start-up to first paint against a bare Qt dialog (bench/compare_startup.sh).
# The files are generated into a temporary folder and removed afterwards. Takes some minutes.
# Usage: bench/run.sh [BUILD_DIR]   (an existing release build with KELVANE_BUILD_BENCH=ON to use
#                                     instead of configuring build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C

scripts/install-deps.sh bench
build=${1:-build/bench}
[ $# -eq 0 ] && cmake --preset bench >/dev/null
cmake --build "$build"

echo "== In-process benchmarks (Google Benchmark) =="
csv=$(mktemp "${TMPDIR:-/tmp}/kelvane-bench.XXXXXX.csv")
trap 'rm -f "$csv"' EXIT
"$build/bench/model_bench"

# Linear cost from the Edit rows: the grid-only file's time is the fixed part of every edit;
# what is left per MiB should not depend on the file's size. Real time includes waiting for the
# flushes to disk, CPU time is the program's own work.
echo
echo "linear cost of an edit in-process, medians of 7 repetitions:"
echo "(time - grid-only time) / (size - grid-only size); goal: spread <= 20 %"
"$build/bench/model_bench" --benchmark_filter='^Edit/' --benchmark_repetitions=7 \
    --benchmark_report_aggregates_only=true --benchmark_out="$csv" --benchmark_out_format=csv >/dev/null 2>&1
awk -F, '
    /^"Edit\/.*_median"/ {
        split($1, part, "/"); name = part[2]
        real[name] = $3; cpu[name] = $4; mib[name] = $3 / 1000 * $6 / 1048576 # ms x bytes per second
    }
    function perMiB(t, n) { return (t[n] - t["grid-only"]) / (mib[n] - mib["grid-only"]) }
    function report(kind, label, t, names,    i, v, lo, hi) {
        for (i = 1; i <= 3; i++) {
            v = perMiB(t, names[i])
            if (i == 1 || v < lo) lo = v
            if (i == 1 || v > hi) hi = v
        }
        if (lo > 0) printf "  %s, %s: spread %.0f %% (max/min - 1)\n", kind, label, (hi / lo - 1) * 100
        else printf "  %s, %s: spread not measurable (a net time at or below zero)\n", kind, label
    }
    function table(kind, a, b, c,    names, i, n) {
        split(a " " b " " c, names, " ")
        for (i = 1; i <= 3; i++) {
            n = names[i]
            printf "  %-14s real %9.3f ms %7.2f ms/MiB   CPU %9.3f ms %7.2f ms/MiB\n", n, real[n],
                   perMiB(real, n), cpu[n], perMiB(cpu, n)
        }
        report(kind, "real time", real, names)
        report(kind, "CPU time", cpu, names)
    }
    END {
        table("opaque", "opaque-1MiB", "opaque-16MiB", "opaque-256MiB")
        table("sections", "sections-10k", "sections-100k", "sections-1M")
        printf "  fixed cost (grid-only): real %.3f ms, CPU %.3f ms\n", real["grid-only"], cpu["grid-only"]
    }' "$csv"

echo
echo "== Whole processes: kelvane-grid edit against cp =="
bench/compare_with_cp.sh "$build"

echo
echo "== Editor start-up =="
if [ -x "$build/bench/startup_editor" ]; then
    bench/compare_startup.sh "$build"
else
    echo "skipped: the editor is not built (KELVANE_BUILD_UI=OFF or Qt 6 missing)"
fi
