/*
 * Turns a position into calls on the native bridge, choosing the call by the kind of
 * advertisement. The kind and the network's name for it come from the `frame` of the position's
 * row, though a panel may ask for another kind. `loadAndShowAd` therefore records what it chose in
 * `loaded_`, and `setAdVisible` reads that record through `kindOf`, so that showing and hiding
 * reach the kind last asked for. A close feeds back into the shared `positions_`, where the
 * cooldown is kept.
 */
#include "app/models/advertisement/AdFrames.h"

#include <nlohmann/json.hpp>

#include "app/models/advertisement/AdPositions.h"
#include "app/utils/Log.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "engine/scene/Director.h"

namespace sg {
namespace {

/// The panel in fractions of the screen, as the networks take it.
AdFrame frameOf(const AdPanelInfo& panel) {
  const Size screen = gDirector->getVisibleSize();
  // Guards the divisions below: without a screen size the frame keeps its default values.
  if (screen.width <= 0 || screen.height <= 0) return {};
  // On a screen 800 wide, a panel 400 wide at x 200 gives a `widthScale` of 0.5 and an `xScale` of
  // 0.25.
  return {.widthScale = panel.adSize.width / screen.width,
          .heightScale = panel.adSize.height / screen.height,
          .xScale = panel.adPos.x / screen.width,
          .yScale = panel.adPos.y / screen.height};
}

}  // namespace

AdPosConfig AdPosConfig::fromJson(JsonView json) {
  return {.nativeTitle = json["nativeTitle"].text(),
          .icon = json["icon"].text(),
          .preTip = json["preTip"].text(),
          .midTip = json["midTip"].text(),
          .lastTip = json["lastTip"].text(),
          .interstitialTitle = json["interstitialTitle"].text(),
          .interstitialTip = json["interstitialTip"].text()};
}

AdFrameInfo AdFrameInfo::fromJson(JsonView json) {
  // A frame that leaves out "ad_type" counts as native, whereas a position without a frame counts
  // as a banner in `kindOf`.
  return {.adType = json["ad_type"].get(AdType::kNative),
          .awardFlag = json["award_flag"].get(0) != 0,
          .adNo = json["ad_no"].text(),
          .awardGold = json["award_gold"].get(0.0),
          .posConfig = json["pos_config"].get<AdPosConfig>()};
}

// An unknown position and a row without a frame both give none, so callers need not tell them
// apart.
std::optional<AdFrameInfo> AdFrames::getAdInfoByPositionId(PositionId position) const {
  const PositionData* row = positions_.getPositionData(position);
  if (!row) return std::nullopt;
  return row->row["frame"].as<AdFrameInfo>();
}

AdType AdFrames::kindOf(PositionId position) const {
  // The record comes before the row, because the panel's `adType` may have overridden the row's
  // kind.
  if (const auto found = loaded_.find(position); found != loaded_.end()) return found->second;
  const auto info = getAdInfoByPositionId(position);
  return info ? info->adType : AdType::kBanner;
}

void AdFrames::loadAndShowAd(PositionId position, const AdPanelInfo& panel) {
  const auto info = getAdInfoByPositionId(position);
  const std::string adNo = info ? info->adNo : "";
  const int id = static_cast<int>(position);
  const AdFrame frame = frameOf(panel);
  // The panel's kind wins, then the frame's, then banner: a panel asking for a banner gets one
  // even where the row says native.
  const AdType kind = panel.adType.value_or(info ? info->adType : AdType::kBanner);
  loaded_[position] = kind;
  switch (kind) {
    case AdType::kNative:
      gAppMiddleMgr->ad_loadAndShowNative(adNo, id, frame, "", panel.needClose, false);
      break;
    case AdType::kNativeExpress:
      gAppMiddleMgr->ad_loadAndShowNativeExpress(adNo, id, frame, panel.needClose, false);
      break;
    case AdType::kInterstitial: gAppMiddleMgr->ad_loadAndShowInterstitial(adNo, id); break;
    case AdType::kBanner: gAppMiddleMgr->ad_loadAndShowBanner(adNo, id, frame, panel.needClose); break;
    // A video plays through the video road, from the frame's button.
    case AdType::kVideo:
    case AdType::kAll: break;
  }
}

void AdFrames::setAdVisible(PositionId position, bool visible) const {
  const int id = static_cast<int>(position);
  switch (kindOf(position)) {
    case AdType::kNative: gAppMiddleMgr->ad_setNativeVisible(id, visible); break;
    case AdType::kNativeExpress: gAppMiddleMgr->ad_setNativeExpressVisible(id, visible); break;
    // Kinds without a visibility call of their own end up here too, together with banners.
    default: gAppMiddleMgr->ad_setBannerVisible(id, visible); break;
  }
}

void AdFrames::clearAd(PositionId position) const {
  const auto info = getAdInfoByPositionId(position);
  if (!info) return;
  const int id = static_cast<int>(position);
  switch (info->adType) {
    case AdType::kNative: gAppMiddleMgr->ad_clearNative(info->adNo, id); break;
    case AdType::kNativeExpress: gAppMiddleMgr->ad_clearNativeExpress(info->adNo, id); break;
    case AdType::kInterstitial: gAppMiddleMgr->ad_clearInterstitial(info->adNo, id); break;
    case AdType::kBanner: gAppMiddleMgr->ad_clearBanner(info->adNo, id); break;
    case AdType::kVideo: gAppMiddleMgr->ad_clearVideo(info->adNo, id); break;
    case AdType::kAll: break;
  }
}

void AdFrames::didAdCloseSuccess(PositionId position, AdType adType, const AdEventMsg& message) {
  print_app("framed advertisement {} of kind {} closed: {}", static_cast<int>(position),
            static_cast<int>(adType), message.msg);
  positions_.setPositionCdTime(position);
}

}  // namespace sg
