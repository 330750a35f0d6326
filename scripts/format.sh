#!/usr/bin/env bash
# Formats the project's C++ sources with clang-format (.clang-format), or with --check only
# reports the files that differ and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    clang-format --dry-run -Werror "${sources[@]}"
    echo "clang-format: ${#sources[@]} files formatted"
else
    clang-format -i "${sources[@]}"
fi
