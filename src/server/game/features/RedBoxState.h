#pragma once

#include <map>
#include <string_view>

namespace sg::server {

/// The red boxes are only counted: a restored board gives its boxes other ids than those it reported.
struct RedBoxState {
  static constexpr std::string_view kName = "air_amount";

  /// By the first level of the band.
  std::map<int, int> fallen;
  /// Reported and not yet claimed.
  int owned = 0;

  void fields(auto field) {
    field("fallen", fallen);
    field("owned", owned);
  }
};

}  // namespace sg::server
