#pragma once

#include <filesystem>

#include "content/Job.h"

namespace sg::tools {

/// Cuts the Simplified Chinese face out of a font collection, into a font file of its own.
Job textFaceJob(const std::filesystem::path& collection, const std::filesystem::path& output);

}  // namespace sg::tools
