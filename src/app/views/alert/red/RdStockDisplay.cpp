/*
 * Turns a stock into the texts, countdowns and video node of a layout. Each call to `show` starts
 * from blank labels and returns the state it drew, so that the caller can set its button to match.
 */
#include "app/views/alert/red/RdStockDisplay.h"

#include <utility>

#include <fmt/format.h>

#include "app/uikit/Countdown.h"
#include "app/utils/XKTime.h"
#include "engine/scene/Label.h"

namespace sg {

RdStockDisplay::RdStockDisplay(Node& layout, std::function<void()> onTimeReached)
    : labRemCount_(layout.view<Label>("labRemCount")),
      labRemTime_(layout.view<Label>("labRemTime")),
      labCoolTime_(layout.view<Label>("labCoolTime")),
      nodeVideo_(layout.view("nodeVideo")),
      onTimeReached_(std::move(onTimeReached)) {}

RdStockState RdStockDisplay::show(RdStock& stock) {
  using enum RdStockState;
  const int64_t now = XKTime::GetCurrentTime();
  // This writes to the caller's stock, not to a copy; the state is then read again, since the new
  // count can change it.
  if (stock.state(now) == kNoneLeft && now >= stock.recoverTime) stock.count = 1;
  const RdStockState state = stock.state(now);

  // Each state fills only some of the labels, so old texts and countdowns have to go first.
  for (Label* label : {labRemCount_, labRemTime_, labCoolTime_}) {
    stopCountdown(*label);
    label->setString("");
  }
  nodeVideo_->setVisible(state != kCooling);
  if (state == kEnded) {
    labRemTime_->setString("活动结束");
    return state;
  }

  labRemCount_->setString(fmt::format("当前剩余：{}次", stock.count));
  if (stock.endTp != RdStock::kNoEnd)
    startCountdown(*labRemTime_, stock.endTp, "该活动在{}后结束", onTimeReached_);
  // Takes over the label that has just been given the count.
  if (state == kNoneLeft) startCountdown(*labRemCount_, stock.recoverTime, "{}后恢复1次", onTimeReached_);
  if (state == kCooling) startCountdown(*labCoolTime_, stock.rcEndTp, "{}", onTimeReached_);
  return state;
}

}  // namespace sg
