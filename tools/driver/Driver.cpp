/*
 * Runs the game one frame at a time and feeds it input in place of a player. `launch` builds the
 * Runtime, and nearly everything after that goes through `step`, which lets a frame's time pass,
 * polls the network and steps the engine. Commands find their target on the screen, send touches
 * or keys, and step so that the game can respond. Waiting is counted in frames, not in measured
 * time.
 */
#include "driver/Driver.h"

#include <cmath>
#include <thread>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "driver/Screen.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "main/Runtime.h"

namespace sg::tools {
namespace {

constexpr int kDragFrames = 6;
/// In the background nothing moves, so longer steps do.
constexpr double kBackgroundStep = 1;

// Rounds to the nearest frame, so less than half a frame becomes none.
int64_t framesIn(double seconds) {
  return std::llround(seconds / kFrameTime);
}

}  // namespace

// The parameter has been moved from once the first member is set, so the others read
// `this->options`. That member must stay declared ahead of those that use it.
Driver::Driver(DriverOptions options, NativeCaller& native)
    : options(std::move(options)),
      isRelease(!this->options.debug),
      clock(static_cast<double>(this->options.now.value_or(SystemClock().now()))),
      native_(native),
      random_(this->options.seed) {}

Driver::~Driver() {
  quit();
}

void Driver::launch(const ServerPreparation& prepare) {
  if (isRunning()) throw DriverError("the game is already running");
  // Clears away a runtime whose game ended by itself.
  quit();
  // A server address in the options or the settings means real time; otherwise the virtual clock
  // is used.
  isRealTime_ = options.game.serverUrl || !Settings::load(options.game.settingsFile).launchSrvHeader.empty();
  const Clock& gameClock = isRealTime_ ? static_cast<const Clock&>(systemClock_) : clock;
  runtime_ = std::make_unique<Runtime>(options.game, Surroundings{.clock = gameClock,
                                                                  .random = random_,
                                                                  .native = native_,
                                                                  .platform = platform,
                                                                  .isRelease = isRelease,
                                                                  .isSilent = true});
  // Must come between building the runtime and starting it, so that the server is ready before the
  // first request.
  if (prepare) prepare(server());
  runtime_->start();
  step();
}

// Can be called repeatedly: without a running game it only drops what is left of the runtime.
void Driver::quit() {
  if (isRunning()) runtime_->engine().quit();
  runtime_.reset();
}

bool Driver::isRunning() const {
  return runtime_ && !gDirector->hasEnded();
}

Runtime& Driver::runtime() {
  if (!isRunning()) throw DriverError("the game is not running");
  return *runtime_;
}

// Asks for a runtime and not a running game, because `launch` calls this before the start.
server::Server& Driver::server() {
  if (!runtime_ || !runtime_->server()) throw DriverError("the built-in server is not running");
  return *runtime_->server();
}

void Driver::passTime(double seconds) {
  if (!isRealTime_) return clock.advance(seconds);
  const auto span =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
  // Each deadline follows from the last one, so the work done in a frame does not add to its
  // length. With a span of 10 ms and a deadline of 100, arriving at 104 sleeps until 110. Arriving
  // at 125 goes on at once and counts from there, without a burst of frames to catch up.
  due_ = std::max(due_, std::chrono::steady_clock::now() - span) + span;
  std::this_thread::sleep_until(due_);
}

void Driver::step() {
  // Time passes first, so the engine's step sees the new time, and it passes even when no game
  // runs.
  passTime(kFrameTime);
  if (!isRunning()) return;
  runtime_->pollNetwork();
  runtime_->engine().step();
}

void Driver::wait(double seconds) {
  int64_t frames = framesIn(seconds);
  for (; frames > 0 && isRunning(); --frames) step();
  // If the game ends early, the frames left over pass in one stretch; otherwise this is 0.
  passTime(static_cast<double>(frames) * kFrameTime);
}

// The condition is tested before the first frame and again after the last, so a time of 0 still
// tests it once.
bool Driver::waitFor(const std::function<bool()>& condition, double seconds) {
  for (int64_t frames = framesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    step();
  }
  return true;
}

void Driver::until(std::string_view target, double seconds) {
  // Called only for its exception when the game is not running.
  runtime();
  if (!waitFor([&] { return !gDirector->isInTransition() && screen::pointOf(target); }, seconds)) {
    throw DriverError(fmt::format("{} did not show within {} s; {} shows {}", target, seconds,
                                  screen::sceneName(), toJsonText(screen::texts())));
  }
}

void Driver::untilGone(std::string_view target, double seconds) {
  runtime();
  if (!waitFor([&] { return !screen::find(target); }, seconds)) {
    throw DriverError(fmt::format("{} still shows after {} s", target, seconds));
  }
}

Vec2 Driver::locate(std::string_view target) {
  runtime();
  if (const auto point = screen::pointOf(target)) return *point;
  throw DriverError(
      fmt::format("no {} is visible; {} shows {}", target, screen::sceneName(), toJsonText(screen::texts())));
}

// The point is found once, so the release lands where the press did even if the target moves. The
// frame between them lets the game see the touch held down.
void Driver::tap(std::string_view target) {
  const Vec2 point = locate(target);
  gInput->touchBegan(point);
  step();
  gInput->touchEnded(point);
  step();
}

// Both ends are found before the touch begins, since it may change the screen. The finger moves by
// equal parts, halfway at frame 3 of 6.
void Driver::drag(std::string_view from, std::string_view to) {
  const Vec2 start = locate(from);
  const Vec2 end = locate(to);
  gInput->touchBegan(start);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    step();
    gInput->touchMoved(glm::mix(start, end, static_cast<float>(frame) / kDragFrames));
  }
  // Gives the game a frame with the finger at the end before it lifts.
  step();
  gInput->touchEnded(end);
  step();
}

void Driver::type(std::string_view text) {
  runtime();
  if (!gInput->typeText(text)) throw DriverError("no field is being edited");
  step();
}

void Driver::key(Key key) {
  runtime();
  // A key press reports nothing back, so the field is checked first.
  if (!gInput->isEditingText()) throw DriverError("no field is being edited");
  gInput->keyDown(key);
  gInput->keyUp(key);
  step();
}

void Driver::back() {
  runtime();
  gInput->keyDown(Key::kBack);
  gInput->keyUp(Key::kBack);
  step();
}

void Driver::accelerate(double x, double y, double z) {
  runtime();
  gAccelerometer->accelerate({.x = x, .y = y, .z = z, .timestamp = clock.steadyTime()});
  step();
}

// Passes the time in long steps while still serving the network: 2.5 seconds take steps of 1, 1
// and 0.5. The last step plays a normal frame in the foreground.
void Driver::background(double seconds) {
  Engine& engine = runtime().engine();
  engine.enterBackground();
  for (double left = seconds; left > 0; left -= kBackgroundStep) {
    passTime(std::min(left, kBackgroundStep));
    runtime_->pollNetwork();
    engine.step();
  }
  engine.enterForeground();
  step();
}

void Driver::shot(const std::filesystem::path& file) {
  if (!runtime().engine().screenshot(file)) throw DriverError("can't write " + file.string());
}

Json Driver::stats() {
  // Comes first because `runtime` throws when no game is running.
  const size_t drawCalls = runtime().engine().countDrawCalls();
  return {{"scene", screen::sceneName()},
          {"nodes", screen::nodeCount()},
          {"drawCalls", drawCalls},
          {"errors", diagnostics.errorCount()},
          {"missing", diagnostics.missing()}};
}

}  // namespace sg::tools
