#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sg {

inline constexpr size_t kMaxInflatedSize = size_t{64} << 20;

/// The zlib stream of `bytes`.
std::string zlibDeflate(std::string_view bytes);

/// The content of a whole zlib stream; nothing when it is damaged, cut short or inflates to more than
/// `limit`.
std::optional<std::string> zlibInflate(std::string_view stream, size_t limit = kMaxInflatedSize);

}  // namespace sg
