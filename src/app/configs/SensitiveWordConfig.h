#pragma once

#include <string_view>

namespace sg {

/// The words that a nickname may not contain, separated by commas. Every character stands for itself.
extern const std::string_view kSensitiveWordConfig;

}  // namespace sg
