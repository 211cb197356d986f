#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Each sign is the MD5 of its arguments, in order and without separators. An absent session or code is empty.
namespace sg {

std::string signSocketRequest(std::string_view body, int64_t tp, int64_t proId, std::string_view session,
                              std::string_view salt);
/// For the log server's envelope and, with the token as its salt, the plain JSON request.
std::string signBody(std::string_view body, int64_t tp, std::string_view salt);
std::string signSdkAuth(int64_t authType, std::string_view body, int64_t tp, std::string_view salt);
std::string signSmsAuth(std::string_view mt, std::string_view phone, std::string_view code,
                        std::string_view salt);

/// Compares a sign or a session in a time that doesn't tell how much of it was right.
bool secretsMatch(std::string_view given, std::string_view expected);

}  // namespace sg
