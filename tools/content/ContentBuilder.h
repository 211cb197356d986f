#pragma once

#include <filesystem>
#include <string>

#include "content/Job.h"

namespace sg::tools {

struct ContentOptions {
  /// A folder laid out as docs/content.md describes.
  std::filesystem::path source;
  std::filesystem::path resources;
  /// Where `static/` goes; it is not built without one.
  std::filesystem::path served;
  /// The font collection that holds the text face; none is cut without one.
  std::filesystem::path fontCollection;
  /// The face that draws what the text face lacks, emoji in colour; copied as it is, when given.
  std::filesystem::path emojiFace;
  std::filesystem::path ledger;
  std::string toolVersion;
};

/// Brings the built content up to date with its sources. A mistake in a source leaves it as it was.
BuildReport buildContent(const ContentOptions& options);

}  // namespace sg::tools
