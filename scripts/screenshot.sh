#!/usr/bin/env bash
# Makes the README's picture again: builds the editor's screenshot program if needed, opens
# examples/grid-example.svg in the real main dialog under Xvfb and writes docs/screenshot.png.
# Usage: scripts/screenshot.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-docs/screenshot.png}
scripts/install-deps.sh run
cmake -S . -B build/screenshot -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_TESTS=ON >/dev/null
cmake --build build/screenshot --target editor_screenshot

mkdir -p "$(dirname "$out")"
# Without the example file the program shows a 20-driver file from the fixture builder instead.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build/screenshot/tests/ui/editor_screenshot "$out" examples/grid-example.svg
echo "Wrote $out"
