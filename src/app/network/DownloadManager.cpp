/*
 * Fetches files by address into a cache folder and finds them again. An address is reduced to a
 * file name, and that name to one that stays inside the folder, so downloading, lookup and removal
 * agree on the path. Addresses with the same name share one request and one file, and each is
 * announced by its own event. An entry lasts only while its request runs, so a failed download can
 * be asked for again.
 */
#include "app/network/DownloadManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/utils/MsgManager.h"
#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "engine/net/Network.h"

namespace sg {
namespace {

constexpr size_t kLongestName = 200;
constexpr size_t kHeadPicturesWorthRemoving = 6;
constexpr double kRemovalDelay = 1.1;

// "a.png" has one; "a." and "a.png?v=2" have not, as the part after the last dot must be letters
// and digits only.
bool hasExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return false;
  // Taken as unsigned char because isalnum is undefined for negative values.
  return std::ranges::all_of(name.substr(dot + 1), [](unsigned char c) { return std::isalnum(c); });
}

// "x/a/pic.png" gives "pic.png", and "x/a/head" gives "head.jpg". Without a slash, or with one
// only at the start, ".jpg" is added even to "pic.png".
std::string fileNameOf(std::string_view url) {
  const size_t slash = url.rfind('/');
  const bool hasSlash = slash != std::string_view::npos;
  const std::string lastPart(hasSlash ? url.substr(slash + 1) : url);
  return hasSlash && slash > 0 && hasExtension(lastPart) ? lastPart : lastPart + ".jpg";
}

/// A name that would leave the folder, or that no file can have, is replaced by its digest.
std::string confined(std::string_view name) {
  // fileNameOf leaves no slash, but callers may also pass names directly.
  const bool isPlain = isSafeRelativePath(name) && name.find('/') == std::string_view::npos && name != "." &&
                       name.size() <= kLongestName;
  return isPlain ? std::string(name) : md5(name) + ".jpg";
}

/// A head picture's name ends in "_b" or "_s", any one character, then "jpg".
bool isHeadPicture(std::string_view name) {
  constexpr size_t kEnding = std::string_view("_b.jpg").size();
  // The length is checked first, since the subtraction below would wrap around for a shorter name.
  if (name.size() < kEnding || !name.ends_with("jpg")) return false;
  const std::string_view ending = name.substr(name.size() - kEnding);
  return ending[0] == '_' && (ending[1] == 'b' || ending[1] == 's');
}

std::vector<std::filesystem::path> headPicturesIn(const std::string& folder) {
  std::vector<std::filesystem::path> pictures;
  // With an error code a missing folder yields an empty list instead of an exception.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename();
    if (isHeadPicture(name)) pictures.push_back(entry.path());
  }
  return pictures;
}

}  // namespace

// The writable folder is searched too, so a file directly in "image/" would hide the game's "image/NAME".
DownloadManager::DownloadManager() : folder_(gFiles->getWritablePath() + "image/cache/") {}

bool DownloadManager::downloadImage(const std::string& url) {
  if (url.empty()) return false;
  const std::string name = fileNameOf(url);
  // Finds the running download of this name or starts an entry. "a/x.png" and "b/x.png" meet here:
  // the second only joins the waiting addresses, and the first one's file serves both.
  Download& download = downloadFileDict_[name];
  download.waitingUrls.insert(url);
  if (!download.call.isPending()) {
    download.call =
        gNetwork->get(url, [this, name](const HttpResponse& reply) { finishDownload(name, reply); });
  }
  return true;
}

void DownloadManager::finishDownload(const std::string& name, const HttpResponse& response) {
  // Taken out before the events go out, so a listener may start the same download again. The
  // extracted entry keeps the addresses alive while their events refer to them.
  const auto finished = downloadFileDict_.extract(name);
  if (!response.isOk() || !replaceFile(getImageSavePath(name), response.body)) return;
  for (const std::string& url : finished.mapped().waitingUrls) sendMsg(downloadEvent(url));
}

std::optional<std::string> DownloadManager::getImageFullPathWithUrl(std::string_view url) const {
  if (url.empty()) return std::nullopt;
  return getImageFullPath(fileNameOf(url));
}

std::optional<std::string> DownloadManager::findCachedFile(std::string_view url) const {
  const auto path = getImageFullPathWithUrl(url);
  return path && pathExists(*path) ? path : std::nullopt;
}

std::string DownloadManager::getImageFullPath(std::string_view name) const {
  const std::string cached = getImageSavePath(name);
  // A download comes before the game's own file; with neither, the answer is where a download
  // would be put.
  return pathExists(cached) ? cached : gFiles->fullPath(confined(name)).value_or(cached);
}

std::string DownloadManager::getImageSavePath(std::string_view name) const {
  return folder_ + confined(name);
}

void DownloadManager::removeDownloadImage(std::string_view name) const {
  removePath(getImageSavePath(name));
}

void DownloadManager::removeUserHeaderIcon() {
  // With 5 pictures nothing happens; with 6 all of them go.
  if (headPicturesIn(folder_).size() < kHeadPicturesWorthRemoving) return;
  removal_ = gScheduler->after(kRemovalDelay, [this] {
    // The folder is listed again when the timer fires, as its contents may have changed, and the
    // list is complete before the first file is removed.
    for (const auto& picture : headPicturesIn(folder_)) removePath(picture);
  });
}

}  // namespace sg
