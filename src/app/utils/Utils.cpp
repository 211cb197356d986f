/*
 * Small helpers for leaving the game, files in the writable folder, picture downloads, colours and
 * table layout. They keep no state of their own but work through shared managers, which must exist
 * before a call that uses them.
 */
#include "app/utils/Utils.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/network/DownloadManager.h"
#include "app/utils/AssetNames.h"
#include "app/utils/Log.h"
#include "common/Scrambling.h"
#include "common/log/Dump.h"
#include "common/store/GameState.h"
#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

namespace sg {

void utils::exit() {
  GameState::flushAll();
  gDirector->end();
}

std::optional<Color> convertColor(std::string_view text) {
  constexpr size_t kDigits = 6;
  // "#FF8040" and "FF8040" give the same colour; fewer than six characters give none.
  return text.size() < kDigits ? std::nullopt : Color::parse(text.substr(text.size() - kDigits));
}

std::string getFilePath(std::string_view name) {
  return gFiles->getWritablePath() + std::string(name);
}

bool saveFile(const std::filesystem::path& path, std::string_view data) {
  const std::filesystem::path fullPath = gFiles->getWritablePath() / path;
  printInfo("TestHandFrontLayer:save() -path \"{}\"", fullPath.string());
  return replaceFile(fullPath, data);
}

bool saveLuaConfigFile(std::string_view name, JsonView data) {
  const bool isTable = data.isObject() || data.isList();
  // `relative_path` takes off a leading root, since an absolute path would replace the writable
  // folder when `saveFile` joins the two.
  return saveFile(std::filesystem::path(name).relative_path(),
                  isTable ? toJsonText(data.copy()) : tostring(data));
}

std::optional<std::string> getDecodeFile(std::string_view path, std::string_view key) {
  const auto bytes = gFiles->read(path);
  if (!bytes || key.empty()) return std::nullopt;
  return decodeByteData(*bytes, key);
}

void checkDownloadImage(std::string_view name) {
  const std::string url = NetImageUrl(name);
  const auto file = gDownloadMgr->getImageFullPathWithUrl(url);
  if (file && !pathExists(*file)) gDownloadMgr->downloadImage(url);
}

GridShape BestRowAndColumn(int maxPerRow, int count) {
  const auto dividedUp = [count](int divisor) { return (count + divisor - 1) / divisor; };
  // With at most 5 in a row, 6 items need 2 rows, and dividing by those gives 3 columns, not a row
  // of 5 and one of 1. No items still give 1 row, with 0 columns.
  const int rows = std::max(dividedUp(maxPerRow), 1);
  return {.rows = rows, .columns = dividedUp(rows)};
}

std::optional<int> indexToDirection(int index, int count) {
  if (index < 0) return std::nullopt;
  // Two seats face each other at sides 0 and 2; otherwise index 5 wraps round to side 1.
  return count == 2 ? index % 2 * 2 : index % 4;
}

}  // namespace sg
