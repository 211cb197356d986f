#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/log/CallSite.h"
#include "engine/base/Json.h"

namespace sg {

inline constexpr int kDefaultDumpNesting = 3;

/// A readable tree of `value` for a log, after a line that says where it was asked for. A table that was
/// already shown reads "*REF*", and one below `nesting` levels "*MAX NESTING*".
std::vector<std::string> dumpLines(JsonView value, std::string_view description, int nesting,
                                   const CallSite& from);

/// A plain value as text, and a table as a nested literal with one entry a line:
///     {
///         ["name"] = "a \"b\"",
///         ["status"] = 0xFF,
///     }
std::string tostring(JsonView value);
/// The table that a literal of `tostring` describes; nothing for a text of any other form.
std::optional<Json> readTableLiteral(std::string_view text);

}  // namespace sg
