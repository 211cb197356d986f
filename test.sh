#!/usr/bin/env bash
# Installs what is missing, builds, and runs every check. With --long the slow ones follow.
set -euo pipefail
cd "$(dirname "$0")"

if (($# > 1)) || [[ ${1:---long} != --long ]]; then
  echo "usage: ./test.sh [--long]" >&2
  exit 2
fi

scripts/setup.sh
scripts/format.sh --check
scripts/check-includes.sh
cmake --preset default
cmake --build --preset default
ctest --preset default -j "$(nproc)"

(($# == 0)) || scripts/long-tests.sh
