#pragma once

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

/// A plain value as text, and a table as a nested literal with one entry a line.
std::string tostring(JsonView value);

}  // namespace sg
