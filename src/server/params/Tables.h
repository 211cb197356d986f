#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace sg::server {

/// The two sets of tables, each an object of named lists of rows: those of the build, overlaid table by table
/// with the file of the same name in the server's data folder.
class Tables {
 public:
  enum class Set { GameConfigs, CustDatas };
  static constexpr std::array kSets{Set::GameConfigs, Set::CustDatas};

  /// Throws `std::runtime_error` when a file is there but is no JSON object.
  Tables(const std::filesystem::path& contentFolder, std::filesystem::path dataFolder);
  ~Tables();

  const Json& all(Set set) const;
  /// The same as JSON text.
  const std::string& textOf(Set set) const;
  /// The rows of a game table; an empty list when there is no such table.
  const Json& rows(std::string_view table) const;

  /// Replaces one table, now and for later starts. References to its old rows end here.
  void replace(Set set, std::string_view table, const Json& rows);

  static const char* nameOf(Set set);

 private:
  std::filesystem::path dataFolder_;
  struct Loaded;
  std::unique_ptr<Loaded> loaded_;
};

}  // namespace sg::server
