#include <cstdint>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/task/TaskManager.h"
#include "app/uikit/Countdown.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/XKTime.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

bool isFirstStartToday() {
  const DailyTaskData* starts = gMgr->getTaskManager().getDailyTaskData(TaskId::kAutoMerge);
  return !starts || starts->progress == 0;
}

/// Starts automatic merging: for nothing the first time each day, and after that for a video.
class AutoMergeAlertLayer : public AlertLayerBase {
 public:
  AutoMergeAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_automerge_alert", .refreshesRedPoints = true}) {}

 private:
  void initLayout() override {
    onClick("btnVideo", [this] { start(); });
    reloadView();
  }

  void reloadView() {
    const int64_t endTime = gMgr->getAdManager().autoMerge().getAutoMergeEndTime();
    const bool isMerging = endTime > XKTime::GetCurrentTime();
    isFree_ = isFirstStartToday();
    view<Widget>("btnVideo")->setEnabled(!isMerging);
    // While merging runs the button keeps its word and its icon, only disabled.
    if (isMerging) return startCountdown(*view<Label>("labRemTime"), endTime, "{}", [this] { reloadView(); });
    setText("labRemTime", "00:00");
    view("spriteVideo")->setVisible(!isFree_);
    if (!isFree_) offer_.announce(kAdPosAutoMerge);
  }

  void start() {
    if (isFree_) {
      gMgr->getAdManager().autoMerge().startAutoMerge();
      close();
    } else {
      offer_.watchVideo({kAdPosAutoMerge}, [this] { close(); });
    }
  }

  Offer offer_{*this,
               {.controls = {"btnVideo"},
                .onGivenBack = [this] { reloadView(); },
                .withoutNetwork = WithoutNetwork::kKeepsVideoOff}};
  /// As the button shows it, also when midnight has passed since.
  bool isFree_ = false;
};

}  // namespace

AlertLayerBase* BoostPopups::showAutoMergeAlert() {
  return root_.open<AutoMergeAlertLayer>();
}

}  // namespace sg
