#pragma once

#include <string>
#include <string_view>

namespace sg {

/// How the parameter server stores its files: each byte plus the byte of the repeating key, modulo 256.
std::string encodeByteData(std::string_view data, std::string_view key);
std::string decodeByteData(std::string_view data, std::string_view key);

}  // namespace sg
