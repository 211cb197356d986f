#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sg::tools {

/// One step of the build, independent of all the others.
struct Job {
  std::vector<std::filesystem::path> outputs;
  /// Everything that the outputs depend on: the job runs again only when this changes.
  std::string recipe;
  std::function<void()> run;
};

/// A job that writes a text known in advance.
Job textJob(const std::filesystem::path& output, const std::string& text);

/// Whether everything that the last build made is still there.
bool outputsExist(const std::filesystem::path& ledgerFile);

struct BuildReport {
  int built = 0;
  int removed = 0;
  std::vector<std::string> errors;
};

/// Runs the jobs that are out of date, side by side, and removes what only earlier builds made. The ledger
/// file remembers those builds; a change of `toolVersion` puts every job out of date.
BuildReport runJobs(const std::vector<Job>& jobs, const std::filesystem::path& ledgerFile,
                    const std::string& toolVersion);

}  // namespace sg::tools
