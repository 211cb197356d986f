/*
 * Reuses one hidden coin-and-amount node for each float: it appears after the delay, rises 13
 * units in 0.3 s and fades over the remaining second.
 */
#include "app/views/public/GoldFloat.h"

#include "app/utils/text/NumberText.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr double kRiseTime = 0.3;
constexpr Vec2 kRise{0, 13};

}  // namespace

GoldFloat::GoldFloat()
    : amount_(addChild(loadLayout("ccs/app/home/node_gold_float"))), label_(amount_->view<Label>("label")) {
  amount_->setVisible(false);
}

void GoldFloat::show(double gold, double delaySeconds, std::function<void()> onShown) {
  setVisible(true);
  label_->setString("+" + getNumberStr(gold));
  // A float that was cut short may have left the node raised and half faded, so its state is put
  // back first. If it was still waiting, its callback is dropped.
  amount_->stopAllActions();
  amount_->setVisible(false);
  amount_->setOpacity(255);
  amount_->setPosition(0, 0);
  const auto announce = [onShown = std::move(onShown)] {
    if (onShown) onShown();
  };
  amount_->runAction(sequence(delay(delaySeconds), visibility(true), call(announce), moveBy(kRiseTime, kRise),
                              fadeOut(kDuration - kRiseTime), visibility(false)));
}

}  // namespace sg
