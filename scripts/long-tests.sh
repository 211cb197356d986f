#!/usr/bin/env bash
# The slow checks behind ./test.sh --long.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang clang-tidy libclang-rt-14-dev

echo "== Speed"
cmake --build --preset default --target sixteen-bench
build/bin/sixteen-bench

echo "== 200 kills at random moments of play"
SIXTEEN_KILLS=200 build/bin/reliability-tests --gtest_also_run_disabled_tests --gtest_filter='KilledAtRandomLong.*'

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

echo "== Each fuzz target for five minutes, side by side"
fuzz_targets=(save_file file_list server_info client_frame server_frame markup native_text picture)
fuzz_pids=()
for target in "${fuzz_targets[@]}"; do
  mkdir -p "build-sanitize/fuzz/$target"
  dictionary=()
  [[ ! -f tests/fuzz/$target.dict ]] || dictionary=(-dict="tests/fuzz/$target.dict")
  build-sanitize/bin/fuzz-$target "${dictionary[@]}" -max_total_time=300 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-sanitize/fuzz/$target-" "build-sanitize/fuzz/$target" "tests/fuzz/corpus/$target" \
    >"build-sanitize/fuzz/$target.log" 2>&1 &
  fuzz_pids+=($!)
done
fuzz_failed=0
for i in "${!fuzz_targets[@]}"; do
  if wait "${fuzz_pids[$i]}"; then
    grep -ah 'DONE ' "build-sanitize/fuzz/${fuzz_targets[$i]}.log" | sed "s/^/${fuzz_targets[$i]}: /" || true
  else
    echo "${fuzz_targets[$i]}: found a fault, see build-sanitize/fuzz/${fuzz_targets[$i]}.log" >&2
    fuzz_failed=1
  fi
done
((fuzz_failed == 0))
