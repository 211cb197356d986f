#pragma once

namespace sg {

class Engine;

/// Hands what has happened to the open window to `gInput` and the engine: the mouse is the finger, Escape the
/// back key, and minimising goes to the background. The device's accelerometer goes to `gAccelerometer`.
void dispatchWindowEvents(Engine& engine);

}  // namespace sg
