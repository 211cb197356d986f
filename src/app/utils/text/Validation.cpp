#include "app/utils/text/Validation.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

namespace sg {
namespace {

constexpr std::array kIdWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kIdCheckCharacters = "10X98765432";
constexpr int kEarliestBirthYear = 1900;

bool isAllDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool CheckIsMobile(std::string_view text) {
  return text.size() == 11 && isAllDigits(text) && text[0] == '1' && text[1] >= '3' && text[1] <= '8';
}

bool checkIDCard(std::string_view id, std::span<const int> regionCodes) {
  if (id.size() != kIdWeights.size() + 1 || !isAllDigits(id.substr(0, kIdWeights.size()))) return false;

  const auto number = [id](size_t start, size_t length) {
    return std::stoi(std::string(id.substr(start, length)));
  };
  if (std::ranges::count(regionCodes, number(0, 6)) == 0) return false;
  const int year = number(6, 4);
  if (year < kEarliestBirthYear || !checkYMD(year, number(10, 2), number(12, 2))) return false;

  size_t sum = 0;
  for (size_t i = 0; i < kIdWeights.size(); ++i) sum += (id[i] - '0') * kIdWeights[i];
  return id.back() == kIdCheckCharacters[sum % kIdCheckCharacters.size()];
}

bool checkYMD(int year, int month, int day) {
  // The calendar's types keep a single byte of month and day.
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  return (std::chrono::year(year) / month / day).ok();
}

bool boolWithString(std::string_view text, bool fallback) {
  if (text == "true" || text == "True" || text == "TRUE" || text == "1") return true;
  if (text == "false" || text == "False" || text == "FALSE" || text == "0") return false;
  return fallback;
}

}  // namespace sg
