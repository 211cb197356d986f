/*
 * Runs a countdown as a chain of one-second actions on the label; each step works out the time
 * left from the clock, so delays don't add up.
 */
#include "app/uikit/Countdown.h"

#include <utility>

#include <fmt/core.h>

#include "app/utils/XKTime.h"
#include "app/utils/text/TimeText.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

constexpr int kCountdownTag = 7301;

}  // namespace

void startCountdown(Label& label, int64_t endTime, std::string pattern, std::function<void()> onEnd) {
  stopCountdown(label);
  // Returns before the text is set, so at the end the label keeps its last text unless `onEnd`
  // changes it.
  if (XKTime::GetCurrentTime() >= endTime) return onEnd();

  label.setString(fmt::format(fmt::runtime(pattern), getRemainTime(endTime)));
  auto renew = [&label, endTime, pattern = std::move(pattern), onEnd = std::move(onEnd)] {
    startCountdown(label, endTime, pattern, onEnd);
  };
  label.runAction(sequence(delay(1), call(std::move(renew))), kCountdownTag);
}

void stopCountdown(Label& label) {
  label.stopActionByTag(kCountdownTag);
}

}  // namespace sg
