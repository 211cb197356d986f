#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace sg {

/// "[14:03:59 INFO] text", stamped with the device's clock at UTC+8.
std::string stampedLine(std::string_view tag, std::string_view text);

struct LogFileOptions {
  /// Without a folder nothing is written.
  std::filesystem::path folder;
  /// The file's name is this and the moment of its first line.
  std::string prefix;
  /// The line after this many starts a new file.
  int64_t maxLines = std::numeric_limits<int64_t>::max();
};

/// A debug log on disk. It holds no secrets, and a line that can't be written is dropped without a word.
class LogFile {
 public:
  explicit LogFile(LogFileOptions options) : options_(std::move(options)) {}

  void writeLine(std::string_view line);

 private:
  LogFileOptions options_;
  std::ofstream file_;
  int64_t lineCount_ = 0;
};

}  // namespace sg
