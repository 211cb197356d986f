#pragma once

#include <filesystem>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"
#include "engine/render/Window.h"

namespace sg::tools {

/// The least any frame of the game costs: the engine's window and graphics device with nothing of the game
/// behind them, painting one background and 200 blended pictures of 90 by 90.
class Floor {
 public:
  static constexpr int kSprites = 200;
  static constexpr float kSpriteSide = 90;

  /// Takes its pictures from the game's resources. Throws when there is no window or picture to be had.
  explicit Floor(const std::filesystem::path& resources);

  /// Batches and paints one frame, and waits until it is painted. The sprites drift a little each frame.
  void drawFrame();
  size_t countDrawCalls() const { return renderer_.batches().size(); }

 private:
  Window window_;
  Viewport viewport_;
  TexturePtr background_;
  TexturePtr sprite_;
  Renderer renderer_;
  std::optional<GraphicsDevice> device_;
  int frame_ = 0;
};

}  // namespace sg::tools
