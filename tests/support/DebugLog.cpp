/*
 * Joins the text of each file whose name starts with app_, in no fixed order, counting unreadable
 * ones as empty.
 */
#include "support/DebugLog.h"

#include "engine/base/FileIo.h"

namespace sg {

std::string debugLogIn(const std::filesystem::path& folder) {
  std::string log;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("app_")) log += readFile(entry.path()).value_or("");
  }
  return log;
}

}  // namespace sg
