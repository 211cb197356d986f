/*
 * Runs a light round the draw's slots by a chain of delayed steps. `runTo` fixes the number of
 * steps, and `step` lights a slot and schedules the next until the count is reached. The last step
 * calls back, then leaves the prize pulsing.
 */
#include "app/views/alert/fragment/DrawLamp.h"

#include <algorithm>
#include <utility>

#include "app/models/fragment/FreePhoneManager.h"
#include "app/views/alert/fragment/FragmentPanels.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Node.h"

namespace sg {
namespace {

constexpr int kSlots = FreePhoneManager::kSlots;
constexpr int kCircuits = 7;
constexpr int kStartingSteps = 3;
constexpr int kBrakingSteps = 2;
constexpr double kStartingDelay = 0.3;
constexpr double kRunningDelay = 0.01;
constexpr double kBrakingDelay = 0.5;
constexpr double kPulseTime = 0.5;
constexpr float kPulseScale = 1.1f;

}  // namespace

void DrawLamp::runTo(int slot, std::function<void()> onStopped) {
  drawIndex_ = 0;
  // Seven rounds and then the slot: slot 3 gives 7 * 8 + 3 = 59 steps, and the 59th lights 58 % 8
  // + 1 = 3. A slot out of range is moved to the nearest end.
  drawCount_ = kCircuits * kSlots + std::clamp(slot, 1, kSlots);
  onStopped_ = std::move(onStopped);
  step();
}

void DrawLamp::step() {
  const int lit = drawIndex_++ % kSlots + 1;
  for (int slot = 1; slot <= kSlots; ++slot) {
    Node& tile = drawSlot(panel_, slot);
    // Ends the pulse of an earlier prize and undoes the scale it stopped at.
    tile.stopAllActions();
    tile.setScale(1);
    tile.view("imgSelected")->setVisible(slot == lit);
  }

  Node* timer = panel_.view("nodeList");
  // Keeps a single chain of steps when `runTo` is called during a run.
  timer->stopAllActions();
  if (isRunning()) {
    timer->performWithDelay([this] { step(); }, delayOfStep());
    return;
  }
  // The page draws itself anew first, which puts out every slot.
  std::exchange(onStopped_, {})();
  Node& prize = drawSlot(panel_, lit);
  prize.view("imgSelected")->setVisible(true);
  prize.runAction(repeatForever(sequence(scaleTo(kPulseTime, kPulseScale), scaleTo(kPulseTime, 1))));
}

// Called after the index has moved on. With 59 steps, the pauses after steps 1 to 3 are 0.3, after
// 4 to 56 0.01, and after 57 and 58 0.5.
double DrawLamp::delayOfStep() const {
  if (drawIndex_ <= kStartingSteps) return kStartingDelay;
  return drawIndex_ < drawCount_ - kBrakingSteps ? kRunningDelay : kBrakingDelay;
}

}  // namespace sg
