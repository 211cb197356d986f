#!/usr/bin/env bash
# Fails when an include points against the layering described in docs/architecture.md.
set -euo pipefail
cd "$(dirname "$0")/../src"

grep -rnE '^#include [<"]' --include='*.h' --include='*.cpp' . | sed 's|^\./||' | awk -F: '
  function rank(path) {
    if (path ~ /^engine\/base\//) return 0
    if (path ~ /^engine\//) return 1
    if (path ~ /^common\//) return 2
    if (path ~ /^launch\//) return 3
    if (path ~ /^app\/(configs|utils|network|models)\//) return 4
    if (path ~ /^app\/uikit\//) return 5
    if (path ~ /^app\/views\//) return 6
    if (path ~ /^app\/controllers\//) return 7
    if (path ~ /^app\//) return 8
    return 9
  }
  function refuse(why) { printf "src/%s:%s: %s: %s\n", $1, $2, header, why; failed = 1 }
  {
    header = $3; sub(/^#include ./, "", header); sub(/[>"].*/, "", header)
    if ($3 ~ /^#include </) {
      if (header ~ /^(SDL|GL|EGL|curl\/|boost\/)/ && $1 !~ /^(engine|server)\/.*\.cpp$/)
        refuse("only .cpp files of engine/ and server/ see this library")
      if (header ~ /^hb[.-]/ && $1 !~ /^engine\/.*\.cpp$/) refuse("only .cpp files of engine/ see this library")
      if (header == "nlohmann/json.hpp" && $1 ~ /\.h$/) refuse("headers include json_fwd.hpp")
    } else if (header !~ /^(engine|common|launch|app|server|main)\//) {
      refuse("write the path from src/")
    } else if ($1 ~ /^server\//) {
      if (header !~ /^(server|common|engine\/base)\//) refuse("the server stands on common/ and engine/base/ alone")
    } else if ($1 ~ /^common\// && rank(header) == 1) {
      refuse("the server shares common/, so it stands on engine/base/ alone")
    } else if (rank(header) > rank($1) && !(rank($1) >= 5 && header == "app/controllers/ControllerBase.h")) {
      refuse("includes point down the layers, never up")
    }
  }
  END { exit failed }'
