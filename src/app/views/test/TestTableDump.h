#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace sg {

/// Writes a value as nested lines for a person to read, one entry a line, each line after a line break:
///
///     "request" = {
///         "id"   = 1
///         "name" = "gun"
///         "tags" = {
///             1 = "a"
///         }
///     }
///
/// Texts are quoted and list positions (from 1) bare; the entries of a table are sorted and their " = " line
/// up. Null is "nil", and a missing name is written as "<var>".
std::string dumpTable(const Json& value, std::optional<std::string_view> name);

}  // namespace sg
