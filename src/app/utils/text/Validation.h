#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace sg {

/// Eleven digits that begin with 13 to 18.
bool CheckIsMobile(std::string_view text);

/// A resident identity number with one of the given six-digit regions, a real birth date and the right check
/// character.
bool checkIDCard(std::string_view id, std::span<const int> regionCodes);

/// The player is shown the number.
enum class IdFault { kLength = 1, kCharacters, kProvince, kBirthDate, kCheckCharacter };
/// The first thing that is wrong with an identity number of any province.
std::optional<IdFault> findIdFault(std::string_view id);

bool checkYMD(int year, int month, int day);

/// Reads "true", "True", "TRUE", "1" and their opposites; anything else is `fallback`.
bool BoolWithString(std::string_view text, bool fallback = false);

}  // namespace sg
