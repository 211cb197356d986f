/*
 * Runs only the jobs whose fingerprint differs from the ledger's or whose outputs are missing. The
 * ledger holds one line for each output, a fingerprint and then the path, and runJobs compares it
 * with what the current jobs would give. It is written before the work, with the due outputs
 * marked unfinished, and again after it, with the fingerprints of the jobs that succeeded.
 */
#include "content/Job.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "content/Disk.h"
#include "content/Parallel.h"
#include "content/markup/Element.h"

namespace sg::tools {
namespace {

namespace fs = std::filesystem;

/// Each output with the fingerprint of the recipe that made it.
using Ledger = std::map<fs::path, size_t>;
constexpr size_t kUnfinished = 0;

Ledger readLedger(const fs::path& path) {
  Ledger ledger;
  std::ifstream file(path);
  size_t fingerprint = 0;
  // The path runs to the end of the line, so it may hold spaces; std::ws drops the one before it.
  for (std::string output; file >> fingerprint >> std::ws && std::getline(file, output);)
    ledger[output] = fingerprint;
  return ledger;
}

void writeLedger(const fs::path& path, const Ledger& ledger) {
  std::string text;
  for (const auto& [output, fingerprint] : ledger)
    text += fmt::format("{} {}\n", fingerprint, output.string());
  writeBytes(path, text);
}

bool isUpToDate(const Job& job, size_t fingerprint, const Ledger& ledger) {
  return std::ranges::all_of(job.outputs, [&](const fs::path& output) {
    const auto entry = ledger.find(output);
    return entry != ledger.end() && entry->second == fingerprint && exists(output);
  });
}

}  // namespace

Job textJob(const fs::path& output, const std::string& text) {
  return {.outputs = {output}, .recipe = text, .run = [=] { writeBytes(output, text); }};
}

bool outputsExist(const fs::path& ledgerFile) {
  return std::ranges::all_of(readLedger(ledgerFile), [](const auto& entry) { return exists(entry.first); });
}

BuildReport runJobs(const std::vector<Job>& jobs, const fs::path& ledgerFile,
                    const std::string& toolVersion) {
  const auto fingerprintOf = [&](const Job& job) {
    return std::hash<std::string>{}(toolVersion + job.recipe);
  };
  const Ledger before = readLedger(ledgerFile);
  Ledger after;
  std::vector<const Job*> due;
  for (const Job& job : jobs) {
    const size_t fingerprint = fingerprintOf(job);
    const bool isDue = !isUpToDate(job, fingerprint, before);
    if (isDue) due.push_back(&job);
    for (const fs::path& output : job.outputs) {
      if (after.contains(output)) throw ContentError(output.string() + ": two sources make this file");
      // A job that fails leaves this mark in the ledger, so that the next build runs it again.
      after[output] = isDue ? kUnfinished : fingerprint;
      if (isDue) create_directories(output.parent_path());
    }
  }
  // The ledgers also differ when no job makes an old output any more, so there can be files to
  // remove with nothing due.
  if (after == before && due.empty()) return {};

  BuildReport report;
  for (const auto& [output, fingerprint] : before) {
    if (!after.contains(output)) report.removed += fs::remove(output);
  }
  writeLedger(ledgerFile, after);  // So that an interrupted build never passes for a finished one.

  std::mutex mutex;
  inParallel(due.size(), [&](size_t index) {
    const Job& job = *due[index];
    try {
      job.run();
      // Taken only after the run, so that jobs work side by side but change the ledger, the count
      // and the errors one at a time.
      const std::scoped_lock lock(mutex);
      for (const fs::path& output : job.outputs) after[output] = fingerprintOf(job);
      ++report.built;
    } catch (const std::exception& error) {
      const std::scoped_lock lock(mutex);
      report.errors.emplace_back(error.what());
    }
  });
  writeLedger(ledgerFile, after);
  return report;
}

}  // namespace sg::tools
