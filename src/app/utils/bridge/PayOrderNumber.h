#pragma once

#include <string>

namespace sg {

/// The game's own number for a new payment order: the game's time in seconds and six random digits, so that
/// two orders of one player hardly ever share one.
std::string getOrderRandNum();

}  // namespace sg
