#!/usr/bin/env bash
# Installs what is missing, builds the editor and the command-line tool (release preset) and
# starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake --preset release
cmake --build --preset release --target KelvaneSaveGameEditor kelvane-grid

editor=build/release/ui/KelvaneSaveGameEditor
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Built $editor and build/release/cli/kelvane-grid." >&2
    echo "The editor is a desktop program and needs a display, but none is set (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
    echo "Start it from a desktop session, or in a virtual display: xvfb-run -a $editor" >&2
    exit 1
fi
exec "$editor"
