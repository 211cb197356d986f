/*
 * Plays the merge effect on one timeline. `init()` starts the flight of both pictures and, beside
 * it, a sequence that calls `join()` as they meet and later removes the node. The two run on
 * separate timers, so their lengths have to agree.
 */
#include "app/views/alert/merge/MergeGunNode.h"

#include <vector>

#include "app/utils/AssetNames.h"
#include "app/utils/AudioManager.h"
#include "engine/anim/Actions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

// Ten jolts of two moves at 0.01 seconds take 0.2 seconds, and the flight 0.1. Together they make
// the 0.3 of `kJoinTime`; change one and the flash no longer meets the guns.
constexpr int kJolts = 10;
constexpr double kJoltTime = 0.01;
constexpr double kFlightTime = 0.1;

void shakeAndFlyIn(Sprite& picture, int picId) {
  picture.setSpriteFrame("#" + getGunName(picId));
  std::vector<ActionPtr> steps;
  for (int i = 0; i < kJolts; ++i) {
    const Vec2 jolt{gRandom->integer(-10, 9), gRandom->integer(-10, 9)};
    steps.push_back(moveBy(kJoltTime, jolt));
    // Takes the jolt back, so the picture does not drift from its place before the flight.
    steps.push_back(moveBy(kJoltTime, -jolt));
  }
  steps.push_back(moveTo(kFlightTime, {0, 0}));
  steps.push_back(visibility(false));
  picture.runAction(sequence(std::move(steps)));
}

}  // namespace

void MergeGunNode::init() {
  addChild(loadLayout("ccs/app/public/node_merge_pet"));
  shakeAndFlyIn(*view<Sprite>("imgSprite1"), options_.srcPicId);
  shakeAndFlyIn(*view<Sprite>("imgSprite2"), options_.desPicId);
  gAudioMgr->playSound("merge_pet");
  // Joins at 0.3 seconds and removes the node at 1.3, which leaves the flash one second.
  runAction(sequence(delay(kJoinTime), call([this] { join(); }), delay(kDuration - kJoinTime), removeSelf()));
}

void MergeGunNode::join() {
  if (options_.callback) {
    options_.callback();
  } else {
    add<Sprite>("#" + getGunName(options_.newPicId))->setScale(1.1F);
  }
  Node* nodeVfx = view("nodeVfx");
  nodeVfx->setVisible(true);
  playCsbNodeAnim(nodeVfx, "ccs/app/vfxs/node_pet_compose");
  nodeVfx->add<ParticleSystem>("particle/particle_pet_compose.plist");
  gAudioMgr->playSound("vfx_newpet");
}

}  // namespace sg
