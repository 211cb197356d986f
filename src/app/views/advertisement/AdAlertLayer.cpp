/*
 * Acts out an advertisement by sending its events in order: shown once the subclass has built its
 * content, then play end and reward, and at the end either closed or abandoned. The subclass
 * starts the countdown and decides in didEndCountdown whether that earns the reward.
 */
#include "app/views/advertisement/AdAlertLayer.h"

#include <utility>

#include <fmt/format.h>

#include "app/models/advertisement/VideoRoad.h"

namespace sg {
namespace {

constexpr double kRewardDelay = 1.0 / 60;

}  // namespace

AdAlertLayer::AdAlertLayer(std::string layout, AdEventMsg message)
    : AlertLayerBase(
          {.layout = std::move(layout), .id = AlertId::kAdAlertLayer, .enableBackKeyToClose = false}),
      message_(std::move(message)) {}

void AdAlertLayer::initLayout() {
  initAd();
  sendMsg(kMiddleAdShowed, message_);
}

void AdAlertLayer::updateRemainTime(int seconds) {
  // From 2 the label reads "2s", then "1s", and is empty when the end is told after 2 s; a start
  // of 0 ends at once.
  if (seconds <= 0) {
    countdown_.cancel();
    setText("labTime", "");
    return didEndCountdown();
  }
  setText("labTime", fmt::format("{}s", seconds));
  countdown_ = gScheduler->after(1, [this, seconds] { updateRemainTime(seconds - 1); });
}

void AdAlertLayer::grantReward() {
  view<Node>("btnClose")->setVisible(true);
  sendMsg(kMiddleAdPlayEnd, message_);
  // The reward follows the play end by about a frame; leaving the scene before then cancels it.
  reward_ = gScheduler->after(kRewardDelay, [this] { sendMsg(kMiddleAdRewarded, message_); });
}

void AdAlertLayer::reportClick() {
  sendMsg(kMiddleAdClicked, message_);
}

void AdAlertLayer::close() {
  // The flag is set before the base closes, so a second call does nothing and onExit does not also
  // report the advertisement as abandoned.
  if (std::exchange(isClosed_, true)) return;
  countdown_.cancel();
  sendMsg(kMiddleAdClosed, message_);
  AlertLayerBase::close();
}

void AdAlertLayer::onExit() {
  AlertLayerBase::onExit();
  countdown_.cancel();
  reward_.cancel();
  if (!std::exchange(isClosed_, true)) sendMsg(kEventAdAbandoned, message_);
}

}  // namespace sg
