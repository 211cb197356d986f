#include "engine/scene/Engine.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include <malloc.h>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Scheduler.h"
#include "engine/base/ScopedGlobal.h"
#include "engine/files/Files.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Input.h"
#include "engine/input/WindowEvents.h"
#include "engine/net/Network.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/render/text/FontCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePacer.h"
#include "engine/scene/FrameStats.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr std::chrono::milliseconds kBackgroundNap{100};

PixelSize initialSize(const EngineOptions& options) {
  const auto [width, height] = options.design.size;
  return options.windowSize.value_or(PixelSize{static_cast<int>(width), static_cast<int>(height)});
}

/// A service, and the global that points at it while it lives.
template <class T>
struct Published {
  template <class... Args>
  explicit Published(T*& global, Args&&... args)
      : service(std::forward<Args>(args)...), guard(global, service) {}

  T* operator->() { return &service; }

  T service;
  ScopedGlobal<T> guard;
};

/// Sheets of several megabytes are decoded, handed to the graphics device and let go. After the first such
/// block is freed the C library would raise its threshold for mapping blocks of their own, and keep the next
/// sheets in its heap, whose pages stay resident once they are free. A fixed threshold gives each one back
/// when it goes. Below it, a popup's smaller sheets and the device's copies of them take pages of the heap
/// that earlier ones freed, rather than new pages that the system must clear first, a millisecond a megabyte.
///
/// The renderer's thread takes a megabyte or two of the heap for each frame's draw calls and frees it when
/// the frame is painted. Given back at once, those pages would be mapped afresh in the next frame, a few
/// hundred faults each; kept, they cost nothing that the frame before did not hold already.
void giveLargeBlocksBack() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 4 * 1024 * 1024;
  constexpr int kFramesHeap = 4 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kFramesHeap);
#endif
}

}  // namespace

struct Engine::Services {
  Services(Engine& owner, EngineOptions engineOptions)
      : options(std::move(engineOptions)), engine(gEngine, owner) {}

  /// Collects the frame's draw calls.
  void record() {
    const Viewport& viewport = director->getViewport();
    fonts->atlas().beginFrame(viewport.pixelsPerUnit);
    textures->suitDensity(viewport.pixelsPerUnit);
    renderer.beginFrame(viewport.visibleSize, viewport.pixelsPerUnit);
    guarded([this] {
      director->draw(renderer);
      if (stats) stats->draw(renderer);
    });
  }

  /// Before a frame is recorded for painting.
  void countFrame() {
    if (stats) stats->countFrame(gClock->steadyTime());
  }
  /// After it is painted.
  void countDrawCalls() {
    if (stats) stats->setDrawCalls(renderer.batches().size());
  }

  GraphicsDevice& device() {
    if (!window->hasContext()) {
      if (const auto failure = window->openOffscreen()) throw std::runtime_error(*failure);
    }
    if (!graphics) graphics.emplace();
    return *graphics;
  }

  EngineOptions options;
  ScopedGlobal<Engine> engine;
  Published<Scheduler> scheduler{gScheduler};
  Published<Files> files{gFiles, options.resourceRoot, options.writablePath};
  Published<Window> window{gWindow};
  Published<Audio> audio{gAudio, files.service, AudioOptions{.silent = options.isSilent}};
  Published<Network> network{gNetwork, *gClock};
  std::optional<GraphicsDevice> graphics;
  Renderer renderer;
  Published<TextureCache> textures{gTextures};
  Published<SpriteFrameCache> spriteFrames{gSpriteFrames};
  Published<FontCache> fonts{gFonts};
  Published<Layouts> layouts{gLayouts};
  Published<Director> director{gDirector, scheduler.service, options.design, initialSize(options)};
  Published<Input> input{gInput, director.service, window.service};
  Published<Accelerometer> accelerometer{gAccelerometer};
  std::optional<FrameStats> stats;
};

Engine::Engine(const EngineOptions& options) : services_(std::make_unique<Services>(*this, options)) {
  giveLargeBlocksBack();
  services_->textures->suitDensity(services_->director->getViewport().pixelsPerUnit);
}

Engine::~Engine() {
  services_->director->clearScenes();
}

std::optional<std::string> Engine::openWindow() {
  const EngineOptions& options = services_->options;
  auto failure = services_->window->open(options.title, options.windowSize, options.design.size);
  if (!failure) resize(services_->window->getPixelSize());
  return failure;
}

void Engine::run(const std::function<void()>& poll) {
  FramePacer pacer(*gClock);
  const auto goesOn = [this] { return !services_->director->hasEnded(); };
  while (goesOn()) {
    if (services_->window->isShown()) dispatchWindowEvents(*this);
    if (isInBackground_) {
      guarded(poll);
      std::this_thread::sleep_for(kBackgroundNap);
      continue;
    }
    const int frames = pacer.takeDueFrames();
    for (int frame = 0; frame < frames && goesOn(); ++frame) {
      guarded(poll);
      step();
    }
    if (frames > 0 && goesOn()) guarded([this] { draw(); });
    pacer.sleepUntilNextFrame();
  }
}

void Engine::step() {
  services_->director->step();
}

void Engine::draw() {
  const bool isShown = services_->window->isShown();
  services_->countFrame();
  services_->record();
  services_->device().paint(services_->renderer.batches(), services_->director->getViewport(),
                            isShown ? PaintTarget::kWindow : PaintTarget::kOffscreen);
  services_->countDrawCalls();
  if (isShown) services_->window->present();
  ++framesDrawn_;
}

void Engine::prepareTexture(Texture& texture) {
  services_->device().prepare(texture);
}

void Engine::finishDrawing() {
  if (services_->graphics) services_->graphics->finish();
}

Image Engine::capture() {
  services_->countFrame();
  services_->record();
  GraphicsDevice& device = services_->device();
  device.paint(services_->renderer.batches(), services_->director->getViewport(), PaintTarget::kOffscreen);
  services_->countDrawCalls();
  ++framesDrawn_;
  return device.readOffscreen();
}

bool Engine::screenshot(const std::filesystem::path& path) {
  return capture().savePng(path);
}

size_t Engine::countDrawCalls() {
  services_->record();
  return services_->renderer.batches().size();
}

void Engine::setDisplayStats(bool isShown) {
  if (isShown == services_->stats.has_value()) return;
  if (isShown) {
    services_->stats.emplace();
  } else {
    services_->stats.reset();
  }
}

bool Engine::isDisplayStats() const {
  return services_->stats.has_value();
}

std::string Engine::getStatsText() const {
  return services_->stats ? services_->stats->getText() : std::string();
}

void Engine::forgetResources() {
  services_->spriteFrames->clear();
  services_->textures.service = {};
  services_->fonts->forgetFonts();
  services_->layouts->forgetDocuments();
}

void Engine::enterBackground() {
  if (std::exchange(isInBackground_, true)) return;
  setFocused(false);
  notify(&ApplicationObserver::onEnterBackground);
}

void Engine::enterForeground() {
  if (!std::exchange(isInBackground_, false)) return;
  notify(&ApplicationObserver::onEnterForeground);
  setFocused(true);
}

void Engine::setFocused(bool isFocused) {
  if (std::exchange(isFocused_, isFocused) == isFocused) return;
  if (!isFocused) services_->input->cancelTouch();
  notify(isFocused ? &ApplicationObserver::onBecomeActive : &ApplicationObserver::onResignActive);
}

void Engine::resize(PixelSize size) {
  services_->director->setWindowSize(size);
  // Before the next frame, so that the sheets that load until then are read at the window's density.
  services_->textures->suitDensity(services_->director->getViewport().pixelsPerUnit);
}

void Engine::quit() {
  if (services_->director->hasEnded()) return;
  services_->director->end();
  services_->input->cancelTouch();
  notify(&ApplicationObserver::onQuit);
}

void Engine::notify(void (ApplicationObserver::*event)()) {
  if (observer_) guarded([&] { (observer_->*event)(); });
}

}  // namespace sg
