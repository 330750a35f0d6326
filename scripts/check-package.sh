#!/usr/bin/env bash
# Builds the Debian package from build/release, unpacks it into a scratch root and runs the
# installed programs there: the package must hold everything a user needs.
set -euo pipefail
cd "$(dirname "$0")/.."

(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls build/release/kelvane-save-game-editor_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

"$root/usr/bin/kelvane-grid" --help >/dev/null
"$root/usr/bin/kelvane-grid" show "$root/usr/share/doc/kelvane-save-game-editor/examples/grid-example.svg" |
    tail -n 1 | grep -qx -- '--- end of list ---'
desktop-file-validate "$root/usr/share/applications/kelvane-save-game-editor.desktop"
for size in 16 32 48; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/kelvane-save-game-editor.png" | grep -q "${size} x ${size}"
done
test -x "$root/usr/bin/KelvaneSaveGameEditor"
test -s "$root/usr/share/man/man1/kelvane-grid.1"
echo "Package $(basename "$deb"): installed programs run, desktop entry and icons valid"
