#pragma once

#include "engine/render/DrawList.h"

namespace sg {

/// The attribute numbers that every program binds.
enum VertexAttribute : unsigned { kPositionAttribute, kUvAttribute, kColorAttribute };

/// A linked program of the current OpenGL context, which frees it.
struct ShaderProgram {
  unsigned id = 0;
  int unitsToClip = -1;
  int alphaThreshold = -1;
  int hueAngles = -1;
  int brightness = -1;

  static ShaderProgram build(Shader shader);
  void use(const Material& material, Size visibleSize) const;
};

}  // namespace sg
