#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Shaders.h"
#include "engine/render/Viewport.h"

namespace sg {

enum class PaintTarget { kWindow, kOffscreen };

/// Paints batches with the current OpenGL ES context. What it makes there ends with that context; a texture's
/// copy also ends with the texture.
class GraphicsDevice {
 public:
  GraphicsDevice();

  void paint(std::span<const Batch> batches, const Viewport& viewport, PaintTarget target);
  /// Hands the texture's pixels over now rather than when it is first drawn.
  void prepare(Texture& texture);
  /// Waits until everything given so far is painted. Until then a frame's cost is not known.
  void finish();
  /// What was last painted off screen.
  Image readOffscreen() const;

 private:
  struct Offscreen {
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned stencil = 0;
    PixelSize size;
  };

  void bindOffscreen(PixelSize size);
  void paintBatch(const Batch& batch, const Viewport& viewport);
  void bindTexture(Texture& texture);
  void freeDeadTextures();

  std::map<Shader, ShaderProgram> programs_;
  std::map<std::weak_ptr<Texture>, unsigned, std::owner_less<>> textures_;
  Offscreen offscreen_;
};

}  // namespace sg
