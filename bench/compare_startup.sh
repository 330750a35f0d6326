#!/usr/bin/env bash
# Start-up to first paint, as whole processes on Qt's offscreen platform: the real editor
# (startup_editor: CEditorApp running CEditorDlg) against a bare Qt dialog (startup_bare), and
# against the same dialog holding one button (its text makes Qt load its fonts).
# Both quit as soon as their first paint has been handled. Prints the ratio of the medians.
#
# Usage: bench/compare_startup.sh [BUILD_DIR]      (BUILD_DIR defaults to build/bench; the UI must be on)
# Environment: RUNS (default 40), WARMUP (default 5).
set -euo pipefail
export LC_ALL=C

build=${1:-build/bench}
editor=$build/bench/startup_editor
bare=$build/bench/startup_bare
for tool in "$editor" "$bare"; do
    [ -x "$tool" ] || { echo "missing $tool: build BUILD_DIR with KELVANE_BUILD_BENCH=ON and KELVANE_BUILD_UI=ON" >&2; exit 2; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is needed (apt-get install hyperfine)" >&2; exit 2; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-startup.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# The editor reads and writes its window placement: keep that away from the user's settings.
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

hyperfine -N --style none --warmup "${WARMUP:-5}" --runs "${RUNS:-40}" --export-csv "$tmp/startup.csv" \
    "$bare" "$bare --button" "$editor" >/dev/null 2>&1
# CSV columns: command, mean, stddev, median, ...; rows 2 to 4 in the order given above.
awk -F, 'NR == 2 { bare = $4 } NR == 3 { button = $4 } NR == 4 { editor = $4 } END {
    printf "start-up to first paint: editor/bare %.2f (goal <= 1.3); editor %.1f ms, bare Qt dialog %.1f ms (medians)\n",
           editor / bare, editor * 1000, bare * 1000
    printf "  against a bare dialog with one OK button, whose paint also starts the fonts: %.2f (%.1f ms)\n",
           editor / button, button * 1000 }' "$tmp/startup.csv"
