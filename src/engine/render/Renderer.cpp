/*
 * Turns each draw request into vertices, tints and transforms them here on the processor, and
 * gathers them in `shape_` until `submit` hands the finished shape to the draw list as one piece.
 * `submit` also drops what cannot show and picks the shader and the blending. The scissor and the
 * stencil use are state that the drawing methods share: the clip methods change them, run the
 * content's callback at once and put them back, so nested clips add up. `beginFrame` must come
 * first in a frame, since it empties the list and resets both clips.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace sg {
namespace {

/// Below this many square units, the draw call that opaque drawing takes costs more than blending.
constexpr float kLeastOpaqueArea = 300 * 300;

// The colour channels are scaled by the alpha, then rounded to bytes: a tint of (1, 0.5, 0, 0.5)
// gives (128, 64, 0, 128). Additive drawing keeps those colours but sets alpha to 0, so that a
// premultiplied blend takes nothing away from what lies beneath.
Color premultiplied(const Tint& tint, BlendMode blend) {
  const auto channel = [](float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255));
  };
  return {channel(tint.r * tint.a), channel(tint.g * tint.a), channel(tint.b * tint.a),
          channel(blend == BlendMode::kAdditive ? 0 : tint.a)};
}

// The order of the tests decides which effect wins. While the stencil is being written, a texture
// serves just for its alpha, so grey and hue are ignored; text ignores them too, and grey goes
// before hue.
Shader shaderFor(const Texture* texture, const DrawState& state, const StencilUse& stencil) {
  if (!texture) return Shader::kSolid;
  if (stencil.mode != StencilUse::Mode::kTest) return Shader::kAlphaTest;
  if (texture->getFormat() == Texture::Format::kCoverage) return Shader::kText;
  if (state.isGray) return Shader::kGray;
  return state.hue ? Shader::kHue : Shader::kTextured;
}

/// The four cuts through one side of a nine-slice picture.
using Cuts = std::array<float, 4>;

// In rising order as long as the caps fit into the length.
Cuts cutsOf(float start, float length, float firstCap, float lastCap) {
  return {start, start + firstCap, start + length - lastCap, start + length};
}

// Caps that are too long shrink in proportion: 40 and 20 on a length of 30 become 20 and 10, which
// leaves the middle no width.
Cuts fittedCutsOf(float start, float length, float firstCap, float lastCap) {
  const float squeeze = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
  return cutsOf(start, length, firstCap * squeeze, lastCap * squeeze);
}

}  // namespace

// The scissor starts as the whole visible area, so that culling works without any clip.
void Renderer::beginFrame(Size visibleSize, float pixelsPerUnit) {
  list_.clear();
  shape_.clear();
  pixelsPerUnit_ = pixelsPerUnit;
  scissor_ = {0, 0, visibleSize.width, visibleSize.height};
  stencil_ = {};
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& rect, const DrawState& state) {
  if (!frame.texture) return;
  // What the texture holds of the frame, in the frame's units from its bottom left.
  const Rect packed = frame.trimmed.value_or(Rect{0, 0, frame.size.width, frame.size.height});
  // Taken from the whole frame, not the packed part, so that a trimmed picture keeps its clear
  // margin when it is stretched.
  const Vec2 scale{rect.width / frame.size.width, rect.height / frame.size.height};
  const Vec2 uvPerUnit{frame.uv.width / packed.width, frame.uv.height / packed.height};
  // Cuts a part out of the frame, given in its units from the bottom left. Texture rows run
  // downwards, so the offset in `uv` is measured from the top of the packed part: a part that ends
  // 10 units below that top starts 10 units down in the texture.
  const auto quadOf = [&](const Rect& part) {
    return Quad{
        {rect.x + part.x * scale.x, rect.y + part.y * scale.y, part.width * scale.x, part.height * scale.y},
        {frame.uv.x + (part.x - packed.x) * uvPerUnit.x,
         frame.uv.y + (packed.maxY() - part.maxY()) * uvPerUnit.y, part.width * uvPerUnit.x,
         part.height * uvPerUnit.y}};
  };
  if (const auto& hole = frame.hole) {
    // The bands below and above the hole, and the two beside it.
    const std::array<Quad, 4> bands{
        quadOf({packed.x, packed.y, packed.width, hole->y - packed.y}),
        quadOf({packed.x, hole->maxY(), packed.width, packed.maxY() - hole->maxY()}),
        quadOf({packed.x, hole->y, hole->x - packed.x, hole->height}),
        quadOf({hole->maxX(), hole->y, packed.maxX() - hole->maxX(), hole->height})};
    // All four go into one shape, so the hole costs no further submission.
    return drawQuads(*frame.texture, bands, state);
  }
  const Quad quad = quadOf(packed);
  drawQuads(*frame.texture, {&quad, 1}, state);
}

void Renderer::drawNineSlice(const SpriteFrame& frame, const Insets& caps, const Rect& rect,
                             const DrawState& state) {
  if (!frame.texture || rect.width <= 0 || rect.height <= 0) return;
  const Vec2 uvPerUnit{frame.uv.width / frame.size.width, frame.uv.height / frame.size.height};
  const Cuts x = fittedCutsOf(rect.x, rect.width, caps.left, caps.right);
  const Cuts y = fittedCutsOf(rect.y, rect.height, caps.bottom, caps.top);
  // These cuts are not squeezed, so caps that had to shrink show their whole picture smaller
  // instead of losing a piece of it.
  const Cuts u = cutsOf(frame.uv.x, frame.uv.width, caps.left * uvPerUnit.x, caps.right * uvPerUnit.x);
  const Cuts v = cutsOf(frame.uv.y, frame.uv.height, caps.top * uvPerUnit.y, caps.bottom * uvPerUnit.y);

  const Color color = premultiplied(state.tint, state.blend);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // A missing cap or a squeezed-out middle gives a cell without area, which needs no vertices.
      if (x[column] >= x[column + 1] || y[row] >= y[row + 1]) continue;
      // Rows count upwards on the screen but `v` runs down the texture: row 0, the bottom one,
      // spans from `v[3]` up to `v[2]`.
      appendQuad({x[column], y[row], x[column + 1], y[row + 1]},
                 {u[column], v[3 - row], u[column + 1], v[2 - row]}, state.transform, color);
    }
  }
  submit(frame.texture.get(), state, color);
}

void Renderer::drawQuads(Texture& texture, std::span<const Quad> quads, const DrawState& state) {
  const Color color = premultiplied(state.tint, state.blend);
  for (const auto& [rect, uv] : quads) {
    // `Bounds` takes left, bottom, right, top; with y down in the texture, the bottom edge is the
    // larger v.
    appendQuad(Bounds::of(rect), {uv.x, uv.maxY(), uv.maxX(), uv.y}, state.transform, color);
  }
  submit(&texture, state, color);
}

void Renderer::fillRect(const Rect& rect, Color color, const DrawState& state) {
  const Color fill = premultiplied(state.tint * color, state.blend);
  // The solid shader reads no texture, so the coordinates may stay zero.
  appendQuad(Bounds::of(rect), {}, state.transform, fill);
  submit(nullptr, state, fill);
}

void Renderer::fillTriangles(std::span<const Vec2> corners, Color color, const DrawState& state) {
  const Color fill = premultiplied(state.tint * color, state.blend);
  for (const Vec2 corner : corners) shape_.push_back({state.transform.apply(corner), {0, 0}, fill});
  submit(nullptr, state, fill);
}

// Two triangles that share the diagonal from bottom right to top left. The corners are transformed
// one by one, so a turned rectangle stays exact.
void Renderer::appendQuad(const Bounds& edges, const Bounds& uv, const Transform& transform, Color color) {
  const Vertex bottomLeft{transform.apply(Vec2{edges.left, edges.bottom}), {uv.left, uv.bottom}, color};
  const Vertex bottomRight{transform.apply(Vec2{edges.right, edges.bottom}), {uv.right, uv.bottom}, color};
  const Vertex topLeft{transform.apply(Vec2{edges.left, edges.top}), {uv.left, uv.top}, color};
  const Vertex topRight{transform.apply(Vec2{edges.right, edges.top}), {uv.right, uv.top}, color};
  shape_.insert(shape_.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
}

void Renderer::submit(Texture* texture, const DrawState& state, Color color) {
  // A colour of all zeros changes no pixel in ordinary drawing, but a shape that writes the
  // stencil still counts, whatever its colour.
  const bool isUnseen = color == Color{0, 0, 0, 0} && stencil_.mode == StencilUse::Mode::kTest;
  const Bounds bounds = shape_.empty() || isUnseen ? Bounds{} : Bounds::around(shape_).clipped(scissor_);
  if (!bounds.isEmpty()) {
    const Shader shader = shaderFor(texture, state, stencil_);
    // Only the visible part's area counts. Additive colours have alpha 0 and so are always
    // blended.
    const bool isOpaque =
        color.a == 255 && bounds.area() >= kLeastOpaqueArea && (!texture || texture->isOpaque());
    // The material takes bare pointers to the texture and the hue, so their owners must keep them
    // alive until the batches have been painted.
    list_.add({.texture = texture,
               .shader = shader,
               .isBlended = !isOpaque,
               .hue = shader == Shader::kHue ? state.hue : nullptr,
               .scissor = scissor_,
               .stencil = stencil_},
              shape_, bounds);
  }
  // Emptied even when nothing was added, or the next shape would drag these vertices along.
  shape_.clear();
}

// Tests the upright box around the transformed corners. For a turned rectangle that box is larger
// than the rectangle, so the answer may be true when nothing shows, but not the reverse.
bool Renderer::isInSight(const Rect& rect, const Transform& transform) const {
  const std::array<Vertex, 4> corners{Vertex{transform.apply(Vec2{rect.x, rect.y})},
                                      Vertex{transform.apply(Vec2{rect.maxX(), rect.y})},
                                      Vertex{transform.apply(Vec2{rect.x, rect.maxY()})},
                                      Vertex{transform.apply(Vec2{rect.maxX(), rect.maxY()})}};
  return Bounds::around(corners).overlaps(scissor_);
}

Rect Renderer::sightIn(const Transform& transform) const {
  return transform.inverse().apply(
      Rect{scissor_.left, scissor_.bottom, scissor_.right - scissor_.left, scissor_.top - scissor_.bottom});
}

// `rect` is met with the scissor in force, so an inner clip can only narrow an outer one. With
// nothing left, the content is not even visited.
void Renderer::clipToRect(const Rect& rect, const std::function<void()>& drawContent) {
  const Bounds outer = std::exchange(scissor_, scissor_.clipped(Bounds::of(rect)));
  if (!scissor_.isEmpty()) drawContent();
  scissor_ = outer;
}

// Opens the clip by raising the stencil from the outer level to the next, draws the content where
// the level matches, then lowers it again. At level 0 the opening becomes 1 and ends as 0, ready
// for a sibling. An inverted clip raises the whole scissor area and lowers the shape back out of
// it.
void Renderer::clipToStencil(const StencilClip& clip, const std::function<void()>& drawContent) {
  using enum StencilUse::Mode;
  // Inside the drawing of another clip's shape the stencil is already being written, so a clip
  // there has no effect.
  if (stencil_.mode != kTest) return drawContent();

  const uint8_t outer = stencil_.level;
  const auto inner = static_cast<uint8_t>(outer + 1);
  const std::function<void()> drawEverywhere = [this] {
    // The scissor is in scene coordinates already, hence the default state.
    fillRect({scissor_.left, scissor_.bottom, scissor_.right - scissor_.left, scissor_.top - scissor_.bottom},
             kWhite, {});
  };
  const auto& drawOpening = clip.isInverted ? drawEverywhere : clip.drawShape;

  drawWith({kRaise, outer, clip.alphaThreshold}, drawOpening);
  if (clip.isInverted) drawWith({kLower, inner, clip.alphaThreshold}, clip.drawShape);
  drawWith({kTest, inner}, drawContent);
  // Must cover what the first pass covered, so `drawShape` has to draw the same both times.
  drawWith({kLower, inner, clip.alphaThreshold}, drawOpening);
}

// Everything that `draw` submits carries `use`; the former use returns afterwards, which lets
// clips nest.
void Renderer::drawWith(StencilUse use, const std::function<void()>& draw) {
  const StencilUse outer = std::exchange(stencil_, use);
  draw();
  stencil_ = outer;
}

}  // namespace sg
