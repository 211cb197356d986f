#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sg::tools {

/// The variables in force at one place in a source.
struct Scope {
  const Scope* outer = nullptr;
  std::map<std::string, std::string, std::less<>> variables;

  const std::string* find(std::string_view name) const;
};

/// Replaces every `{expression}` in the text with its value. Throws std::invalid_argument for a bad one.
std::string interpolate(std::string_view text, const Scope& scope);

/// Every value is true but the empty text and 0.
bool isTrue(std::string_view value);

}  // namespace sg::tools
