#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace sg::server {

/// The red boxes are counted, and claimed by count: a restored board gives its boxes other ids than those it
/// reported.
struct RedBoxState {
  static constexpr std::string_view kName = "air_amount";

  /// By the first level of the band.
  std::map<int, int> fallen;
  /// Reported and not yet claimed.
  int owned = 0;
  /// The ids of the owned boxes that were reported with one, oldest first, so that a report sent again after
  /// its reply was lost counts once. Never more than `owned`.
  std::vector<int64_t> counted;

  void fields(auto field) {
    field("fallen", fallen);
    field("owned", owned);
    field("counted", counted);
  }
};

}  // namespace sg::server
