/*
 * Loads and stores the server's JSON and raw files, turning failures into exceptions.
 */
#include "server/params/DataFiles.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/FileIo.h"

namespace sg::server {

Json loadJsonObject(const std::filesystem::path& file) {
  if (!pathExists(file)) return Json::object();
  Json json = parseJson(readFile(file).value_or(""));
  // Throwing keeps callers that load, change and store, such as patchInfo, from overwriting a
  // damaged file.
  if (!json.is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
  return json;
}

void storeFile(const std::filesystem::path& file, std::string_view bytes) {
  if (!replaceFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace sg::server
