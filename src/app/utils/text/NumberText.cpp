/*
 * Turns numbers, money and discounts into short Chinese display text. Large values are divided by
 * a unit and the remaining digits are cut off by truncated, so that the text does not promise more
 * than there is. Amounts in fen stay integers in getCurrencyStr, while getYuanStr goes through a
 * double.
 */
#include "app/utils/text/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace sg {
namespace {

struct NumberUnit {
  std::string_view name;
  double value;
};

// The order must stay from largest to smallest: getNumberStr takes the first unit that is not
// above the number.
constexpr std::array<NumberUnit, 18> gNumUnits{{
    {"数", 1e72},
    {"量", 1e68},
    {"思", 1e64},
    {"那", 1e60},
    {"阿", 1e56},
    {"恒", 1e52},
    {"极", 1e48},
    {"载", 1e44},
    {"正", 1e40},
    {"涧", 1e36},
    {"沟", 1e32},
    {"穰", 1e28},
    {"秭", 1e24},
    {"垓", 1e20},
    {"京", 1e16},
    {"兆", 1e12},
    {"亿", 1e8},
    {"万", 1e4},
}};

/// Drops the digits below 1 / `steps`. In binary 1.13 x 100 falls a hair short of 113, hence the nudge.
double truncated(double value, double steps) {
  constexpr double kNudge = 1 + 2 * std::numeric_limits<double>::epsilon();
  return std::floor(value * steps * kNudge) / steps;
}

}  // namespace

double getIntPart(double x) {
  return x <= 0 ? std::ceil(x) : std::floor(x);
}

std::string getNumberStr(double number, bool noDecimals) {
  const auto unit =
      std::ranges::find_if(gNumUnits, [number](const auto& each) { return each.value <= number; });
  // Adding zero turns a negative zero into a plain one.
  if (unit == gNumUnits.end()) return fmt::format("{:.0f}", std::ceil(number) + 0.0);
  // 12345 finds 1e4, is divided to 1.2345 and cut to 1.23, which reads "1.23 万".
  return fmt::format("{:.{}f} {}", truncated(number / unit->value, 100), noDecimals ? 0 : 2, unit->name);
}

std::string getShortestStr(double number) {
  return fmt::format("{:.14g}", number);
}

std::string getCurrencyStr(int64_t fen, std::string_view unit) {
  // The sign is written apart because the division loses it for small debts: -50 / 100 is 0, yet
  // the text must read "-0.50".
  return fmt::format("{}{}.{:02}{}", fen < 0 ? "-" : "", std::abs(fen / 100), std::abs(fen % 100), unit);
}

std::string getYuanStr(int64_t fen) {
  return fmt::format("{:.14g}", static_cast<double>(fen) / 100);
}

std::string getRmbStr(double yuan) {
  // The steps for truncated follow from the decimals: 12.36 keeps one, so it is cut in steps of a
  // tenth to "12.3".
  const int decimals = yuan < 10 ? 2 : yuan < 100 ? 1 : 0;
  return fmt::format("{:.{}f}", truncated(yuan, std::pow(10, decimals)), decimals);
}

std::string stringWithNumer(int64_t number) {
  constexpr int64_t kTenMillion = 10'000'000;
  const int64_t hundredMillions = number / (10 * kTenMillion);
  // The last digit of the count of ten millions: 150000000 gives 15, and so 5.
  const int64_t tenMillions = number / kTenMillion % 10;
  if (hundredMillions < 1) return std::to_string(number);
  // From 1000亿 on the ten millions are left out even when they are not zero.
  if (hundredMillions >= 1000 || tenMillions == 0) return fmt::format("{}亿", hundredMillions);
  return fmt::format("{}亿{}千万", hundredMillions, tenMillions);
}

std::string DicountString(int tenths) {
  return fmt::format("{}折", tenths % 10 == 0 ? tenths / 10 : tenths);
}

}  // namespace sg
