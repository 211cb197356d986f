#include "launch/models/update/BannerCache.h"

#include <utility>

#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "engine/net/Network.h"
#include "engine/render/Image.h"

namespace sg::launch {

void BannerCache::fetch(const std::string& address, Callback callback) {
  const std::string path = gFiles->getWritablePath() + "update_banners/" + md5(address);
  if (Image::load(path)) return callback(path);

  download_ = gNetwork->get(address, [path, callback = std::move(callback)](const HttpResponse& response) {
    if (response.isOk() && replaceFile(path, response.body) && Image::load(path)) return callback(path);
    removePath(path);
  });
}

}  // namespace sg::launch
