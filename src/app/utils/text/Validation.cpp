/*
 * Checks phone numbers, identity numbers and dates, and reads booleans from text. checkIDCard and
 * findIdFault share the helpers for the birth date and the check character; the first answers yes
 * or no against a list of regions, the second names the first fault. The helpers index and convert
 * without looking, so both callers test the length and the digits first.
 */
#include "app/utils/text/Validation.h"

#include <algorithm>
#include <array>
#include <string>

namespace sg {
namespace {

constexpr std::array kIdWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kIdCheckCharacters = "10X98765432";
constexpr int kEarliestBirthYear = 1900;
constexpr int kLatestBirthYear = 2100;
constexpr int kFirstProvince = 11;
constexpr int kLastProvince = 65;

// Empty text passes too, so the callers test the length themselves.
bool isAllDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The range must hold only digits, since std::stoi throws when it finds no number.
int numberAt(std::string_view digits, size_t start, size_t length) {
  return std::stoi(std::string(digits.substr(start, length)));
}

bool hasBirthDate(std::string_view id) {
  const int year = numberAt(id, 6, 4);
  return year >= kEarliestBirthYear && checkYMD(year, numberAt(id, 10, 2), numberAt(id, 12, 2));
}

bool hasCheckCharacter(std::string_view id) {
  size_t sum = 0;
  // Covers the first 17 characters, one for each weight; the last one is the check character
  // itself.
  for (size_t i = 0; i < kIdWeights.size(); ++i) sum += (id[i] - '0') * kIdWeights[i];
  // The remainder is the index into the check characters: 0 expects '1', and 2 expects 'X'.
  return id.back() == kIdCheckCharacters[sum % kIdCheckCharacters.size()];
}

}  // namespace

bool CheckIsMobile(std::string_view text) {
  // The length comes first, so that text[0] and text[1] exist.
  return text.size() == 11 && isAllDigits(text) && text[0] == '1' && text[1] >= '3' && text[1] <= '8';
}

bool checkIDCard(std::string_view id, std::span<const int> regionCodes) {
  // The last character may be anything at this point; hasCheckCharacter settles it by comparison.
  if (id.size() != kIdWeights.size() + 1 || !isAllDigits(id.substr(0, kIdWeights.size()))) return false;
  return std::ranges::count(regionCodes, numberAt(id, 0, 6)) > 0 && hasBirthDate(id) && hasCheckCharacter(id);
}

std::optional<IdFault> findIdFault(std::string_view id) {
  if (id.size() != kIdWeights.size() + 1) return IdFault::kLength;
  // Only a capital 'X' at the end is left out of the digit test, so a small 'x' is reported as
  // kCharacters.
  if (!isAllDigits(id.ends_with('X') ? id.substr(0, kIdWeights.size()) : id)) return IdFault::kCharacters;
  const int province = numberAt(id, 0, 2);
  if (province < kFirstProvince || province > kLastProvince) return IdFault::kProvince;
  // The upper bound on the year applies only here; checkIDCard has none.
  if (!hasBirthDate(id) || numberAt(id, 6, 4) > kLatestBirthYear) return IdFault::kBirthDate;
  if (!hasCheckCharacter(id)) return IdFault::kCheckCharacter;
  return std::nullopt;
}

bool checkYMD(int year, int month, int day) {
  constexpr std::array kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return false;
  const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month was checked above, which keeps the index in range. 2000 is a leap year and 1900 is
  // not, so 29 February 1900 is refused.
  return day >= 1 && day <= kDaysInMonth[month - 1] + (month == 2 && isLeap ? 1 : 0);
}

bool BoolWithString(std::string_view text, bool fallback) {
  if (text == "true" || text == "True" || text == "TRUE" || text == "1") return true;
  if (text == "false" || text == "False" || text == "FALSE" || text == "0") return false;
  return fallback;
}

}  // namespace sg
