#pragma once

#include <string>
#include <string_view>

namespace sg {

inline constexpr const char* kMaskedSecret = "***";

/// Whether a value kept under this name (a password, ticket, session, token or identity number) must stay out
/// of the logs.
bool isSecretName(std::string_view name);

/// `text` with the value of every secret name masked: in JSON, in JSON that is carried as a text within JSON,
/// and in "name=value" or "name: value".
std::string maskSecrets(std::string_view text);

}  // namespace sg
