/*
 * Runs particle systems from small resource files written by the tests, counting particles over
 * time and reading pixels from the drawn scene.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using ParticleSystemTest = EngineFixture;

TEST_F(ParticleSystemTest, EmitsItsBurstAndItsRateThenGoes) {
  writeResource("puff.plist", R"(<particles burst="5" rate="21" duration="0.5" life="1..1.5"/>)");
  // The rate adds 21 * 0.5 = 10.5, so 10 whole particles join the burst of 5. None dies before 1
  // s, and the last is gone by 0.5 + 1.5 = 2 s, after which the system removes itself.
  const WeakNode<ParticleSystem> puff = scene().add<ParticleSystem>("puff.plist");
  puff->setAutoRemoveOnFinish(true);
  step();
  EXPECT_EQ(puff->getParticleCount(), 5);
  wait(0.8);
  EXPECT_EQ(puff->getParticleCount(), 15);
  wait(1.3);
  EXPECT_FALSE(puff);
}

TEST_F(ParticleSystemTest, ParticlesFlyFromTheEmitterAndMoveWithIt) {
  writeResource(
      "shot.plist",
      R"(<particles frame="test_block.png" burst="1" life="9" speed="200" angle="90" endOpacity="255"/>)");
  auto* shot = scene().add<ParticleSystem>("shot.plist");
  wait(1);
  // The particle has flown 200 up by now, so moving the emitter must bring it to (300, 300) at
  // once, without another frame.
  shot->setPosition(300, 100);
  EXPECT_THAT(pixelAt({300, 300}), testing::Not(LooksLike(kBlack)));
  EXPECT_THAT(pixelAt({300, 100}), LooksLike(kBlack));
}

}  // namespace
}  // namespace sg
