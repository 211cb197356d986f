#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>

#include "engine/render/Texture.h"

namespace sg {
namespace {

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

void allocateBoundTexture(PixelSize size, GLenum format) {
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format,
               GL_UNSIGNED_BYTE, nullptr);
}

void setEnabled(GLenum capability, bool isEnabled) {
  isEnabled ? glEnable(capability) : glDisable(capability);
}

void applyScissor(const Bounds& scissor, const Viewport& viewport) {
  const auto pixels = [&viewport](float units) {
    return static_cast<int>(std::lround(units * viewport.pixelsPerUnit));
  };
  glScissor(viewport.left() + pixels(scissor.left), viewport.bottom() + pixels(scissor.bottom),
            pixels(scissor.right) - pixels(scissor.left), pixels(scissor.top) - pixels(scissor.bottom));
}

void applyStencil(const StencilUse& use) {
  const bool paints = use.mode == StencilUse::Mode::kTest;
  setEnabled(GL_STENCIL_TEST, !paints || use.level > 0);
  glColorMask(paints, paints, paints, paints);
  glStencilFunc(GL_EQUAL, use.level, 0xff);
  const GLenum change = use.mode == StencilUse::Mode::kRaise ? GL_INCR : GL_DECR;
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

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
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const auto attribute : {kPositionAttribute, kUvAttribute, kColorAttribute})
    glEnableVertexAttribArray(attribute);
}

void GraphicsDevice::paint(std::span<const Batch> batches, const Viewport& viewport, PaintTarget target) {
  freeDeadTextures();
  if (target == PaintTarget::kOffscreen) {
    bindOffscreen(viewport.window);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(viewport.left(), viewport.bottom(), viewport.area.width, viewport.area.height);
  // Pixels change hands before the first draw: a renderer that queues its draws would otherwise paint all
  // that it had been given so far before it could change a texture that they read, the glyphs' above all.
  for (const Batch& batch : batches) {
    if (batch.material.texture) prepare(*batch.material.texture);
  }
  clear(std::ranges::any_of(batches,
                            [](const Batch& batch) { return batch.material.stencil != StencilUse{}; }));
  for (const Batch& batch : batches) paintBatch(batch, viewport);
  glFlush();
}

void GraphicsDevice::prepare(Texture& texture) {
  bindTexture(texture);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GraphicsDevice::finish() {
  glFinish();
}

void GraphicsDevice::paintBatch(const Batch& batch, const Viewport& viewport) {
  const Material& material = batch.material;
  if (!programs_.contains(material.shader))
    programs_[material.shader] = ShaderProgram::build(material.shader);
  programs_[material.shader].use(material, viewport.visibleSize);
  if (material.texture) bindTexture(*material.texture);
  setEnabled(GL_BLEND, material.isBlended);
  applyScissor(material.scissor, viewport);
  applyStencil(material.stencil);

  const Vertex& first = batch.vertices.front();
  glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
  glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
  glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
}

void GraphicsDevice::bindTexture(Texture& texture) {
  const GLenum format = texture.getFormat() == Texture::Format::kCoverage ? GL_ALPHA : GL_RGBA;
  GLuint& id = textures_[texture.weak_from_this()];
  if (id == 0) {
    id = makeBoundTexture();
    allocateBoundTexture(texture.getSize(), format);
  }
  glBindTexture(GL_TEXTURE_2D, id);
  while (const auto rows = texture.takeChangedRows()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows->first, texture.getSize().width, rows->count, format,
                    GL_UNSIGNED_BYTE, rows->pixels);
  }
}

void GraphicsDevice::freeDeadTextures() {
  std::erase_if(textures_, [](const auto& entry) {
    if (entry.first.expired()) glDeleteTextures(1, &entry.second);
    return entry.first.expired();
  });
}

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
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, offscreen_.color, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, offscreen_.stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, offscreen_.stencil);
}

Image GraphicsDevice::readOffscreen() const {
  const auto [width, height] = offscreen_.size;
  Image image = Image::filled(offscreen_.size, kBlack);
  glBindFramebuffer(GL_FRAMEBUFFER, offscreen_.framebuffer);
  // OpenGL counts rows from the bottom.
  for (int row = 0; row < height; ++row) {
    glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, row));
  }
  return image;
}

}  // namespace sg
