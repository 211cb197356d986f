#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sg {

class SensitiveWordManager;

/// The widest nickname, with a Chinese character counting 2.
inline constexpr int kNicknameMaxUnits = 14;

/// Why a nickname that the player typed is refused, or nothing when it may be sent. White space around it is
/// ignored; the first rule that fails decides the text.
std::optional<std::string> findNicknameFault(std::string_view name, SensitiveWordManager& filter);

}  // namespace sg
