/*
 * Draws a sudden event and offers its reward for a video. `makeLiaoshiAlert()` gathers the story
 * and the gold base and draws the reward before the popup exists, so the popup shows and awards
 * the same `reward_`.
 */
#include <string>
#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/offers/VideoOfferAlertLayer.h"
#include "app/views/public/ImgValueNode.h"
#include "engine/base/Random.h"

namespace sg {
namespace {

RewardItem drawReward(const NewsData& news, const NewsReward& goldBase) {
  if (gRandom->integer(1, 2) == 1)
    return {.id = ItemId::kDiamond, .count = static_cast<double>(news.dReward)};
  // The gold grows with the top gun's level, through the base that was looked up for it. A rate of
  // 2 on a base of 500 gives 1000; diamonds are a fixed count from the event.
  return {.id = ItemId::kGold, .count = news.gRwRate * goldBase.coin};
}

/// A sudden event: a story, and its gold or diamonds for a video.
class TufaShijianAlertLayer : public VideoOfferAlertLayer {
 public:
  TufaShijianAlertLayer(std::string topic, const RewardItem& reward)
      : VideoOfferAlertLayer({.layout = "ccs/app/alert/layer_tufa_shijian"}),
        topic_(std::move(topic)),
        reward_(reward) {}

  /// Watched or not, the next event waits for the cool-down.
  void close() override {
    // Set before the popup goes. The paid path also ends in `close()`, so it needs no cool-down of
    // its own.
    gMgr->getAdManager().positions().setPositionCdTime(kAdPosLiaoshi);
    AlertLayerBase::close();
  }

 private:
  void initLayout() override {
    setText("labDesc", topic_);
    // Shows the one prize node that matches the draw and leaves the other as the layout has it.
    Node* prize = view(reward_.id == ItemId::kGold ? "nodeGReward" : "nodeDReward");
    prize->setVisible(true);
    ImgValueNode(*prize).setValue(getNumberStr(reward_.count));
    offerVideo({.position = kAdPosLiaoshi, .award = {.item = reward_}, .subId = 1});
  }

  std::string topic_;
  RewardItem reward_;
};

}  // namespace

AlertLayerBase* OfferPopups::showLiaoshiAlert() {
  AlertLayerBase* popup = root_.pushAlertLayer(makeLiaoshiAlert());
  if (popup) popup->show();
  return popup;
}

std::shared_ptr<AlertLayerBase> OfferPopups::makeLiaoshiAlert() {
  const AdManager& ads = gMgr->getAdManager();
  const NewsData* news = ads.getLiaoshiData();
  const NewsReward* goldBase = ads.getLiaoshiReward(gMgr->getGameManager().board().getTopGunLevel());
  // Both are needed before the draw, even though a draw of diamonds would not use the gold base.
  if (!news || !goldBase) return nullptr;
  return create<TufaShijianAlertLayer>(news->topic, drawReward(*news, *goldBase));
}

}  // namespace sg
