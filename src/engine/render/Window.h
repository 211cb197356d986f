#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace sg {

/// The game's window and its OpenGL context. Until it is opened it touches nothing of the system.
class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Without a size, the window is as large as the desktop allows in the shape of `design`. Both answer with
  /// the reason when they fail.
  std::optional<std::string> open(const std::string& title, std::optional<PixelSize> size, Size design);
  /// Makes a context that needs no display.
  std::optional<std::string> openOffscreen();

  bool hasContext() const { return context_ != nullptr; }
  bool isShown() const { return isShown_; }
  PixelSize getPixelSize() const;
  /// Above 1 on a dense screen whose desktop counts in points.
  float getPixelsPerPoint() const;
  void present();

  /// `area` is in pixels from the top left.
  void startTextInput(const Rect& area);
  void stopTextInput();

  /// The desktop's clipboard while the window is shown, else one of our own.
  std::string getClipboardText() const;
  void setClipboardText(const std::string& text);

 private:
  std::optional<std::string> startVideo();
  std::optional<std::string> create(const std::string& title, PixelSize size, unsigned flags);

  bool hasVideo_ = false;
  bool isShown_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string ownClipboard_;
};

inline Window* gWindow = nullptr;

}  // namespace sg
