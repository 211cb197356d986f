/*
 * Draws the two kinds of training row, one bought with diamonds and one drawn at random for a
 * video, from one shared layout. The constructors set what stays fixed, such as title, icon and
 * click handlers, and refreshView reads levels, counts and cooldown again from the training
 * manager. A refresh may carry an upgrade, for which only the row of that training plays its
 * animation. The random row hands a finished upgrade to the callback it was given.
 */
#include "app/views/alert/boosts/TrainCells.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/TrainManager.h"
#include "app/uikit/Countdown.h"
#include "app/utils/text/Characters.h"
#include "app/utils/text/NumberText.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/boosts/DiamondOffer.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr const char* kAllTrainedText = "训练结束";

TrainManager& trainings() {
  return gMgr->getTrainManager();
}

// With 9 rows, 8 of them real trainings, the answer turns true at 8 full ones.
bool isAllTrained() {
  // The list includes the random row.
  return trainings().getTrainMaxLvCount() >= std::ssize(trainings().getTrainDatas()) - 1;
}

// Empty when the level has no value, which the callers replace with their own text. A percentage
// is held times 100: 500 reads as 5%.
std::optional<std::string> bonusText(TrainId id, int level) {
  const TrainPoint point = trainings().getTrainUpgradePointWith(id, level);
  if (!point.value) return std::nullopt;
  return point.isPer ? getShortestStr(*point.value / 100) + "%" : getShortestStr(*point.value);
}

const char* whyNoVideo() {
  // Asked first, since videos may remain when there is nothing left to raise.
  if (isAllTrained()) return kAllTrainedText;
  return trainings().getTrainRemCount() > 0 ? "冷却中，请稍后再试" : "今日次数已用完，明日继续吧";
}

}  // namespace

TrainCell::TrainCell(const TrainData& training, Offer& offer) : offer_(offer) {
  setContentSize(kSize);
  setName(fmt::format("train{}", static_cast<int>(training.id)));
  addChild(loadLayout("ccs/app/alert/node_train_cell"));
  view<Label>("labTitle")->setString(cutLine(training.desc));
}

AttributeTrainCell::AttributeTrainCell(const TrainData& training, Offer& offer)
    : TrainCell(training, offer), id_(training.id) {
  for (const char* name : {"randomBg", "btnAD", "btnWait"}) view(name)->setVisible(false);
  view<Sprite>("imgSkillBg")->setSpriteFrame(fmt::format("#trainicon_{}.png", static_cast<int>(id_)));

  auto* button = view<Widget>("btnDiamond");
  button->view<Label>("labValue")->setString(std::to_string(training.diamond));
  const DiamondPurchase purchase{kDiamondTrainAct, training.diamond, {.trainId = id_}, button};
  // The handler keeps its own copy of the purchase, since the local one ends with the constructor.
  button->setClickHandler([this, purchase] { buyForDiamonds(offer_, purchase); });
}

void AttributeTrainCell::refreshView(const std::optional<TrainUpgrade>& upgrade) {
  const TrainData training = trainings().getTrainDataWith(id_).value_or(TrainData{});
  // A level above the maximum shows as the maximum: 12 of 10 reads 10.
  const int level = std::min(training.curLv, training.maxLv);
  const bool isFull = training.isAtMaxLv();
  view<Label>("labLevel")->setString(std::to_string(level));
  view<Label>("labDetail")
      ->setString((isFull ? "满级状态 增幅:" : "下一级:") + bonusText(id_, level).value_or(""));
  view<Label>("labDetailUp")->setString(bonusText(id_, level + 1).value_or("已满级"));
  view("imgNext")->setVisible(!isFull);
  view("btnDiamond")->setVisible(!isFull);

  if (upgrade && upgrade->trainId == id_) {
    // Drops an animation still waiting from an earlier upgrade, so that only the latest delay
    // counts.
    stopAllActions();
    performWithDelay([this] { view<Skeleton>("upgrade")->setAnimation("upgrade"); }, upgrade->delayTime);
  }
}

RandomTrainCell::RandomTrainCell(const TrainData& training, Offer& offer,
                                 std::function<void(TrainId)> onUpgraded)
    : TrainCell(training, offer), onUpgraded_(std::move(onUpgraded)) {
  for (const char* name : {"nodeIcon", "imgNext", "btnDiamond"}) view(name)->setVisible(false);
  view<Widget>("btnAD")->setClickHandler([this] { upgradeByVideo(); });
  view<Widget>("btnWait")->setClickHandler([] { toastRoot().addToast(whyNoVideo()); });
}

void RandomTrainCell::refreshView(const std::optional<TrainUpgrade>& /*upgrade*/) {
  const int videosLeft = trainings().getTrainRemCount();
  const bool hasVideo = trainings().getTrainRandomCanSeeAd();
  view<Label>("labDetail")->setString(isAllTrained() ? "" : fmt::format("今天剩余次数:{}", videosLeft));
  view("btnAD")->setVisible(hasVideo);
  view("btnWait")->setVisible(!hasVideo);

  Label& wait = *view("btnWait")->view<Label>("labValue");
  // Stopped before any branch writes, or an old countdown could go on overwriting the new text.
  stopCountdown(wait);
  if (hasVideo) {
    offer_.announce(kAdPosTrain);
  } else if (isAllTrained()) {
    wait.setString(kAllTrainedText);
  } else if (videosLeft > 0) {
    // At its end the row looks again, and shows the video button if one can be watched by then.
    startCountdown(wait, trainings().getTrainCdTime(), "{}", [this] { refreshView({}); });
  } else {
    wait.setString("明天继续");
  }
}

void RandomTrainCell::upgradeByVideo() {
  // Drawn before the video, so that the award and the callback name the same training. When
  // nothing is drawn, no video starts.
  const std::optional<TrainId> drawn = trainings().getRandomUpgradeTrainId();
  if (!drawn) return toastRoot().addToast(kAllTrainedText);
  offer_.watchVideo({.position = kAdPosTrain, .award = {.trainId = *drawn}, .control = view<Widget>("btnAD")},
                    [this, id = *drawn] { onUpgraded_(id); });
}

}  // namespace sg
