#include "app/views/alert/red/GotRedpackAlertLayer.h"

#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/VideoRoad.h"
#include "engine/widgets/Widget.h"

namespace sg {

GotRedpackAlertLayer::GotRedpackAlertLayer(int stageId, int64_t redValue)
    : AlertLayerBase({.layout = "ccs/app/alert/layer_got_redpackcsd", .id = AlertId::kStageAmount}),
      stageId_(stageId),
      redValue_(redValue) {}

void GotRedpackAlertLayer::initLayout() {
  setText("Text_title", "Boss红包奖励");
  setText("labCount", "???");
  // A video left early keeps the button off; only one that failed to show gives it back.
  onClick("btnRecv", [this] {
    view<Widget>("btnRecv")->setEnabled(false);
    gMgr->getAdManager().road().showVideoAd(kAdStagePass, {.taskId = 0, .stageId = stageId_});
  });
  auto* ok = view<Widget>("btnOK");
  ok->setClickHandler([ok] { ok->setEnabled(false); });
  ok->setVisible(false);

  Node* closeButton = view("btnClose");
  closeButton->setVisible(false);
  performWithDelay([closeButton] { closeButton->setVisible(true); }, kCloseDelay);
}

void GotRedpackAlertLayer::initEventListener() {
  regMsg(kEventMgrAdShowed, [this](const AdFailure& failure) {
    if (failure.positionId == kAdStagePass) view<Widget>("btnRecv")->setEnabled(true);
  });
  // A new level's packet pays by the same kind of video, and opens this one too.
  regMsg(kEventMgrAdClosed, [this](const AdClosed& closed) {
    if ((closed.positionId == kAdStagePass || closed.positionId == kAdPosNewGunAmount) && closed.adPlayEnd) {
      reveal();
    }
  });
  regMsg(kResponseRecFightBossAward, [this] { close(); });
  regMsg(kResponseRecvPetUpLvAward, [this] { close(); });
}

void GotRedpackAlertLayer::reveal() {
  auto* ok = view<Widget>("btnOK");
  ok->setVisible(true);
  ok->setEnabled(true);
  view("btnRecv")->setVisible(false);
  setText("labCount", std::to_string(redValue_));
}

}  // namespace sg
