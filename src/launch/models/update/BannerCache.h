#pragma once

#include <functional>
#include <string>

#include "engine/net/Http.h"

namespace sg::launch {

/// Keeps the update alert's banners in a folder of their own, under names that no game file has.
class BannerCache {
 public:
  using Callback = std::function<void(const std::string& path)>;

  /// Calls back with the picture's file, at once when it is stored already. Without a good picture it never
  /// does.
  void fetch(const std::string& address, Callback callback);

 private:
  HttpCall download_;
};

}  // namespace sg::launch
