/*
 * Drains SDL's event queue and translates each event into a call on gInput, gAccelerometer or the
 * engine. Mouse positions are converted to design units first, and key codes to the few keys the
 * game knows. Printable text does not pass through the key path but arrives as SDL's own text
 * events. The global director, window and input must be set before events are dispatched.
 */
#include "engine/input/WindowEvents.h"

#include <optional>

#include <SDL.h>

#include "engine/input/Accelerometer.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"

namespace sg {
namespace {

Vec2 toDesign(int x, int y) {
  // SDL reports the mouse in window points, while the viewport converts from pixels. On a display
  // with 2 pixels per point, the point (100, 50) is the pixel (200, 100).
  return gDirector->getViewport().toDesign(Vec2{x, y} * gWindow->getPixelsPerPoint());
}

// Nothing for other keys, which lets dispatchKey test them for the paste shortcut.
std::optional<Key> toKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::kBack;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::kEnter;
    case SDLK_BACKSPACE: return Key::kBackspace;
    case SDLK_DELETE: return Key::kDelete;
    case SDLK_LEFT: return Key::kLeft;
    case SDLK_RIGHT: return Key::kRight;
    case SDLK_UP: return Key::kUp;
    case SDLK_DOWN: return Key::kDown;
    case SDLK_HOME: return Key::kHome;
    case SDLK_END: return Key::kEnd;
    default: return std::nullopt;
  }
}

bool isPaste(const SDL_Keysym& key) {
  // Ctrl+V or Shift+Insert. KMOD_CTRL and KMOD_SHIFT cover the left and the right key alike.
  return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void dispatchKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  if (const auto key = toKey(event.keysym.sym)) {
    isDown ? gInput->keyDown(*key) : gInput->keyUp(*key);
  } else if (isDown && isPaste(event.keysym)) {
    gInput->paste();
  }
}

void dispatchButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = toDesign(event.x, event.y);
  const auto [width, height] = gDirector->getVisibleSize();
  // A release counts wherever it happens, because a drag may leave the visible area and its touch
  // must still end. Only a press has to lie inside.
  if (event.state == SDL_RELEASED) {
    gInput->touchEnded(position);
  } else if (Rect{0, 0, width, height}.contains(position)) {
    gInput->touchBegan(position);
  }
}

// Several window events lead to the same engine call: hidden and minimised both mean the
// background, while shown, restored and maximised mean the foreground. Losing the focus is
// reported separately and does not by itself send the game to the background.
void dispatchWindowChange(const SDL_WindowEvent& event, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return engine.resize(gWindow->getPixelSize());
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return engine.enterBackground();
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return engine.enterForeground();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.setFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.setFocused(false);
    default: return;
  }
}

void dispatchSensor(const SDL_SensorEvent& event) {
  // Null when the sensor was closed while its event was still waiting in the queue.
  SDL_Sensor* sensor = SDL_SensorFromInstanceID(event.which);
  if (sensor == nullptr || SDL_SensorGetType(sensor) != SDL_SENSOR_ACCEL) return;
  // In metres per second squared; phones and the game count in gravities.
  gAccelerometer->accelerate({.x = event.data[0] / SDL_STANDARD_GRAVITY,
                              .y = event.data[1] / SDL_STANDARD_GRAVITY,
                              .z = event.data[2] / SDL_STANDARD_GRAVITY,
                              .timestamp = event.timestamp / 1000.0});
}

void dispatch(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT: return engine.quit();
    case SDL_WINDOWEVENT: return dispatchWindowChange(event.window, engine);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return dispatchButton(event.button);
    case SDL_MOUSEMOTION: return gInput->touchMoved(toDesign(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return gInput->turnWheel(toDesign(event.wheel.mouseX, event.wheel.mouseY),
                               {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return dispatchKey(event.key);
    case SDL_TEXTEDITING: return gInput->composeText(event.edit.text);
    // typeText returns a bool, so unlike its neighbours it cannot stand in the return statement of
    // a void function.
    case SDL_TEXTINPUT: gInput->typeText(event.text.text); return;
    case SDL_SENSORUPDATE: return dispatchSensor(event.sensor);
    default: return;
  }
}

}  // namespace

void dispatchWindowEvents(Engine& engine) {
  // Runs until the queue is empty, so one call handles everything waiting, in order of arrival.
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) dispatch(event, engine);
}

}  // namespace sg
