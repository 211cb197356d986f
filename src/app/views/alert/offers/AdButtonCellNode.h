#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/uikit/ViewBase.h"

namespace sg {

struct AdButtonPrices {
  std::optional<int64_t> diamondConsume{};
  std::optional<double> goldComsume{};
};

struct AdButtonCalls {
  std::function<void()> btnAdCall{};
  std::function<void()> btnDiamondCall{};
  std::function<void()> btnGoldCall{};
};

/// Where the video button stands to those with a price; in the last two, diamonds stand in for the video.
enum class ButtonDistribution { kAbovePrices = 1, kBesidePrices, kAboveGold, kBesideGold };

/// The ways to pay for one thing: a layout's "Button_ad", "Button_diamond", "Button_coin" and "Button_limit".
/// Only those with a price show.
class AdButtonCellNode : public NodeBase {
 public:
  void setButtonAndData(const NodePtr& layout, const AdButtonPrices& prices, const AdButtonCalls& calls);
  void setButtonDistributeType(ButtonDistribution type);
};

}  // namespace sg
