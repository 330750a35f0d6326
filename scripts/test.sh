#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. With CI=true it also treats warnings as
# errors and repeats the tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANE_WERROR=$werror
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

if [ "${CI:-}" = "true" ]; then
    cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_WERROR=ON -DKELVANE_SANITIZE=ON -DKELVANE_BUILD_UI=OFF
    cmake --build build/asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build/asan --output-on-failure -j "$jobs"
fi

if [ "${CI:-}" = "true" ]; then
    # Two minutes of fuzzing from the generated seeds; any crash, leak, hang or huge allocation
    # fails the run and leaves the input in build/fuzz/.
    cmake --preset fuzz -DKELVANE_WERROR=ON
    cmake --build build/fuzz -j "$jobs" --target load_fuzzer fuzz_corpus
    build/fuzz/fuzz/load_fuzzer -dict=build/fuzz/fuzz/tags.dict -max_total_time=120 -timeout=10 \
        -malloc_limit_mb=256 -print_final_stats=1 -artifact_prefix=build/fuzz/ \
        build/fuzz/fuzz/corpus build/fuzz/fuzz/seeds
fi
