/*
 * Holds the fragments collected, the days signed in all, and the sign-in and draws of the current
 * day.
 */
#pragma once

#include <string_view>

#include "server/store/Stored.h"

namespace sg::server {

/// The player's progress in the fragment activity.
struct FragmentState {
  static constexpr std::string_view kName = "fragment";

  int phoneFragments = 0;
  int redFragments = 0;
  // Also picks the next prize: with 4 here, the next sign-in pays the row of day 5.
  int signTotal = 0;
  Daily<bool> hasSigned;
  Daily<int> draws;

  void fields(auto field) {
    field("ph_ft", phoneFragments);
    field("at_ft", redFragments);
    field("sign_total", signTotal);
    field("signed", hasSigned);
    field("draws", draws);
  }
};

}  // namespace sg::server
