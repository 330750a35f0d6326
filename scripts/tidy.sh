#!/usr/bin/env bash
# Runs clang-tidy with the project's check set (.clang-tidy) over the project's own sources,
# using the compile commands of a configured build (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
mapfile -t sources < <(git ls-files 'model/*.cpp' 'editor/*.cpp' 'cli/*.cpp' 'ui/*.cpp' 'ui/res/*.cpp')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${sources[@]}" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    grep -E -A3 '(warning|error):' "$log" || tail -n 40 "$log"
    echo "clang-tidy found problems" >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} files clean"
