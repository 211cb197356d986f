/*
 * Merges the built-in tables with their overlay from the data folder, and keeps each set both as
 * JSON and as ready text. The constructor fills both maps; `replace` changes the overlay file
 * first and then the maps, so that readers now and later starts see the same rows.
 */
#include "server/params/Tables.h"

#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "server/params/DataFiles.h"

namespace sg::server {
namespace {

std::string fileNameOf(Tables::Set set) {
  return std::string(Tables::nameOf(set)) + ".json";
}

}  // namespace

struct Tables::Loaded {
  std::map<Set, Json> tables;
  std::map<Set, std::string> texts;
  const Json noRows = Json::array();
};

Tables::Tables(const std::filesystem::path& contentFolder, std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)), loaded_(std::make_unique<Loaded>()) {
  for (const Set set : kSets) {
    loaded_->tables[set] = loadJsonObject(contentFolder / fileNameOf(set));
    // `update` works on whole tables: a list here takes the place of the built-in one, and their
    // rows are not merged.
    loaded_->tables[set].update(loadJsonObject(dataFolder_ / fileNameOf(set)));
    loaded_->texts[set] = toJsonText(all(set));
  }
}

// `Loaded` is complete only here, and `unique_ptr` needs that to delete it.
Tables::~Tables() = default;

const Json& Tables::all(Set set) const {
  return loaded_->tables[set];
}

const std::string& Tables::textOf(Set set) const {
  return loaded_->texts[set];
}

const Json& Tables::rows(std::string_view table) const {
  const Json& tables = all(Set::GameConfigs);
  const auto found = tables.find(table);
  return found == tables.end() ? loaded_->noRows : *found;
}

void Tables::replace(Set set, std::string_view table, const Json& rows) {
  const std::filesystem::path file = dataFolder_ / fileNameOf(set);
  Json overlay = loadJsonObject(file);
  overlay[table] = rows;
  // Written before the memory changes, so a write that throws leaves the served tables as they
  // were.
  storeFile(file, toJsonText(overlay));
  loaded_->tables[set][table] = rows;
  loaded_->texts[set] = toJsonText(all(set));
}

const char* Tables::nameOf(Set set) {
  return set == Set::GameConfigs ? "GameConfigs" : "CustDatas";
}

}  // namespace sg::server
