/*
 * Checks the tween actions that GameEffect builds and the sparks of SparkEffect. Tweens run on
 * nodes of the scene, moved on by wait(). Sparks are tested both in the scene and detached from
 * it, where the tests call the update methods themselves to control the length of a frame. The
 * fixture publishes a bus first, since the sparks listen on it.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/utils/MsgManager.h"
#include "app/views/public/GameEffect.h"
#include "app/views/public/SparkEffect.h"
#include "common/EventBus.h"
#include "engine/base/ScopedGlobal.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

/// The sparks listen on the application's bus, as every view of the game does.
class TweenAndSparks : public EngineFixture {
 protected:
  EventBus bus;
  // Members are destroyed in reverse order, so the bus stops being published before it is
  // destroyed.
  ScopedGlobal<EventBus> publishedBus{gMsgBus, bus};
};

struct Pose {
  Vec2 position;
  int opacity;
  float scale;
};

// The pose is a copy, so one recorded inside an action stays as it was while the node moves on.
Pose poseOf(const Node& node) {
  return {node.getPosition(), node.getOpacity(), node.getScale()};
}

TEST_F(TweenAndSparks, ATweenWithoutValuesJumpsToTheOriginUnseenAndFadesIn) {
  Node* node = scene().add();
  node->setPosition(300, 200);
  node->setScale(2);
  // The node's own position and scale are not kept as defaults: it is at (0, 0) with scale 1 from
  // the start, and just the opacity changes, from 0 to 255 with about 128 halfway.
  node->runAction(GameEffect::getMoveToScaleToFadeToActionWithNode({.effectNode = node, .actionTime = 1}));
  wait(0.5);
  EXPECT_THAT(node->getPosition(), IsAt(0, 0));
  EXPECT_FLOAT_EQ(node->getScale(), 1);
  EXPECT_NEAR(node->getOpacity(), 128, 10);
  wait(0.6);
  EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(TweenAndSparks, ATweenForEverGoesBackToItsStartBeforeItsEndAction) {
  Node* node = scene().add();
  std::vector<Pose> atEnd;
  int before = 0;
  node->runAction(GameEffect::getMoveToScaleToFadeToActionWithNode(
      {.effectNode = node,
       .actionTime = 0.5,
       .startPos = {10, 20},
       .endPos = {110, 220},
       .startScale = 0.5F,
       .endScale = 1.5F,
       .startOpacity = 40,
       .endOpacity = 200,
       .isForever = true,
       .beforeAction = call([&] { ++before; }),
       .endAction = call([&, node] { atEnd.push_back(poseOf(*node)); })}));
  // Half of a 0.5 s pass: x is (10 + 110) / 2 = 60, y is (20 + 220) / 2 = 120 and the scale is 1.
  wait(0.25);
  EXPECT_NEAR(node->getPositionX(), 60, 8);
  EXPECT_NEAR(node->getPositionY(), 120, 16);
  EXPECT_NEAR(node->getScale(), 1, 0.08);
  wait(1.4);

  // After 1.65 s three passes of 0.5 s are complete and the fourth is under way, hence three end
  // actions but four before actions.
  ASSERT_EQ(atEnd.size(), 3U);
  EXPECT_EQ(before, 4) << "the before action opens every pass";
  // The end action finds the start values and not the end values, so the reset has to come before
  // it within a pass.
  for (const Pose& pose : atEnd) {
    EXPECT_THAT(pose.position, IsAt(10, 20));
    EXPECT_EQ(pose.opacity, 40);
    EXPECT_FLOAT_EQ(pose.scale, 0.5F);
  }
}

TEST_F(TweenAndSparks, ATweenNeedsItsNodeAndAPoseDefaultsToBarelyVisible) {
  // Without a node the result is null instead of an action. The setter on the next line must
  // accept a null node too; that call has no expectation because returning at all is the proof.
  EXPECT_EQ(GameEffect::getMoveToScaleToFadeToActionWithNode({.actionTime = 1}), nullptr);
  GameEffect::setNodePositionOpacityScale_(nullptr, {1, 1});

  Node* node = scene().add();
  GameEffect::setNodePositionOpacityScale_(node, {5, 0});
  EXPECT_THAT(node->getPosition(), IsAt(5, 0));
  EXPECT_EQ(node->getOpacity(), 1);
  EXPECT_EQ(node->getScale(), 1);
}

/// Counts the updates in which new sparks were born: those that have not moved yet.
int burstsOver(SparkEffect& sparks, double seconds, double life, double frame = 0.125) {
  int bursts = 0;
  // The margin of 1e-9 stops an extra update when the frames do not add up exactly. One second at
  // 0.125 s a frame is 8 updates.
  for (double t = 0; t < seconds - 1e-9; t += frame) {
    sparks.updateNode(frame);
    // The exact comparison works because a newborn spark still holds the untouched life it was
    // given; one update would have lowered it.
    bursts += std::ranges::any_of(sparks.getParticles(),
                                  [&](const SparkParticle& spark) { return spark.lifeTime == life; })
                  ? 1
                  : 0;
    // Sparks and child sprites must come and go together, so their numbers match after each
    // update.
    EXPECT_EQ(sparks.getChildren().size(), sparks.getParticles().size());
  }
  return bursts;
}

TEST_F(TweenAndSparks, SparksComeInBurstsUntilTheirLifeEnds) {
  struct Case {
    SparkEffectParams params;
    double seconds;
    int bursts;
  };
  // With a burst every 0.5 s during a life of 2 s there are 4 bursts, and the third second adds
  // none. A life of -1 has no end, so 8 updates give 8 bursts. An emitLife of 0.05 is shorter than
  // a frame, so old sparks are gone by the next update.
  const std::vector<Case> cases{
      // A burst at every update for 0.1 s, which is one update of 0.125 s.
      {{.emitMax = 1000}, 1, 1},
      {{.lifeTime = 0, .emitMax = 1000}, 1, 1},
      {{.lifeTime = 2, .emitMax = 1000, .emitTime = 0.5, .emitLife = 0.05}, 3, 4},
      {{.lifeTime = -1, .emitMax = 1000, .emitLife = 0.05}, 1, 8},
      // Less than one spark a burst is none.
      {{.lifeTime = -1, .emitMax = 0}, 1, 0},
  };
  for (const Case& item : cases) {
    auto sparks = create<SparkEffect>(item.params);
    EXPECT_EQ(burstsOver(*sparks, item.seconds, item.params.emitLife), item.bursts)
        << item.params.lifeTime << " " << item.params.emitTime;
    // A negative lifeTime never ends; the other effects are over within the time given.
    EXPECT_EQ(sparks->hasEnded(), item.params.lifeTime >= 0);
  }
}

TEST_F(TweenAndSparks, TheLastSparksVanishWhenTheirOwnLifeRunsOut) {
  SparkEffect* sparks = scene().add<SparkEffect>(SparkEffectParams{.emitMax = 100});
  step();
  const size_t born = sparks->getParticles().size();
  ASSERT_GT(born, 0U);
  EXPECT_EQ(sparks->getChildren().size(), born);
  for (const NodePtr& spark : sparks->getChildren()) {
    // The bound allows 50 units for the starting place and 40 for the flight, which is 1000 a
    // second for 0.04 s.
    EXPECT_LE(std::abs(spark->getPositionX()), 50 + 1000 * 0.04);
    EXPECT_GE(spark->getScale(), 0.1F);
    EXPECT_LE(spark->getScale(), 0.81F);
  }
  // Emission has stopped by now, but sparks already born live on: some are left after 0.3 s, and
  // none after 0.6 s.
  wait(0.3);
  EXPECT_FALSE(sparks->getParticles().empty());
  wait(0.3);
  EXPECT_TRUE(sparks->getParticles().empty());
  EXPECT_TRUE(sparks->getChildren().empty());

  // An endless one stops where it stands when it leaves the stage.
  SparkEffect* endless = scene().add<SparkEffect>(SparkEffectParams{.lifeTime = -1, .emitLife = 10});
  wait(0.5);
  ASSERT_FALSE(endless->getParticles().empty());
  // The returned pointer holds the detached node while the raw pointer is still used below.
  const NodePtr kept = endless->detach();
  const size_t count = endless->getChildren().size();
  const Vec2 where = endless->getChildren().front()->getPosition();
  wait(0.5);
  EXPECT_EQ(endless->getChildren().size(), count);
  EXPECT_EQ(endless->getChildren().front()->getPosition(), where);
}

TEST_F(TweenAndSparks, ASparkFallsFadesAndTurnsAlongItsStep) {
  // A loss of 500 a second takes 50 in 0.1 s, so the opacity falls from 255 to the 205 expected
  // below.
  auto sparks = create<SparkEffect>(SparkEffectParams{.particleOpacityVariance = 500});
  struct Case {
    Vec2 dir;
    Vec2 step;
    float rotation;
  };
  // Gravity (0, -15) is added once an update; speed 1000 for 0.1 s is 100 units.
  for (const Case& item :
       {Case{{0, 115}, {0, 100}, 0}, Case{{100, 15}, {100, 0}, 90}, Case{{0, -85}, {0, -100}, 180}}) {
    // In 0.1 s the life falls from 0.4 to 0.3, the speed grows by 10 * 0.1 to 1001 and the scale
    // by 0.2 * 0.1 to 0.52. The direction (0, 115) becomes (0, 100) with gravity, and the sprite
    // moves 100 units along it.
    SparkParticle spark = sparks->getOneSparkEffect_(1000, 10, item.dir, {0, -15}, 0.4, 0.5, 0.2);
    sparks->updateOneNode_(spark, 0.1);
    EXPECT_DOUBLE_EQ(spark.lifeTime, 0.3);
    EXPECT_DOUBLE_EQ(spark.speed, 1001);
    EXPECT_DOUBLE_EQ(spark.scale, 0.52);
    EXPECT_THAT(spark.sprite->getPosition(), IsAt(item.step.x, item.step.y));
    // The remainder folds the difference into -180 to 180, so angles that differ by full turns
    // count as equal.
    EXPECT_NEAR(std::remainder(spark.sprite->getRotation() - item.rotation, 360.0F), 0, 0.01);
    EXPECT_EQ(spark.sprite->getOpacity(), 205);
  }
}

}  // namespace
}  // namespace sg
