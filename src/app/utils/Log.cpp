#include "app/utils/Log.h"

#include <cstdint>
#include <string>

namespace sg {
namespace {

constexpr int64_t kLinesPerFile = 500000;

}  // namespace

AppLog::AppLog(const std::filesystem::path& folder)
    : appFile_({.folder = folder, .prefix = "app_", .maxLines = kLinesPerFile}),
      eventFile_({.folder = folder, .prefix = "st_", .maxLines = kLinesPerFile}) {}

void LogDump::operator()(JsonView value, std::string_view description, int nesting,
                         const CallSite& from) const {
  if (!gAppLog) return;
  for (const std::string& line : dumpLines(value, description, nesting, from)) print_app(line);
}

}  // namespace sg
