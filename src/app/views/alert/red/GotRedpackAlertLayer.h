#pragma once

#include <cstdint>

#include "app/network/Reply.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/alert/Offer.h"

namespace sg {

/// The replies to the claims of a boss's packet and of a gun's new level. Fights against bosses pay through
/// the stage's packet, so no request of this game is answered by either yet.
inline constexpr Event<Reply<>> kResponseRecFightBossAward{"responseRecFightBossAward"};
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
  Offer offer_{*this, {.controls = {"btnRecv"}}};
};

}  // namespace sg
