/*
 * Reads and writes whole files as raw bytes, throwing a ContentError that names the path on
 * failure, and describes a file by its path, size and modification time.
 */
#include "content/Disk.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "content/markup/Element.h"

namespace sg::tools {

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ContentError(path.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  // The flush makes a failed write show here, while it can still be thrown.
  if (!(file << bytes << std::flush)) throw ContentError(path.string() + ": cannot be written");
}

std::string stampOf(const std::filesystem::path& path) {
  return fmt::format("{} {} {}", path.string(), file_size(path),
                     last_write_time(path).time_since_epoch().count());
}

}  // namespace sg::tools
