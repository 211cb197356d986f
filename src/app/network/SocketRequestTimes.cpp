/*
 * Keeps running figures for each request name: a recorded reply reads the whole map, updates one
 * entry and writes the map back.
 */
#include "app/network/SocketRequestTimes.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/utils/UserDefaults.h"

namespace sg {

SocketRequestTime SocketRequestTime::fromJson(JsonView json) {
  return {.name = json["name"].text(),
          .clock = json["clock"].get<double>(),
          .count = json["count"].get<int64_t>(),
          .maxClock = json["maxClock"].get<double>(),
          .minClock = json["minClock"].get<double>(),
          .totalClock = json["totalClock"].get<double>()};
}

Json SocketRequestTime::toJson() const {
  return {{"name", name},         {"clock", clock},       {"count", count},
          {"maxClock", maxClock}, {"minClock", minClock}, {"totalClock", totalClock}};
}

void recordSocketRequestTime(std::string_view name, double seconds) {
  // Read each time, since the debug panel may have cleared them.
  auto times = getValue(kSocketRequestTimes);
  const auto [found, isFirst] = times.try_emplace(std::string(name));
  SocketRequestTime& time = found->second;
  time.name = name;
  time.clock = seconds;
  // The first reply sets both bounds, because a fresh entry holds 0 and `std::min` would keep that
  // 0 for good. Replies of 0.3 and then 0.1 seconds give a maximum of 0.3, a minimum of 0.1 and a
  // total of 0.4.
  time.maxClock = isFirst ? seconds : std::max(time.maxClock, seconds);
  time.minClock = isFirst ? seconds : std::min(time.minClock, seconds);
  time.totalClock += seconds;
  ++time.count;
  setValue(kSocketRequestTimes, times);
}

}  // namespace sg
