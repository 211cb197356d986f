#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sg {

/// The text of a request to the game server over the socket: its body under the sign of its time, its number
/// and the session. A game that has no session yet sends none.
std::string socketRequestFrame(const std::string& body, int64_t tp, int64_t proId,
                               const std::optional<std::string>& session, std::string_view salt);

}  // namespace sg
