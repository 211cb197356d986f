#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/uikit/ViewBase.h"

namespace sg {

class Sprite;

struct SparkEffectParams {
  /// Seconds of emitting; below 0, for as long as the effect is on stage.
  double lifeTime = 0.1;
  /// Sparks are born in the square this far round the origin.
  int emitRadius = 50;
  /// Most sparks of one burst.
  int emitMax = 10;
  /// Seconds between bursts; 0 bursts at every update.
  double emitTime = 0;
  /// Seconds that a spark lives.
  double emitLife = 0.4;
  /// Units a second at birth, and its change each second.
  double particleSpeed = 1000;
  double particleSpeedVariance = 10;
  /// Added to a spark's heading at every update.
  double gracityX = 0;
  double gracityY = -15;
  /// Lifts a spark's first heading.
  double flotage = 100;
  /// A spark starts at the least scale plus up to the variance, in hundredths.
  double particleStartScale = 0.1;
  double particleStartScaleVariance = 0.7;
  /// Change of the scale a second.
  double particleScaleVariance = 0.01;
  /// Loss of opacity (of 255) a second.
  double particleOpacityVariance = 0.5;
  std::string spriteFile = "particle/particle_gainlizi.png";
  /// Dresses each new spark's picture.
  std::function<void(Sprite& sprite)> setParticleFunction;
};

/// One spark of a `SparkEffect`.
struct SparkParticle {
  double speed = 0;
  double speedVariance = 0;
  Vec2 dir{0, 0};
  Vec2 gracity{0, 0};
  double lifeTime = 0;
  double scale = 1;
  double scaleVariance = 0;
  /// Kept apart from the node's, which counts in whole steps.
  double opacity = 255;
  /// Holds the spark's picture; a child of the effect.
  NodePtr sprite;
};

/// A burst of sparks that fly out, fall and fade, worked out frame by frame while the effect is on stage.
class SparkEffect : public NodeBase {
 public:
  /// The resolution of the random amounts: hundredths.
  static constexpr int precisionBit = 100;

  explicit SparkEffect(SparkEffectParams params = {});

  /// One update of everything, `elapsed` seconds on.
  void updateNode(double elapsed);
  /// Makes that many sparks, or none for a count of 0 or below.
  std::vector<SparkParticle> createSparkEffect_(int count) const;
  SparkParticle getOneSparkEffect_(double speed = 0, double speedVariance = 0, Vec2 dir = {0, 0},
                                   Vec2 gracity = {0, 0}, double lifeTime = 0, double scale = 1,
                                   double scaleVariance = 0) const;
  void updateOneNode_(SparkParticle& particle, double elapsed) const;

  const std::vector<SparkParticle>& getParticles() const { return particles_; }
  bool hasEnded() const { return isEnd_; }

 protected:
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void update(double seconds) override { updateNode(seconds); }

 private:
  void emit();

  SparkEffectParams params_;
  double emitCountdown_ = 0;
  double lifeCountdown_;
  bool isEnd_ = false;
  std::vector<SparkParticle> particles_;
};

}  // namespace sg
