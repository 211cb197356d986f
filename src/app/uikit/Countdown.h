#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sg {

class Label;

/// Shows the time left until `endTime` in place of the "{}" of `pattern`, and renews it every second. When
/// the time is reached, at once if it has passed, it calls `onEnd`. It replaces the label's last countdown.
void startCountdown(Label& label, int64_t endTime, std::string pattern, std::function<void()> onEnd);
void stopCountdown(Label& label);

}  // namespace sg
