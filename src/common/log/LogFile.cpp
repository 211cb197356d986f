/*
 * Stamps log lines and appends them to a file that is opened when its first line comes.
 */
#include "common/log/LogFile.h"

#include <fmt/format.h>

#include "common/GameCalendar.h"
#include "common/SecretMasking.h"
#include "engine/base/Clock.h"

namespace sg {

std::string stampedLine(std::string_view tag, std::string_view text) {
  return fmt::format("[{} {}] {}", dateString(gClock->now(), "%H:%M:%S"), tag, text);
}

void LogFile::writeLine(std::string_view line) {
  // With maxLines 2, the third line closes the file, and the open below then starts another under
  // the current time.
  if (lineCount_ >= options_.maxLines) {
    file_.close();
    lineCount_ = 0;
  }
  ++lineCount_;
  if (!file_.is_open() && !options_.folder.empty()) {
    const std::string name = options_.prefix + dateString(gClock->now(), "%Y%m%d_%H%M_%S") + ".txt";
    file_.open(options_.folder / name, std::ios::app);
  }
  file_ << maskSecrets(line) << std::endl;
}

}  // namespace sg
