#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawState.h"
#include "engine/render/SpriteFrame.h"

namespace sg {

/// A rectangle in node coordinates and the part of a texture that fills it.
struct Quad {
  Rect rect;
  Rect uv;
};

struct StencilClip {
  /// Draws the shape. It may be called twice: to cut the stencil and to mend it afterwards.
  std::function<void()> drawShape;
  bool isInverted = false;
  float alphaThreshold = 0;
};

/// What nodes draw with. It only collects a frame's triangles into batches; the graphics device paints them.
class Renderer {
 public:
  void beginFrame(Size visibleSize, float pixelsPerUnit);

  /// Stretches the frame over `rect`. An empty frame draws nothing.
  void drawFrame(const SpriteFrame& frame, const Rect& rect, const DrawState& state);
  /// The caps keep their size, unless `rect` is too small for them.
  void drawNineSlice(const SpriteFrame& frame, const Insets& caps, const Rect& rect, const DrawState& state);
  void drawQuads(Texture& texture, std::span<const Quad> quads, const DrawState& state);
  void fillRect(const Rect& rect, Color color, const DrawState& state);
  /// Three corners for each triangle.
  void fillTriangles(std::span<const Vec2> corners, Color color, const DrawState& state);

  /// Runs `drawContent` confined to a rectangle of the scene.
  void clipToRect(const Rect& rect, const std::function<void()>& drawContent);
  void clipToStencil(const StencilClip& clip, const std::function<void()>& drawContent);

  /// Whether what lies within `rect`, in the coordinates of `transform`, could show: on the screen, and
  /// within the rectangles that clip it.
  bool isInSight(const Rect& rect, const Transform& transform) const;
  /// What could show, on the screen and within the rectangles that clip it, as the upright box around it in
  /// the coordinates of `transform`.
  Rect sightIn(const Transform& transform) const;

  float getPixelsPerUnit() const { return pixelsPerUnit_; }
  std::span<const Batch> batches() const { return list_.batches(); }

 private:
  void appendQuad(const Bounds& edges, const Bounds& uv, const Transform& transform, Color color);
  void submit(Texture* texture, const DrawState& state, Color color);
  void drawWith(StencilUse use, const std::function<void()>& draw);

  DrawList list_;
  /// The shape that is being put together.
  std::vector<Vertex> shape_;
  float pixelsPerUnit_ = 1;
  Bounds scissor_;
  StencilUse stencil_;
};

}  // namespace sg
