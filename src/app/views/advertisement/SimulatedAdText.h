#pragma once

#include <string_view>

#include "app/utils/bridge/BridgeEvents.h"

namespace sg {

/// What a simulated advertisement of each kind says it is.
constexpr std::string_view simulatedAdText(AdType kind) {
  switch (kind) {
    case AdType::kVideo: return "激励视频广告，看一看";
    case AdType::kInterstitial: return "插屏广告，点我呀";
    default: return "我是广告";
  }
}

}  // namespace sg
