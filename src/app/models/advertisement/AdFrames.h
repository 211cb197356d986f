#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/configs/AdPositionIdConfig.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "engine/base/Geometry.h"
#include "engine/base/Json.h"

namespace sg {

class AdPositions;

/// The texts and pictures with which the game frames a position's advertisement.
struct AdPosConfig {
  std::string nativeTitle;
  std::string icon;
  std::string preTip;
  std::string midTip;
  std::string lastTip;
  std::string interstitialTitle;
  /// "#gold#" stands for the gold that the advertisement pays.
  std::string interstitialTip;

  static AdPosConfig fromJson(JsonView json);
};

/// How a position's advertisement is framed: the `frame` of its row in "positions".
struct AdFrameInfo {
  AdType adType = AdType::kNative;
  /// Whether watching pays, so that closing early needs a word first.
  bool awardFlag = false;
  /// The network's own name for the advertisement.
  std::string adNo;
  double awardGold = 0;
  AdPosConfig posConfig;

  static AdFrameInfo fromJson(JsonView json);
};

/// Where a frame leaves room for the network to draw its advertisement.
struct AdPanelInfo {
  /// 1 draws a native advertisement, 2 an interstitial one.
  int adStyle = 1;
  /// The lower left corner, in screen coordinates.
  Vec2 adPos{};
  Size adSize{};
  bool needClose = true;
  /// The kind that a banner slot asks for; otherwise the position's frame says.
  std::optional<AdType> adType{};
};

/// The advertisements that the game frames itself, around what a network draws: native ones, banners and
/// interstitials. Only the positions whose row has a `frame` have them.
class AdFrames {
 public:
  explicit AdFrames(AdPositions& positions) : positions_(positions) {}

  std::optional<AdFrameInfo> getAdInfoByPositionId(PositionId position) const;
  /// Asks the network to draw the position's advertisement in the panel.
  void loadAndShowAd(PositionId position, const AdPanelInfo& panel);
  /// Banners and native advertisements stay loaded while they are hidden.
  void setAdVisible(PositionId position, bool visible) const;
  /// Takes the position's advertisement off the screen, and lets the network free it.
  void clearAd(PositionId position) const;
  /// The player closed a framed advertisement that had shown: its position cools down as a video's would.
  void didAdCloseSuccess(PositionId position, AdType adType, const AdEventMsg& message);

 private:
  /// What was last loaded there; a position without a frame is taken for a banner.
  AdType kindOf(PositionId position) const;

  AdPositions& positions_;
  std::map<PositionId, AdType> loaded_;
};

}  // namespace sg
