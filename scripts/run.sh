#!/usr/bin/env bash
# Installs what is missing, builds everything in release mode and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_TESTS=OFF
cmake --build build/release

editor=build/release/ui/KelvaneSaveGameEditor
if [ ! -x "$editor" ]; then
    echo "Built the model and the command-line tool (build/release/cli/kelvane-grid); the editor is not built yet."
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "The editor is a desktop program and needs a display (none is set: DISPLAY and WAYLAND_DISPLAY are empty)." >&2
    echo "Built: $editor. Start it from a desktop session, or under Xvfb: xvfb-run -a $editor" >&2
    exit 1
fi
exec "$editor"
