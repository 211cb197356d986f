/*
 * Finds a record's value in a row whose keys may be spelt with underscores or in camel case.
 */
#include "app/models/DataBase.h"

#include "app/utils/UserDefaults.h"
#include "engine/base/Strings.h"

namespace sg {
namespace {

constexpr StoreKey<bool> kTestShowUid{"testShowUid"};

}  // namespace

std::string getPropertyName(std::string_view key) {
  std::string name;
  for (const std::string& word : split(key, "_")) {
    // The first word keeps its case; an empty one is added unchanged, because `substr(1)` would
    // throw on it.
    name += name.empty() || word.empty() ? word : toUpper(word.substr(0, 1)) + word.substr(1);
  }
  return name;
}

JsonView findProperty(JsonView row, std::string_view key) {
  if (key == "nickname" && row[key].present() && !kIsRelease && getValue(kTestShowUid)) return row["uid"];
  return row[key].present() ? row[key] : row[getPropertyName(key)];
}

}  // namespace sg
