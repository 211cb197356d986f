/*
 * Offers a video for one red box and hides once the claim is settled. Entering announces the offer
 * and reports the box to the server; a click then goes by the status stored in the box itself, and
 * the video starts only when that status is accepted. Other statuses are answered with a toast,
 * and the popup stays open.
 */
#include <utility>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/AppBase.h"
#include "app/utils/AudioManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/red/RedPopups.h"

namespace sg {
namespace {

constexpr int kBoxUnknownToServer = 94;
constexpr char kAbnormal[] = "该红包状态异常，请重启游戏与服务器同步数据";

/// Offers a red box of the board for a video. The home screen shows what was in it.
class HongzuanDPBoxAlertLayer : public AlertLayerBase {
 public:
  explicit HongzuanDPBoxAlertLayer(GunPtr box)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_hongzuan_dpbox", .refreshesRedPoints = true}),
        box_(std::move(box)) {}

 private:
  void initLayout() override {
    onClick("btnVedio", [this] { videoOnClicked(); });
  }

  void initEventListener() override {
    regMsg(kResponseRecRdDpBoxRw, [this](const RedBoxClaim& claim) {
      // Code 94 hides the popup just as a success does; other failures leave it open.
      if (claim.ok() || claim.code == kBoxUnknownToServer) hide();
    });
  }

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    offer_.announce(kAdRdDpBox);
    report();
  }

  /// Does nothing for a box that the server has been told of.
  void report() { gMgr->getGameManager().redBoxes().requestGotRdDpBox(box_); }

  void videoOnClicked() {
    // Read afresh at each click, because the box is shared and its status can change while the
    // popup is open.
    switch (box_->status) {
      case RedBoxStatus::kAccepted:
        offer_.watchVideo({kAdRdDpBox, {.gun = box_}}, kResponseRecRdDpBoxRw);
        break;
      case RedBoxStatus::kReporting: app->addToast("正在通讯中，请稍后再试"); break;
      case RedBoxStatus::kRefused: app->addToast(kAbnormal); break;
      // The status number is appended so that a state without a message of its own can be told
      // apart from a refusal.
      default: app->addToast(fmt::format("{}({})", kAbnormal, static_cast<int>(box_->status)));
    }
  }

  GunPtr box_;
  Offer offer_{*this, {.controls = {"btnVedio"}, .withoutNetwork = WithoutNetwork::kKeepsVideoOff}};
};

}  // namespace

AlertLayerBase* RedPopups::showHongzuanDPBoxAlert(GunPtr gun) {
  gAudioMgr->playSound("click");
  return root_.open<HongzuanDPBoxAlertLayer>(std::move(gun));
}

}  // namespace sg
