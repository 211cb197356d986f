#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/base/Json.h"
#include "server/Context.h"
#include "server/http/Router.h"
#include "server/params/Tables.h"

namespace sg::server {

struct HotUpdate {
  std::string appVersion = "1.2";
  int64_t resVersion = 0;
  /// By path below the hot-update root, such as "res/image/logo.png".
  std::map<std::string, std::string> files;
  /// Makes every earlier resource version take it.
  bool isForced = false;
};

/// Serves what the launcher downloads: "info.json", the scrambled tables, hot updates, the login notice and
/// "static/". All that is published is a file in the data folder, so it survives a restart.
class ParameterServer {
 public:
  /// `ownUrl` is where this start of the server listens.
  ParameterServer(const Context& context, std::filesystem::path contentFolder, std::string ownUrl,
                  Router& router);

  /// Rises whenever a table of the set changes.
  int64_t versionOf(Tables::Set set);

  // These publish for every server path, and throw `std::runtime_error` when they cannot write.

  void publishHotUpdate(const HotUpdate& update);
  /// Offers a new package: `row` becomes the one row of `upd_config`.
  void publishAppUpdate(const Json& row);
  /// An empty text withdraws the notice.
  void publishLoginNotice(const std::string& content);
  /// A file below "static/".
  void publishStatic(const std::string& name, const std::string& bytes);
  /// Merges `patch` into "info.json"; a null member removes the field.
  void patchInfo(const Json& patch);

 private:
  Response answerInfo(const std::string& serverPath, const Request& request);
  Response answerTables(const std::string& serverPath, const Request& request);
  Response answerVersionQuery(const Request& request) const;
  Response answerStatic(const Request& request) const;
  Response scrambled(const std::string& text) const;
  std::string tablesText(Tables::Set set, const std::string& serverUrl) const;
  /// The newest complete hot update of each application version.
  Json resourceVersions() const;

  Context context_;
  std::filesystem::path contentFolder_;
  std::string ownUrl_;
};

}  // namespace sg::server
