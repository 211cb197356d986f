#pragma once

#include <string>
#include <string_view>

namespace sg::tools {

class Driver;

/// Carries out one line of the driver's language (docs/testing.md) and answers "ok", "ok JSON" or "error
/// REASON".
std::string runCommand(Driver& driver, std::string_view line);

}  // namespace sg::tools
