#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sg::tools {

/// What a measurement in a process of its own answered, and what the process cost.
struct ChildResult {
  /// The figures that it printed, by name.
  std::map<std::string, double> answer;
  /// The most memory that the process held at once, in MB.
  double peakMegabytes = 0;
};

/// Runs this program again as `--child MODE ARGS...` and reads the JSON that it prints. The clock on the
/// steady timeline at which it was started comes first among its arguments, so that it can tell how long
/// its own start took. Throws when it fails.
ChildResult runChild(const std::string& mode, const std::vector<std::string>& args = {});

/// The body of such a process: measures, prints one line of JSON, and answers the exit code.
int childMain(int argc, char** argv);

}  // namespace sg::tools
