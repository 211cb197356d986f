#pragma once

#include <string>
#include <string_view>

namespace sg {

float getNicknameWidth(std::string_view text, float fontSize = 24);

/// As many whole characters of the text as fit the width, followed by "..." when some had to go.
std::string getNicknameLabelString(float maxWidth, std::string_view text, float fontSize = 24,
                                   bool ellipsis = true);

}  // namespace sg
