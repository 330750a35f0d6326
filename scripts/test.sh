#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (release preset). With CI=true it also
# treats warnings as errors, checks the formatting, repeats the tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, fuzzes the loader, runs clang-tidy and checks the Debian
# package.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
export QT_QPA_PLATFORM=offscreen

cmake --preset release -DKELVANE_WERROR=$werror
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

[ "${CI:-}" = "true" ] || exit 0

scripts/format.sh --check

cmake --preset asan-ubsan -DKELVANE_WERROR=ON
cmake --build --preset asan-ubsan -j "$jobs"
ctest --preset asan-ubsan -j "$jobs"

# clang-tidy reads the release build's compile commands; it runs beside the fuzzer, which
# keeps only one core busy.
scripts/tidy.sh build/release >build/tidy.log 2>&1 &
tidy=$!

# Two minutes of fuzzing from the generated seeds; any crash, leak, hang or huge allocation
# fails the run and leaves the input in build/fuzz/.
cmake --preset fuzz -DKELVANE_WERROR=ON
cmake --build build/fuzz -j "$jobs" --target load_fuzzer fuzz_corpus
build/fuzz/fuzz/load_fuzzer -dict=build/fuzz/fuzz/tags.dict -max_total_time=120 -timeout=10 \
    -malloc_limit_mb=256 -print_final_stats=1 -artifact_prefix=build/fuzz/ \
    build/fuzz/fuzz/corpus build/fuzz/fuzz/seeds

tidy_status=0
wait "$tidy" || tidy_status=$?
cat build/tidy.log
[ "$tidy_status" -eq 0 ]

scripts/check-package.sh
