#pragma once

#include <filesystem>
#include <string>

namespace sg {

/// Everything that a debug game's log files in `folder`, or below it, hold so far.
std::string debugLogIn(const std::filesystem::path& folder);

}  // namespace sg
