#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

// The notation of the hot-update lists, which is only ever read as data:
//   local flist = { files = { {file = "res/a.png", size = 12}, }, }
//   return flist
namespace sg {

/// A table of bare values is a list, any other an object. Nothing when the text doesn't follow the notation.
std::optional<Json> parseTableText(std::string_view text);

enum class TableNumbers { LeaveOut, Keep };

/// Writes the texts and tables that `table` holds. Texts are not escaped.
std::string tableToString(const Json& table, std::string_view name,
                          TableNumbers numbers = TableNumbers::LeaveOut);

}  // namespace sg
