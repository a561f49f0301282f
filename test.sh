#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the layers, builds with AddressSanitizer and UBSan, and
# runs every test: once a test a process (CTest), then each test executable whole, in a shuffled order, so
# that a test that leaves state behind for the next one fails too.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/check-format.sh
./scripts/check-layers.sh
jobs=$(nproc)
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs" "$@"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
logs=build/ci/whole-runs
mkdir -p "$logs"
find build/ci -maxdepth 1 -name '*_tests' -type f -executable -print0 |
    xargs -0 -P "$jobs" -I{} bash -c '
        exe="$1"; log="$2/$(basename "$exe").log"
        if "$exe" --gtest_shuffle --gtest_brief=1 >"$log" 2>&1; then
            echo "whole and shuffled: $(basename "$exe") passed"
        else
            echo "whole and shuffled: $(basename "$exe") FAILED (log: $log)"
            grep -E "Randomizing|FAILED|ERROR|runtime error|Segmentation" "$log" | head -40
            exit 1
        fi' _ {} "$logs"
