#!/usr/bin/env bash
# The slow checks behind ./test.sh --long.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang clang-tidy libclang-rt-14-dev

echo "== clang-tidy"
cmake --preset tidy
run-clang-tidy -quiet -p build-tidy "$PWD/(src|tools)/"

echo "== Every test under ASan and UBSan"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"

echo "== The monkey's 200,000 events, and a day of play, under ASan and UBSan"
SIXTEEN_MONKEY_EVENTS=34000 SIXTEEN_DAY_HOURS=24 \
  ctest --preset sanitize -j "$(nproc)" --timeout 14400 -R 'MonkeyPlay|DayOfPlay'
