/*
 * Draws the cornucopia's ladder of prizes and offers the next video on it. The model holds the
 * rungs, the views left and the waiting time; `reloadView` works out the amounts from them and
 * hands over to `showVideoButton`, which picks one of three endings: done for today, video on
 * offer, or a countdown. Replies, the closing of the video and the end of the countdown all lead
 * back to `reloadView`.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/VideoRoad.h"
#include "app/models/red/RedManager.h"
#include "app/uikit/Countdown.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/AppBase.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/red/RedPopups.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

RdCornucopia& cornucopia() {
  return gMgr->getRedManager().cornucopia();
}

/// The rung at that place of the ladder, or the last one past its top; 0 for an empty ladder.
int64_t rungValue(const std::vector<RdMoreRung>& rungs, int index) {
  // Must come before the clamp, whose upper bound would be -1 for an empty ladder, below its lower
  // bound.
  if (rungs.empty()) return 0;
  return rungs[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(rungs.size()) - 1))].rdvalue;
}

/// The cornucopia: each of the day's ten videos pays more than the last, after a wait that grows too.
class HongzuanMoreawAlertLayer : public AlertLayerBase {
 public:
  HongzuanMoreawAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_hongzuan_morepen"}) {}

 private:
  void initLayout() override {
    btnVideo_ = onClick("btnVideo", [this] {
      offer_.watchVideo({kAdPosMoreaw, {.taskId = 0}}, kResponseRecRdCornucopiaRw,
                        [this](const auto&) { reloadView(); });
    });
    reloadView();
  }

  void initEventListener() override {
    regMsg(kResponseGetRdCornucopiaData, &HongzuanMoreawAlertLayer::reloadView);
    regMsg(kEventMgrAdClosed, [this](const AdClosed& closed) {
      // Redraws whether or not the video was played to its end.
      if (closed.positionId == kAdPosMoreaw) reloadView();
    });
    regMsg(kResponseRecRdCornucopiaRw, [this](const Reply<RdMorePrize>& reply) {
      // The reply is checked for success before its data is read, and the toast is kept for prizes
      // of this popup's own video.
      if (reply.ok() && reply.data->position == kAdPosMoreaw) app->addToast("恭喜，聚宝成功");
      reloadView();
    });
  }

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    cornucopia().requestGetRdCornucopiaData();
  }

  void reloadView() {
    const auto& rungs = cornucopia().getRdMoreConfigs();
    const int left = cornucopia().getRdMoreAdCount();
    const int taken = RdCornucopia::kDailyViews - left;
    // The views taken so far are also the index of the next rung. With rungs of 10, 20 and 30 and
    // one view taken, this prize is 20 and the next adds 10; with two taken, both lookups give 30
    // and the next adds 0.
    const int64_t thisValue = rungValue(rungs, taken);
    setText("labTotalGet", std::to_string(taken));
    setText("labMaxCount", getCurrencyStr(rungValue(rungs, static_cast<int>(rungs.size()) - 1)));
    setText("labThisCount", getCurrencyStr(thisValue));
    setText("labNextCount", "+" + getCurrencyStr(rungValue(rungs, taken + 1) - thisValue));
    setText("labRemCount", fmt::format("当前剩余：{}次", left));
    showVideoButton(left);
  }

  void showVideoButton(int left) {
    auto* coolTime = view<Label>("labCoolTime");
    // A countdown from an earlier drawing may still be running on this label and would write over
    // the text set below.
    stopCountdown(*coolTime);
    coolTime->setString("");
    const bool canSee = cornucopia().getRdMoreCanSeeAd();
    view("nodeVideo")->setVisible(canSee);
    btnVideo_->setEnabled(canSee && !offer_.isUnderWay());
    // Tested first, so that a day with no views left gets neither an announcement nor a countdown.
    if (left <= 0) {
      coolTime->setString("明天继续");
    } else if (canSee) {
      offer_.announce(kAdPosMoreaw);
    } else {
      // The redraw at the end asks the model again, and so moves on to the offer once the wait is
      // over.
      startCountdown(*coolTime, cornucopia().getRdMoreAdCdtime(), "{}", [this] { reloadView(); });
    }
  }

  Widget* btnVideo_ = nullptr;
  Offer offer_{*this,
               {.controls = {"btnVideo"},
                .onGivenBack = [this] { reloadView(); },
                .withoutNetwork = WithoutNetwork::kKeepsVideoOff}};
};

}  // namespace

AlertLayerBase* RedPopups::showMoreAwordBoxAlert() {
  return root_.open<HongzuanMoreawAlertLayer>();
}

}  // namespace sg
