#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace sg::tools {

/// What a formula can see.
struct FormulaScope {
  /// An object with the names in reach.
  const Json& names;
  std::function<Json(const std::string& table, const Json& key)> findRow;
};

using Formula = std::function<Json(const FormulaScope&)>;

/// Compiles the formula language of docs/tables.md. A mistake throws, here or when the formula is evaluated.
Formula parseFormula(std::string_view text);

}  // namespace sg::tools
