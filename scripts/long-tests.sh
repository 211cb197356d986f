#!/usr/bin/env bash
# The slow checks behind ./test.sh --long.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang clang-tidy libclang-rt-14-dev

echo "== 200 kills at random moments of play"
SIXTEEN_KILLS=200 build/bin/reliability-tests --gtest_also_run_disabled_tests --gtest_filter='KilledAtRandomLong.*'

echo "== clang-tidy"
cmake --preset tidy
run-clang-tidy -quiet -p build-tidy "$PWD/(src|tools)/"

echo "== Every test under ASan and UBSan"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"
