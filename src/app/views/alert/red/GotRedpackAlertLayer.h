#pragma once

#include <cstdint>

#include "app/models/red/RedRewards.h"
#include "app/network/Reply.h"
#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

/// The reply to the claim of a gun's new level, which no request of this game is answered by yet.
inline constexpr Event<Reply<>> kResponseRecvPetUpLvAward{"responseRecvPetUpLvAward"};

/// A boss's red packet, whose amount shows once a video has been watched. The close button comes after a
/// while, so that the offer is seen first.
class GotRedpackAlertLayer : public AlertLayerBase {
 public:
  static constexpr double kCloseDelay = 3;

  /// `redValue` is the amount to reveal.
  explicit GotRedpackAlertLayer(int stageId, int64_t redValue = 0);

 private:
  void initLayout() override;
  void initEventListener() override;
  void reveal();

  int stageId_;
  int64_t redValue_;
};

}  // namespace sg
