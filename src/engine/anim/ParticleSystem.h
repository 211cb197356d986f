#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace sg {

/// An emitter from a file such as "particle/confetti.plist". Its particles move with it.
class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(std::string_view file = {});
  ~ParticleSystem() override;

  /// Drops the living particles and emits from the beginning.
  void resetSystem();
  /// Emits no more; the living particles go on.
  void stopSystem() { isEmitting_ = false; }
  void setAutoRemoveOnFinish(bool removes) { removesItself_ = removes; }
  size_t getParticleCount() const;

 protected:
  void update(double seconds) override;
  void draw(Renderer& renderer, const DrawState& state) override;
  NodePtr cloneSelf() const override;

 private:
  struct Recipe;
  struct Particle;

  void emit(double seconds);
  Particle makeParticle() const;

  std::string file_;
  std::unique_ptr<const Recipe> recipe_;
  std::vector<Particle> particles_;
  double elapsed_ = 0;
  /// Particles that are due and not yet born, a fraction between frames.
  double due_ = 0;
  bool isEmitting_ = false;
  bool removesItself_ = false;
};

}  // namespace sg
