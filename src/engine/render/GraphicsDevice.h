#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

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

  /// A texture's pixels on the device, of the size that they were given at.
  struct DeviceTexture {
    unsigned id = 0;
    PixelSize size;
  };

  /// The software renderer compiles code for each state that it first draws with: milliseconds, tens of
  /// them while its cache is cold. The device's first frames draw with every state that the renderer uses, a
  /// few a frame, unseen beneath the clear, so that a popup that opens later finds them ready.
  struct WarmUp {
    std::vector<Material> states;
    std::vector<std::shared_ptr<Texture>> textures;
    size_t done = 0;
  };

  static WarmUp statesToWarm();
  void warmUp(const Viewport& viewport);
  void bindOffscreen(PixelSize size);
  /// Hands these vertices to the device in one go; draw calls then name a range of them.
  void loadVertices(std::span<const Vertex> vertices);
  void paintBatch(const Material& material, const Viewport& viewport, size_t first, size_t count);
  void bindTexture(Texture& texture);
  void freeDeadTextures();

  std::map<Shader, ShaderProgram> programs_;
  std::map<std::weak_ptr<Texture>, DeviceTexture, std::owner_less<>> textures_;
  Offscreen offscreen_;
  /// A frame's vertices, every batch's one after the other. A software renderer spends a good part of a draw
  /// call on taking vertices from the program's memory, so they go over once a frame.
  unsigned vertexBuffer_ = 0;
  std::vector<Vertex> frameVertices_;
  WarmUp warmUp_ = statesToWarm();
  int framesPainted_ = 0;
};

}  // namespace sg
