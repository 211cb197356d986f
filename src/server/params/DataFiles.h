#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Json.h"

// The server's own files. Both operations throw `std::runtime_error`, naming the file.
namespace sg::server {

/// The object that a file holds; an empty one when there is no such file.
Json loadJsonObject(const std::filesystem::path& file);

void storeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace sg::server
