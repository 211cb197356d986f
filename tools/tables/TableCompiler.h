#pragma once

#include <filesystem>

#include "engine/base/Json.h"

namespace sg::tools {

/// Compiles one folder of `.table` files (see docs/tables.md) into `{"NAME": [rows]}`. A mistake throws, with
/// its file and line at the start of the message.
Json compileTables(const std::filesystem::path& folder);

}  // namespace sg::tools
