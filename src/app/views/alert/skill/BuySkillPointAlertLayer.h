#pragma once

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

/// Skill points for diamonds: one, or all that are missing. Skills are not sold yet, so neither price buys
/// anything.
class BuySkillPointAlertLayer : public AlertLayerBase {
 public:
  static constexpr int kMaxSkillPoints = 8;
  static constexpr int kPointPrice = 10;

  BuySkillPointAlertLayer();

 private:
  void initLayout() override;
};

}  // namespace sg
