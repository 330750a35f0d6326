#!/usr/bin/env bash
# Installs the Debian packages the build, the tests or the editor need, but only those missing.
# Usage: scripts/install-deps.sh [build|test|run|bench]   (default: test)
set -euo pipefail

purpose=${1:-test}
packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libcli11-dev qt6-base-dev)
case "$purpose" in
    build) ;;
    run) packages+=(xvfb xauth) ;;
    test) packages+=(clang libclang-rt-14-dev libbenchmark-dev xvfb xauth clang-tidy clang-format
                     dpkg-dev desktop-file-utils file) ;;
    bench) packages+=(libbenchmark-dev hyperfine time) ;;
    *) echo "usage: $0 [build|test|run|bench]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
