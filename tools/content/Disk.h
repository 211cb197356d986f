#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sg::tools {

/// Both throw a ContentError when they fail.
std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

/// A text that changes whenever the file does, without reading it.
std::string stampOf(const std::filesystem::path& path);

}  // namespace sg::tools
