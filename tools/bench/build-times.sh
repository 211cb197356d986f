#!/usr/bin/env bash
# Times the builds on 8 cores, in a scratch copy of the committed tree: a clean build without the compiler
# cache, a rebuild after editing one view, one after changing a feature's show operation, and ./test.sh once
# everything is built.
# usage: tools/bench/build-times.sh [SCRATCH_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."

scratch=${1:-$(mktemp -d)}
cores=0-7
rm -rf "$scratch/tree"
git clone -q --no-hardlinks . "$scratch/tree"
cd "$scratch/tree"

seconds() {
  local start
  start=$(date +%s.%N)
  "$@" >>"$scratch/log" 2>&1
  echo "$(date +%s.%N) - $start" | bc
}

compiled() {
  grep -c 'Building CXX' "$scratch/log" || true
}

load() {
  cut -d' ' -f1-3 /proc/loadavg
}

report() {
  printf '%-44s %8.1f s  %8s s  %s  (load before: %s)\n' "$1" "$2" "$3" "$(echo "$2 <= $3" | bc | sed 's/1/ok/;s/0/SHORT/')" "$4"
}

export CCACHE_DISABLE=1
taskset -c $cores cmake --preset default >>"$scratch/log" 2>&1
before=$(load)
clean=$(seconds taskset -c $cores cmake --build build -j 8)

view=src/app/views/home/HomeTopBar.cpp
echo "// edited" >>"$view"
before_view=$(load)
rebuild=$(seconds taskset -c $cores cmake --build build -j 8)
git checkout -q -- "$view"
taskset -c $cores cmake --build build -j 8 >>"$scratch/log" 2>&1

show=src/app/views/alert/guns/GunPopups.h
sed -i 's|^  AlertLayerBase\* showShopAlert(|  /// Edited.\n&|' "$show"
before_show=$(load)
files_before=$(compiled)
show_rebuild=$(seconds taskset -c $cores cmake --build build -j 8)
show_files=$(($(compiled) - files_before))
git checkout -q -- "$show"
taskset -c $cores cmake --build build -j 8 >>"$scratch/log" 2>&1

before_tests=$(load)
tests=$(seconds taskset -c $cores ./test.sh) || true

printf '%-44s %10s  %10s\n' "on 8 cores" "measured" "must reach"
report "clean build, without the compiler cache" "$clean" 300 "$before"
report "rebuild after editing one view" "$rebuild" 15 "$before_view"
report "rebuild after changing a show operation" "$show_rebuild" 30 "$before_show"
echo "  which compiled $show_files files"
report "./test.sh once built" "$tests" 120 "$before_tests"
echo "the log is $scratch/log"
