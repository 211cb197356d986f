/*
 * Opens an SDL window with an OpenGL ES 2 context, either shown or hidden, and carries frames,
 * text input and clipboard text. Both ways of opening start video first, then create the window
 * and its context, and answer with nothing on success. Whatever was acquired before a failure
 * stays in the members until the destructor releases it. Only the shown window sets `isShown_`,
 * which the text input and clipboard methods check before they touch the desktop.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

namespace sg {
namespace {

constexpr PixelSize kSmallestWindow{180, 320};

/// Leaves room for the title bar and the desktop's panels.
PixelSize fitDesktop(Size design) {
  constexpr float kShareOfDesktop = 0.9F;
  // The design size stands in unless SDL fills in the real bounds. A 720 by 1280 design on 1920 by
  // 1040 usable points is limited by height: the scale is about 0.73 and the window about 526 by
  // 936.
  SDL_Rect desktop{0, 0, static_cast<int>(design.width), static_cast<int>(design.height)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float scale = kShareOfDesktop * std::min(static_cast<float>(desktop.w) / design.width,
                                                 static_cast<float>(desktop.h) / design.height);
  return {static_cast<int>(design.width * scale), static_cast<int>(design.height * scale)};
}

/// With no display to be found, SDL falls back to a driver that shows nothing.
bool fellBackToNoDisplay() {
  // Needs video to be running: before that SDL has no current driver and answers null, which a
  // `string_view` can't be made from.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  // A driver that the user named in the environment is a choice, not a fallback, and is accepted.
  return (driver == "offscreen" || driver == "dummy") && (!wanted || *wanted == '\0');
}

}  // namespace

Window::~Window() {
  // Released in the reverse order of creation, each only if it was acquired, since opening may
  // have stopped halfway.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (hasVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<std::string> Window::open(const std::string& title, std::optional<PixelSize> size,
                                        Size design) {
  // SDL holds the screensaver off by default and reads this hint as video starts, so it has to be
  // set before `startVideo`.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Where Wayland can't be, its library would print a complaint of its own when SDL tried it.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (auto failure = startVideo()) return failure;
  if (fellBackToNoDisplay()) return "there is no display to open a window on";
  if (auto failure =
          create(title, size.value_or(fitDesktop(design)), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    return failure;
  }
  SDL_SetWindowMinimumSize(window_, kSmallestWindow.width, kSmallestWindow.height);
  SDL_GL_SetSwapInterval(1);
  // SDL may begin with text input switched on; it should run only between `startTextInput` and
  // `stopTextInput`.
  SDL_StopTextInput();
  isShown_ = true;
  return std::nullopt;
}

std::optional<std::string> Window::openOffscreen() {
  // A hint of normal priority would lose to the environment variable SDL_VIDEODRIVER; an override
  // wins.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody reads the events of an unseen window, so signals must keep their usual effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  auto failure = startVideo();
  // Both hints are reset before the result is looked at, so that after a failure too a later
  // `open` is free to choose its driver.
  SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return failure ? failure : create("", {1, 1}, SDL_WINDOW_HIDDEN);
}

std::optional<std::string> Window::startVideo() {
  // SDL counts the starts of a subsystem and the destructor undoes one, so video that is already
  // running is not started again.
  hasVideo_ = hasVideo_ || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!hasVideo_) return fmt::format("there is no display to open a window on ({})", SDL_GetError());
  return std::nullopt;
}

std::optional<std::string> Window::create(const std::string& title, PixelSize size, unsigned flags) {
  // SDL picks the pixel format as it creates the window, so the attributes must be set before
  // that.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto buffer : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(buffer, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                             size.height, flags | SDL_WINDOW_OPENGL);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  // Covers both failures, since the context stays null when there is no window to make it for.
  if (!context_) return fmt::format("can't draw with OpenGL ES 2 ({})", SDL_GetError());
  return std::nullopt;
}

PixelSize Window::getPixelSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

float Window::getPixelsPerPoint() const {
  int points = 0;
  SDL_GetWindowSize(window_, &points, nullptr);
  return static_cast<float>(getPixelSize().width) / static_cast<float>(std::max(points, 1));
}

void Window::present() {
  SDL_GL_SwapWindow(window_);
}

void Window::startTextInput(const Rect& area) {
  if (!isShown_) return;
  // SDL wants the field in window points: at 2 pixels a point, 300 pixels become 150.
  const auto toPoints = [scale = getPixelsPerPoint()](float pixels) {
    return static_cast<int>(pixels / scale);
  };
  const SDL_Rect field{toPoints(area.x), toPoints(area.y), toPoints(area.width), toPoints(area.height)};
  SDL_SetTextInputRect(&field);
  SDL_StartTextInput();
}

void Window::stopTextInput() {
  if (isShown_) SDL_StopTextInput();
}

std::string Window::getClipboardText() const {
  if (!isShown_) return ownClipboard_;
  // SDL hands over a buffer that must go back to `SDL_free`; the returned string is built before
  // that happens.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Window::setClipboardText(const std::string& text) {
  if (isShown_) {
    SDL_SetClipboardText(text.c_str());
  } else {
    ownClipboard_ = text;
  }
}

}  // namespace sg
