/*
 * Simulates a small particle system in which every spark is a node of its own. Each update moves
 * the living sparks, removes the dead and then, until the emitting time is over, may add one
 * burst. Sparks outlive the end of emitting: `hasEnded` can be true while some are still flying.
 * Updates are scheduled only between the end of the enter transition and the start of the exit
 * transition.
 */
#include "app/views/public/SparkEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr float kDegreesPerRadian = 57.2956F;
/// The random heading points at a spot of this square.
constexpr int kHeadingReach = 100;

/// A heading of no length stays so.
Vec2 unit(Vec2 vector) {
  const float length = glm::length(vector);
  // Without the test, a zero vector would be divided by 0 and give positions that are not numbers.
  return length > 0 ? vector / length : Vec2{0, 0};
}

/// From 0 to `most`, in hundredths.
double randomHundredths(double most) {
  // For 0.7 this draws a whole number from 0 to 70 and divides it by 100. A negative `most` counts
  // as 0, which keeps the range in order.
  const auto steps = static_cast<int64_t>(std::lround(most * SparkEffect::precisionBit));
  return static_cast<double>(gRandom->integer(0, std::max<int64_t>(steps, 0))) / SparkEffect::precisionBit;
}

}  // namespace

SparkEffect::SparkEffect(SparkEffectParams params)
    : params_(std::move(params)), lifeCountdown_(params_.lifeTime) {}

void SparkEffect::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  scheduleUpdate();
}

void SparkEffect::onExitTransitionStart() {
  unscheduleUpdate();
  NodeBase::onExitTransitionStart();
}

void SparkEffect::updateNode(double elapsed) {
  // Old sparks move before new ones are born, so a new spark is first drawn where it was emitted.
  for (SparkParticle& particle : particles_) updateOneNode_(particle, elapsed);
  std::erase_if(particles_, [](const SparkParticle& particle) {
    if (particle.lifeTime > 0) return false;
    // The node must leave the scene here, as erasing the entry only drops the list's hold on it.
    particle.sprite->removeFromParent();
    return true;
  });
  if (isEnd_) return;

  if (emitCountdown_ <= 0) {
    emit();
    // Adding rather than assigning carries the overshoot on: with 0.5 between bursts and updates
    // of 0.2, the countdown goes 0.3, 0.1, -0.1, and the next burst sets it to 0.4 before the
    // update's time is taken off. One update gives at most one burst, however long it was.
    emitCountdown_ += params_.emitTime;
  }
  emitCountdown_ -= elapsed;
  if (params_.lifeTime >= 0) {
    lifeCountdown_ -= elapsed;
    // Checked after emitting, so even a life time of 0 yields one burst.
    if (lifeCountdown_ <= 0) isEnd_ = true;
  }
}

void SparkEffect::emit() {
  // The fraction is cut off, so a draw of 7.99 makes 7 sparks, and the full `emitMax` comes only
  // from the very highest draw.
  const auto count = static_cast<int>(randomHundredths(params_.emitMax));
  for (SparkParticle& particle : createSparkEffect_(count)) {
    const int radius = params_.emitRadius;
    particle.sprite->setPosition(static_cast<float>(gRandom->integer(-radius, radius)),
                                 static_cast<float>(gRandom->integer(-radius, radius)));
    particle.sprite->setScale(static_cast<float>(particle.scale));
    addChild(particle.sprite);
    particles_.push_back(std::move(particle));
  }
}

std::vector<SparkParticle> SparkEffect::createSparkEffect_(int count) const {
  std::vector<SparkParticle> made;
  for (int i = 0; i < count; ++i) {
    const Vec2 towards{static_cast<float>(gRandom->integer(-kHeadingReach, kHeadingReach)),
                       static_cast<float>(gRandom->integer(-kHeadingReach, kHeadingReach))};
    Vec2 dir = unit(towards) * static_cast<float>(params_.particleSpeed);
    // The lift is added after scaling to the speed, so its effect depends on their ratio: at speed
    // 1000 and lift 100, a heading straight right becomes (1000, 100).
    dir.y += static_cast<float>(params_.flotage);
    const double scale = params_.particleStartScale + randomHundredths(params_.particleStartScaleVariance);
    made.push_back(
        getOneSparkEffect_(params_.particleSpeed, params_.particleSpeedVariance, dir,
                           {static_cast<float>(params_.gracityX), static_cast<float>(params_.gracityY)},
                           params_.emitLife, scale, params_.particleScaleVariance));
  }
  return made;
}

SparkParticle SparkEffect::getOneSparkEffect_(double speed, double speedVariance, Vec2 dir, Vec2 gracity,
                                              double lifeTime, double scale, double scaleVariance) const {
  // Motion, turning and scale go to the holder, so what `setParticleFunction` does to the
  // picture's own transform is not overwritten at each update.
  auto holder = create<Node>();
  auto sprite = create<Sprite>(params_.spriteFile);
  if (params_.setParticleFunction) params_.setParticleFunction(*sprite);
  holder->addChild(sprite);
  return {.speed = speed,
          .speedVariance = speedVariance,
          .dir = dir,
          .gracity = gracity,
          .lifeTime = lifeTime,
          .scale = scale,
          .scaleVariance = scaleVariance,
          .sprite = std::move(holder)};
}

void SparkEffect::updateOneNode_(SparkParticle& particle, double elapsed) const {
  particle.lifeTime -= elapsed;
  // `dir` gives only the heading; its length doesn't set the pace, which is `speed`. A longer
  // `dir` is turned less by the same pull.
  particle.dir += particle.gracity;
  const Vec2 step = unit(particle.dir) * static_cast<float>(particle.speed * elapsed);
  particle.opacity = std::max(0.0, particle.opacity - elapsed * params_.particleOpacityVariance);
  particle.speed += particle.speedVariance * elapsed;
  particle.scale += particle.scaleVariance * elapsed;

  Node& node = *particle.sprite;
  node.setPosition(node.getPosition() + step);
  const float angle = std::atan2(step.y, step.x);
  // Turns the counterclockwise angle of the step into a clockwise rotation from upright: a spark
  // going up gets 0 and one going right gets 90.
  node.setRotation(-(angle * kDegreesPerRadian - 90));
  node.setScale(static_cast<float>(particle.scale));
  node.setOpacity(static_cast<int>(std::lround(particle.opacity)));
}

}  // namespace sg
