/*
 * Serves what a client loads around login: the info document, the versioned tables, hot updates,
 * the notice and static files. The publish methods change the files or tables that these answers
 * are built from, so a change shows at the next request without a restart. versionOf ties the two
 * sides together, as the info announces its numbers and the table addresses must carry them. The
 * handlers capture this object, which must outlive the router's use of them.
 */
#include "server/params/ParameterServer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/FileList.h"
#include "common/Scrambling.h"
#include "common/Settings.h"
#include "engine/base/Calendar.h"
#include "engine/base/Clock.h"
#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"
#include "engine/base/Strings.h"
#include "server/params/DataFiles.h"

namespace sg::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInfoFile = "info.json";
constexpr const char* kNoticeFile = "login_block_notice.json";
constexpr const char* kVersionsFile = "versions.json";
constexpr const char* kHotUpdateFolder = "res";
constexpr const char* kStaticFolder = "static";
/// In a table's text it stands for the server's address, which the embedded server changes at every start.
constexpr const char* kServerPlaceholder = "{server}";

std::string contentTypeOf(const fs::path& file) {
  const std::string extension = file.extension();
  // The comparison is case-sensitive, so a file ending in .PNG goes out as plain bytes.
  if (extension == ".html") return "text/html; charset=utf-8";
  if (extension == ".css") return "text/css";
  if (extension == ".json") return "application/json";
  if (extension == ".png") return "image/png";
  if (extension == ".jpg") return "image/jpeg";
  return "application/octet-stream";
}

Response fileBelow(const fs::path& folder, const std::string& name) {
  // A name that fails the path check is never looked up and gets the same 404 as a missing file.
  auto bytes = isSafeRelativePath(name) ? readFile(folder / name) : std::nullopt;
  if (!bytes) return Response::error(kStatusNotFound);
  return {.contentType = contentTypeOf(name), .body = std::move(*bytes)};
}

std::vector<fs::path> entriesOf(const fs::path& folder) {
  std::error_code missing;
  // With an error code passed in, a missing folder gives an end iterator and thus an empty list
  // instead of an exception.
  return {fs::directory_iterator(folder, missing), fs::directory_iterator()};
}

Json onlyAddress(const std::string& address) {
  return Json::array({{{"addr", address}, {"wt", 1}}});
}

}  // namespace

ParameterServer::ParameterServer(const Context& context, fs::path contentFolder, std::string ownUrl,
                                 Router& router)
    : context_(context), contentFolder_(std::move(contentFolder)), ownUrl_(std::move(ownUrl)) {
  router.get("/static/", [this](const Request& request) { return answerStatic(request); });
  // Each path is copied into the handlers, because they run long after this loop has ended.
  for (const std::string path : kServerPaths) {
    router.get(routeOf(path, kInfoFile),
               [this, path](const Request& request) { return answerInfo(path, request); });
    router.get(routeOf(path, "data/"),
               [this, path](const Request& request) { return answerTables(path, request); });
    router.get(routeOf(path, "version_update"),
               [this](const Request& request) { return answerVersionQuery(request); });
    router.get(routeOf(path, kNoticeFile),
               [this](const Request&) { return fileBelow(context_.dataFolder, kNoticeFile); });

    const std::string hotUpdates = routeOf(path, "res/");
    router.get(hotUpdates, [this, hotUpdates](const Request& request) {
      // The router calls this only for paths that begin with the prefix, so the cut stays within
      // the string.
      return fileBelow(context_.dataFolder / kHotUpdateFolder, request.path.substr(hotUpdates.size()));
    });
  }
}

int64_t ParameterServer::versionOf(Tables::Set set) {
  const fs::path file = context_.dataFolder / kVersionsFile;
  Json versions = parseJson(readFile(file).value_or(""));
  const JsonView known = JsonView(versions)[Tables::nameOf(set)];
  const auto knownVersion = known["version"].get<int64_t>();
  // The digest is taken with the server's own address, not the one a client used; otherwise
  // clients that reach it under different names would keep raising the version.
  const std::string digest = md5(tablesText(set, ownUrl_));
  if (known["digest"].text() == digest) return knownVersion;

  // Counting from the clock keeps versions rising for a client even when this file has been lost.
  const int64_t version = std::max(knownVersion + 1, context_.clock.now() / kSecondsPerHour);
  if (!versions.is_object()) versions = Json::object();
  versions[Tables::nameOf(set)] = {{"digest", digest}, {"version", version}};
  storeFile(file, toJsonText(versions));
  return version;
}

void ParameterServer::publishHotUpdate(const HotUpdate& update) {
  const fs::path folder =
      context_.dataFolder / kHotUpdateFolder / update.appVersion / std::to_string(update.resVersion);
  if (const auto fault = writeHotUpdate(update.files, folder))
    throw std::runtime_error(fmt::format("cannot publish {}: {}", fault->file, fault->reason));
  // Comes after the files are written, so a failed update is never forced on clients. For
  // resVersion 12 it stores 11.
  if (update.isForced) patchInfo({{"lastForceVer", update.resVersion - 1}});
}

void ParameterServer::publishAppUpdate(const Json& row) {
  // The row replaces all earlier ones. It is part of the CustDatas text, so that set's version
  // changes with it.
  context_.tables.replace(Tables::Set::CustDatas, "upd_config", Json::array({row}));
}

void ParameterServer::publishLoginNotice(const std::string& content) {
  if (content.empty()) {
    // Without the file, the notice route answers 404.
    removePath(context_.dataFolder / kNoticeFile);
  } else {
    storeFile(context_.dataFolder / kNoticeFile, toJsonText({{"content", content}}));
  }
}

void ParameterServer::publishStatic(const std::string& name, const std::string& bytes) {
  storeFile(context_.dataFolder / kStaticFolder / name, bytes);
}

void ParameterServer::patchInfo(const Json& patch) {
  Json stored = loadJsonObject(context_.dataFolder / kInfoFile);
  // Replaces whole top-level values and keeps the other keys. A null is stored as such, and later
  // makes answerInfo leave that field out.
  stored.update(patch);
  storeFile(context_.dataFolder / kInfoFile, toJsonText(stored));
}

Response ParameterServer::answerInfo(const std::string& serverPath, const Request& request) {
  // The addresses use the host the client asked for, so they work from wherever it reached the
  // server.
  Json info{{"login_list", onlyAddress("ws://" + request.host + routeOf(serverPath, kGameSocketName))},
            {"dt_log_list", onlyAddress("http://" + request.host + routeOf(serverPath, kLogName))},
            {"sdk_login_list", onlyAddress("http://" + request.host + routeOf(serverPath, kAuthName))},
            {"data_ver_num", versionOf(Tables::Set::GameConfigs)},
            {"cust_ver_num", versionOf(Tables::Set::CustDatas)},
            {"res_ver", resourceVersions()}};
  // The stored file has the last word: its values override the computed ones, nested objects are
  // merged, and a null removes a field.
  info.merge_patch(loadJsonObject(context_.dataFolder / kInfoFile));
  return scrambled(toJsonText(info));
}

Response ParameterServer::answerTables(const std::string& serverPath, const Request& request) {
  for (const Tables::Set set : Tables::kSets) {
    const std::string stem = routeOf(serverPath, "data/") + Tables::nameOf(set);
    // The cheap prefix test spares other requests versionOf, which digests the whole text and may
    // write a file. Only the current version is served; an older number ends in 404.
    if (request.path.starts_with(stem) && request.path == fmt::format("{}{}.json", stem, versionOf(set))) {
      return scrambled(tablesText(set, request.serverUrl()));
    }
  }
  return Response::error(kStatusNotFound);
}

Response ParameterServer::answerVersionQuery(const Request& request) const {
  const auto channel = parseInteger(parseForm(request.query)["channel"]);
  const Json tables = parseJson(tablesText(Tables::Set::CustDatas, request.serverUrl()));
  for (const JsonView row : JsonView(tables)["upd_config"].items()) {
    const auto channels = row["channels"].get<std::vector<int64_t>>();
    // The first row that lists the channel wins. Without a usable channel no row matches, and the
    // client gets empty params, still with code 200.
    if (channel && std::ranges::count(channels, *channel) > 0) {
      return Response::json({{"code", kStatusOk}, {"params", row.copy()}});
    }
  }
  return Response::json({{"code", kStatusOk}, {"params", Json::object()}});
}

Response ParameterServer::answerStatic(const Request& request) const {
  const std::string name = request.path.substr(std::string_view("/static/").size());
  // A published file takes precedence over one of the same name in the content folder.
  Response published = fileBelow(context_.dataFolder / kStaticFolder, name);
  if (published.status == kStatusOk) return published;
  return fileBelow(contentFolder_ / kStaticFolder, name);
}

Response ParameterServer::scrambled(const std::string& text) const {
  // The info and the tables both leave through here, as the client has to undo the same encoding
  // for each.
  return Response::bytes(encodeByteData(text, context_.settings.descrambleKey));
}

std::string ParameterServer::tablesText(Tables::Set set, const std::string& serverUrl) const {
  return replaceAll(context_.tables.textOf(set), kServerPlaceholder, serverUrl);
}

Json ParameterServer::resourceVersions() const {
  Json versions = Json::object();
  for (const fs::path& appFolder : entriesOf(context_.dataFolder / kHotUpdateFolder)) {
    std::optional<int64_t> newest;
    for (const fs::path& folder : entriesOf(appFolder)) {
      // Folders without a packed file list do not count as updates.
      if (pathExists(folder / kPackedFileListName))
        newest = std::max(newest, parseInteger(folder.filename().string()));
    }
    // An app version without any complete folder is left out of the answer.
    if (newest) versions[appFolder.filename().string()] = {{"res_code", *newest}};
  }
  return versions;
}

}  // namespace sg::server
