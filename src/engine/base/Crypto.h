#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sg {

/// The MD5 digest as 32 lower-case hexadecimal characters.
std::string md5(std::string_view bytes);
/// The SHA-256 digest as 64 such characters.
std::string sha256(std::string_view bytes);

/// 32 hexadecimal characters that nobody can guess, for a session or a ticket.
std::string makeSecret();

/// XXTEA under the first 16 bytes of `key` (a shorter key is filled up with zeros). The length of the data
/// travels in the last word.
std::string encryptXXTEA(std::string_view data, std::string_view key);

/// Nothing when `data` was not made by `encryptXXTEA` under this key.
std::optional<std::string> decryptXXTEA(std::string_view data, std::string_view key);

}  // namespace sg
