/*
 * Turns a frame's batches into OpenGL ES 2 calls, for the window or for an off-screen buffer that
 * can be read back as an image. `paint` binds the target, uploads changed textures, clears, loads
 * the vertices of all batches into one buffer and draws each batch as a range of it. The current
 * GL context is the shared state: several helpers work on whatever is bound, so their order
 * matters, while `paintBatch` sets program, blending, scissor and stencil anew for each draw. From
 * the second frame on, `warmUp` draws its samples before the clear until its list is used up.
 */
#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

#include <GLES2/gl2.h>

#include "engine/render/Texture.h"

namespace sg {
namespace {

// Leaves the new texture bound, which `allocateBoundTexture` relies on. GL's default minifying
// filter wants mipmaps, and none are made here, so without `GL_LINEAR` the texture would be
// incomplete. Core ES 2 also needs clamped edges for sides that are not powers of two.
GLuint makeBoundTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Gives storage to whichever texture is bound now; its pixels are undefined until something is
// uploaded or painted. ES 2 requires the internal format to equal the format, so one argument
// serves for both.
void allocateBoundTexture(PixelSize size, GLenum format) {
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format,
               GL_UNSIGNED_BYTE, nullptr);
}

void setEnabled(GLenum capability, bool isEnabled) {
  isEnabled ? glEnable(capability) : glDisable(capability);
}

// Rounds the edges, not the width, so that boxes that share an edge in units share it in pixels
// too. At 1.5 pixels per unit, a box from 1 to 2 has edges at 2 and 3 and is 1 pixel wide;
// rounding its width of 1.5 would make it 2 and overlap the next box.
void applyScissor(const Bounds& scissor, const Viewport& viewport) {
  const auto pixels = [&viewport](float units) {
    return static_cast<int>(std::lround(units * viewport.pixelsPerUnit));
  };
  glScissor(pixels(scissor.left), pixels(scissor.bottom), pixels(scissor.right) - pixels(scissor.left),
            pixels(scissor.top) - pixels(scissor.bottom));
}

// A clip's shapes change only the count, so colour writes are off for them. Raising at level 1
// turns a count of 1 into 2 where the shape lies, drawing at level 2 then touches just those
// pixels, and lowering at level 2 brings them back to 1. Plain drawing at level 0 is outside every
// clip and skips the test.
void applyStencil(const StencilUse& use) {
  const bool paints = use.mode == StencilUse::Mode::kTest;
  setEnabled(GL_STENCIL_TEST, !paints || use.level > 0);
  glColorMask(paints, paints, paints, paints);
  glStencilFunc(GL_EQUAL, use.level, 0xff);
  const GLenum change = use.mode == StencilUse::Mode::kRaise ? GL_INCR : GL_DECR;
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

/// What the first frames may spend on warming states up.
constexpr std::chrono::milliseconds kWarmUpEachFrame{3};

// `glClear` obeys the scissor box and the colour mask, and the last batch drawn may have left a
// small box or colour writes off. The scissor test is on again afterwards because `applyScissor`
// sets only the box.
void clear(bool needsStencil) {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | (needsStencil ? GL_STENCIL_BUFFER_BIT : 0));
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace

GraphicsDevice::GraphicsDevice() {
  glClearColor(0, 0, 0, 1);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Coverage rows have one byte a pixel and no padding. With GL's default alignment of 4, a row 5
  // pixels wide would be read as 8 bytes and the rows after it would be skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const auto attribute : {kPositionAttribute, kUvAttribute, kColorAttribute})
    glEnableVertexAttribArray(attribute);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // With a buffer bound, GL takes an attribute's offset into it in the place of a pointer.
  const auto offsetOf = [](size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
  };
  // Each attribute remembers the buffer bound at this moment. The buffer keeps its name when
  // `loadVertices` replaces its store, so these pointers are set once and hold for every frame.
  glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        offsetOf(offsetof(Vertex, position)));
  glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offsetOf(offsetof(Vertex, uv)));
  // Normalized: a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        offsetOf(offsetof(Vertex, color)));
}

void GraphicsDevice::paint(std::span<const Batch> batches, const Viewport& viewport, PaintTarget target) {
  freeDeadTextures();
  if (target == PaintTarget::kOffscreen) {
    bindOffscreen(viewport.window);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, viewport.window.width, viewport.window.height);
  // Not in the first frame, which a player waits for.
  if (framesPainted_++ > 0) warmUp(viewport);
  // Pixels change hands before the first draw: a renderer that queues its draws would otherwise paint all
  // that it had been given so far before it could change a texture that they read, the glyphs' above all.
  for (const Batch& batch : batches) {
    if (batch.material.texture && batch.material.texture->hasChangedRows()) prepare(*batch.material.texture);
  }
  // Without stencil use in the batches, old counts may stay in the buffer: the test is off for all
  // these draws, and the next frame that needs the stencil clears it first.
  clear(std::ranges::any_of(batches,
                            [](const Batch& batch) { return batch.material.stencil != StencilUse{}; }));
  frameVertices_.clear();
  for (const Batch& batch : batches)
    frameVertices_.insert(frameVertices_.end(), batch.vertices.begin(), batch.vertices.end());
  // Must come after `warmUp`, which loads its own triangle into the same buffer.
  loadVertices(frameVertices_);
  size_t first = 0;
  for (const Batch& batch : batches) {
    // Ranges follow the order of the copy above: batches of 6 and 3 vertices are drawn from 0 and
    // from 6.
    paintBatch(batch.material, viewport, first, batch.vertices.size());
    first += batch.vertices.size();
  }
  // Sends the commands off without waiting for them; `finish` is the call that waits.
  glFlush();
}

GraphicsDevice::WarmUp GraphicsDevice::statesToWarm() {
  // Whether a texture's sides are powers of two tells its states apart too.
  WarmUp warmUp;
  // Both sides a power of two, neither, only the width, only the height.
  for (const PixelSize size : {PixelSize{4, 4}, PixelSize{3, 3}, PixelSize{4, 3}, PixelSize{3, 4}})
    warmUp.textures.push_back(Texture::fromImage(Image::filled(size, kWhite)));
  const auto glyphs = std::make_shared<Texture>(PixelSize{4, 4}, Texture::Format::kCoverage);
  glyphs->writeCoverage(0, 0, {4, 4}, std::vector<uint8_t>(16, 255));
  warmUp.textures.push_back(glyphs);

  // Static because the states keep a pointer to it after this function returns.
  static const HueShift kHue{};
  // The four images without the glyphs. The span is taken after the last `push_back`, which could
  // have moved the elements.
  const std::span colors(warmUp.textures.data(), 4);
  const auto add = [&warmUp](Shader shader, Texture* texture, StencilUse stencil) {
    for (const bool isBlended : {false, true}) {
      warmUp.states.push_back({.texture = texture,
                               .shader = shader,
                               .isBlended = isBlended,
                               .hue = shader == Shader::kHue ? &kHue : nullptr,
                               .stencil = stencil});
    }
  };
  // As the renderer picks them: clips draw their shapes into the stencil with the alpha test.
  for (const StencilUse stencil : {StencilUse{}, StencilUse{.level = 1}}) {
    add(Shader::kSolid, nullptr, stencil);
    for (const TexturePtr& texture : colors) {
      for (const Shader shader : {Shader::kTextured, Shader::kGray, Shader::kHue})
        add(shader, texture.get(), stencil);
    }
    add(Shader::kText, glyphs.get(), stencil);
  }
  // These add 2 modes x 5 shapes x 2 blendings = 20 states to the 2 x 14 x 2 = 56 above, 76 in
  // all.
  for (const auto mode : {StencilUse::Mode::kRaise, StencilUse::Mode::kLower}) {
    const StencilUse stencil{.mode = mode, .level = 1, .alphaThreshold = 0.5F};
    add(Shader::kSolid, nullptr, stencil);
    for (const TexturePtr& texture : colors) add(Shader::kAlphaTest, texture.get(), stencil);
  }
  return warmUp;
}

// Draws at least one state a call, however slow it is, so the list does come to an end. An emptied
// list has 0 of 0 done and returns at once.
void GraphicsDevice::warmUp(const Viewport& viewport) {
  if (warmUp_.done == warmUp_.states.size()) return;
  const auto start = std::chrono::steady_clock::now();
  // One design unit in the corner, beneath the clear that follows.
  const std::vector<Vertex> corner{
      {{0, 0}, {0, 0}, kWhite}, {{1, 0}, {1, 0}, kWhite}, {{0, 1}, {0, 1}, kWhite}};
  const Bounds everywhere{0, 0, viewport.visibleSize.width, viewport.visibleSize.height};
  loadVertices(corner);
  do {
    Material material = warmUp_.states[warmUp_.done++];
    material.scissor = everywhere;
    if (material.texture) prepare(*material.texture);
    paintBatch(material, viewport, 0, corner.size());
  } while (warmUp_.done < warmUp_.states.size() &&
           std::chrono::steady_clock::now() - start < kWarmUpEachFrame);
  // Drops the states together with the textures that they point to. The device's copies of those
  // go in a later `freeDeadTextures`.
  if (warmUp_.done == warmUp_.states.size()) warmUp_ = {};
}

void GraphicsDevice::prepare(Texture& texture) {
  bindTexture(texture);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GraphicsDevice::finish() {
  glFinish();
}

void GraphicsDevice::loadVertices(std::span<const Vertex> vertices) {
  // A new store each time, so that the device need not wait for the frame before to finish with the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
}

// Draws a range of the vertices loaded last. A shader's program is built when a batch first needs
// it and kept from then on.
void GraphicsDevice::paintBatch(const Material& material, const Viewport& viewport, size_t first,
                                size_t count) {
  if (!programs_.contains(material.shader))
    programs_[material.shader] = ShaderProgram::build(material.shader);
  programs_[material.shader].use(material, viewport.visibleSize);
  if (material.texture) bindTexture(*material.texture);
  setEnabled(GL_BLEND, material.isBlended);
  applyScissor(material.scissor, viewport);
  applyStencil(material.stencil);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

// Leaves the texture bound with its pixels up to date. The texture must belong to a `shared_ptr`:
// otherwise its weak pointer is empty, and all such textures would share one entry. A new entry
// has the id 0 and an empty size, which leads to its creation and allocation below.
void GraphicsDevice::bindTexture(Texture& texture) {
  const GLenum format = texture.getFormat() == Texture::Format::kCoverage ? GL_ALPHA : GL_RGBA;
  DeviceTexture& stored = textures_[texture.weak_from_this()];
  if (stored.id == 0) stored.id = makeBoundTexture();
  glBindTexture(GL_TEXTURE_2D, stored.id);
  // A texture that changed to its copy, or back, brings all its rows again.
  if (stored.size != texture.getStoredSize()) {
    stored.size = texture.getStoredSize();
    allocateBoundTexture(stored.size, format);
  }
  while (const auto rows = texture.takeChangedRows()) {
    // A width of 0 stands for whole rows.
    const int width = rows->width > 0 ? rows->width : stored.size.width;
    glTexSubImage2D(GL_TEXTURE_2D, 0, rows->left, rows->first, width, rows->count, format, GL_UNSIGNED_BYTE,
                    rows->pixels);
  }
}

// A texture may end at any time, but its copy stays on the device until the next `paint`. The map
// orders its keys by owner, so an expired key keeps its place and can still be found and erased.
void GraphicsDevice::freeDeadTextures() {
  std::erase_if(textures_, [](const auto& entry) {
    if (entry.first.expired()) glDeleteTextures(1, &entry.second.id);
    return entry.first.expired();
  });
}

// The objects are made once; only their storage is made again, when the size changes. Eight
// stencil bits hold counts up to 255, the range of `StencilUse::level`.
void GraphicsDevice::bindOffscreen(PixelSize size) {
  if (offscreen_.framebuffer == 0) {
    glGenFramebuffers(1, &offscreen_.framebuffer);
    glGenRenderbuffers(1, &offscreen_.stencil);
    offscreen_.color = makeBoundTexture();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, offscreen_.framebuffer);
  if (offscreen_.size == size) return;

  offscreen_.size = size;
  glBindTexture(GL_TEXTURE_2D, offscreen_.color);
  allocateBoundTexture(size, GL_RGBA);
  // Sampling a texture while painting into it is undefined in GL, so the target does not stay
  // bound.
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, offscreen_.color, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, offscreen_.stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, offscreen_.stencil);
}

// Leaves the off-screen framebuffer bound; `paint` binds its own target each time. Before the
// first off-screen paint the size is 0 by 0 and the image comes out empty.
Image GraphicsDevice::readOffscreen() const {
  const auto [width, height] = offscreen_.size;
  Image image = Image::filled(offscreen_.size, kBlack);
  glBindFramebuffer(GL_FRAMEBUFFER, offscreen_.framebuffer);
  // OpenGL counts rows from the bottom.
  for (int row = 0; row < height; ++row) {
    // In an image 3 rows high, row 0 is GL's row 2.
    glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, row));
  }
  return image;
}

}  // namespace sg
