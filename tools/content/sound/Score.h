#pragma once

#include <filesystem>
#include <vector>

#include "content/Job.h"
#include "content/markup/Element.h"

namespace sg::tools {

/// Plays an expanded <sound> into mono samples.
std::vector<float> performScore(const Element& sound);

/// Plays a <sound> and has sox encode it as NAME.mp3 in the folder.
Job soundJob(const Element& sound, const std::filesystem::path& folder);

}  // namespace sg::tools
