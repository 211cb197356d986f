/*
 * Takes the client's upload of its board apart into the stored copy, and sends the latest copy
 * back on request.
 */
#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"
#include "server/game/features/CloudCopyState.h"

namespace sg::server {
namespace {

constexpr size_t kLargestCopy = 32 * 1024;

Answer syncClientExtData(Call& call) {
  const std::string text = call["json_data"].text();
  if (text.size() > kLargestCopy) return refuse(code::kMalformed);

  const Json parsed = parseJson(text);
  const JsonView copy = parsed;
  const int level = copy["level"].get(0);
  const auto gold = copy["gold"].as<double>();
  // A copy without a level of 1 or more and a gold number is refused before anything changes, so
  // the earlier one stays.
  if (level < 1 || !gold) return refuse(code::kMalformed);

  call.player().level = level;
  // The whole copy is replaced: a missing stage becomes 1, and a gun list that is no list becomes
  // empty, rather than keeping the earlier value.
  call.state<CloudCopyState>() = {
      .gold = gold,
      .stageId = copy["stage_id"].get(1),
      .gunList = copy["gun_list"].isList() ? toJsonText(copy["gun_list"].copy()) : "",
      .train = copy["train"].text(),
      .boughts = copy["boughts"].text(),
  };
  return {};
}

Answer fetchClientExtData(Call& call) {
  return writeFields(call.state<CloudCopyState>());
}

}  // namespace

void addCloudCopy(Handlers& handlers) {
  handlers.on("SyncClientExtData", syncClientExtData);
  handlers.on("FetchClientExtData", fetchClientExtData);
}

}  // namespace sg::server
