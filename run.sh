#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset default >&2
cmake --build "$root/build" --target sixteen-guns >&2
exec "$root/build/bin/sixteen-guns" "$@"
