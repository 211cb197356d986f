#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/DrawState.h"

namespace sg {

class Texture;

struct Vertex {
  Vec2 position;
  Vec2 uv;
  /// Premultiplied, so that an alpha of 0 adds light and needs no blend mode of its own.
  Color color;
};

/// An upright box by its edges, which is what overlap tests want.
struct Bounds {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static Bounds of(const Rect& rect) { return {rect.x, rect.y, rect.maxX(), rect.maxY()}; }
  static Bounds around(std::span<const Vertex> vertices);

  bool overlaps(const Bounds& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
  bool isEmpty() const { return !(left < right && bottom < top); }
  float area() const { return (right - left) * (top - bottom); }
  Bounds united(const Bounds& other) const;
  Bounds clipped(const Bounds& other) const;
  bool operator==(const Bounds&) const = default;
};

enum class Shader : uint8_t { kSolid, kTextured, kText, kGray, kHue, kAlphaTest };

/// What triangles do with the stencil buffer, which holds how many stencil clips let each pixel through.
struct StencilUse {
  enum class Mode : uint8_t { kTest, kRaise, kLower };

  Mode mode = Mode::kTest;
  /// Only pixels with this count are touched.
  uint8_t level = 0;
  float alphaThreshold = 0;

  bool operator==(const StencilUse&) const = default;
};

/// Everything that triangles must have in common to share a draw call.
struct Material {
  Texture* texture = nullptr;
  Shader shader = Shader::kSolid;
  bool isBlended = true;
  const HueShift* hue = nullptr;
  Bounds scissor;
  StencilUse stencil;

  bool operator==(const Material&) const = default;
};

/// One draw call.
struct Batch {
  Material material;
  /// Three for each triangle.
  std::vector<Vertex> vertices;
  std::vector<Bounds> shapes;
  Bounds extent;
};

/// The draw calls of one frame. A shape joins the earliest batch of its material that it can reach without
/// passing under something it overlaps, so a grid of icons with captions costs two calls, not two a cell.
class DrawList {
 public:
  void clear();
  void add(const Material& material, std::span<const Vertex> triangles, const Bounds& bounds);

  std::span<const Batch> batches() const { return {batches_.data(), count_}; }

 private:
  Batch& batchFor(const Material& material, const Bounds& bounds);

  /// Those beyond `count_` are kept for their memory.
  std::vector<Batch> batches_;
  size_t count_ = 0;
};

}  // namespace sg
