#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "common/EventBus.h"
#include "engine/base/Scheduler.h"
#include "engine/net/Http.h"

namespace sg {

/// The event that announces the arrival of an address's file. `url` must outlive it.
inline Event<> downloadEvent(const std::string& url) {
  return {url};
}

/// The cache of pictures and videos that are fetched by address. Their names come from outside, so the cache
/// is not on the search path: no download can stand in for a file of the game.
class DownloadManager {
 public:
  DownloadManager();

  /// Fetches the address unless its file is on its way already; false when it is empty. Success is announced
  /// by `downloadEvent`, failure not at all.
  bool downloadImage(const std::string& url);

  /// Where the address's file is, or will be once it has been downloaded. Absent for an empty address.
  std::optional<std::string> getImageFullPathWithUrl(std::string_view url) const;
  /// The same, but absent while there is no such file.
  std::optional<std::string> findCachedFile(std::string_view url) const;
  /// The game's own file of this name when nothing was downloaded under it, otherwise its place in the cache.
  std::string getImageFullPath(std::string_view name) const;
  std::string getImageSavePath(std::string_view name) const;
  const std::string& getImageDirPath() const { return folder_; }

  void removeDownloadImage(std::string_view name) const;
  /// Deletes the cached head pictures, once there are enough of them.
  void removeUserHeaderIcon();

 private:
  struct Download {
    HttpCall call;
    std::set<std::string> waitingUrls;
  };

  void finishDownload(const std::string& name, const HttpResponse& response);

  std::string folder_;
  /// By file name.
  std::map<std::string, Download> downloadFileDict_;
  Timer removal_;
};

inline DownloadManager* gDownloadMgr = nullptr;

}  // namespace sg
