#include "Children.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BusyHome.h"
#include "Floor.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/mail/MailPopups.h"
#include "driver/Screen.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/FileIo.h"
#include "engine/base/Json.h"
#include "engine/input/WindowEvents.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePacer.h"
#include "main/Runtime.h"

namespace sg::tools {
namespace {

constexpr PixelSize kWindow{720, 1280};

int64_t steadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double millisecondsSince(int64_t start) {
  return static_cast<double>(steadyNanoseconds() - start) / 1e6;
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool isHomeShowing() {
  return screen::sceneName() == "HomeScene" && !gDirector->isInTransition();
}

/// The game as its own executable plays it: on the system's clock, in a window, with a server of its own.
/// The window is one of SDL's offscreen driver, which draws as a desktop's would but shows nothing.
class RealGame {
 public:
  explicit RealGame(const std::filesystem::path& dataFolder)
      : runtime_({.dataFolder = dataFolder, .windowSize = kWindow},
                 {.clock = clock_, .random = random_, .native = desktop_, .isRelease = true}) {
    if (const auto failure = engine().openWindow()) throw std::runtime_error(*failure);
    runtime_.start();
  }

  Engine& engine() { return runtime_.engine(); }

  /// The first turn of the game's frame loop.
  void drawFirstFrame() {
    runtime_.pollNetwork();
    engine().step();
    engine().draw();
    engine().finishDrawing();
  }

  /// The game's frame loop, which ends once a frame drawn while the condition holds is painted.
  void playUntil(const std::function<bool()>& isDone) {
    FramePacer pacer(clock_);
    while (!gDirector->hasEnded()) {
      dispatchWindowEvents(engine());
      const int frames = pacer.takeDueFrames();
      for (int frame = 0; frame < frames; ++frame) {
        runtime_.pollNetwork();
        engine().step();
      }
      if (frames > 0) {
        engine().draw();
        engine().finishDrawing();
        if (isDone()) return;
      }
      pacer.sleepUntilNextFrame();
    }
  }

  /// The loop itself, which polls the network also in the background, until `keepsOn` answers false there.
  void runWhile(const std::function<bool()>& keepsOn) {
    engine().run([&] {
      runtime_.pollNetwork();
      if (!keepsOn()) engine().quit();
    });
  }

 private:
  Diagnostics diagnostics_;
  SystemClock clock_;
  Random random_{1};
  NativeCaller desktop_;
  Runtime runtime_;
};

Json firstFrame(int64_t start, const std::filesystem::path& dataFolder) {
  RealGame game(dataFolder);
  game.drawFirstFrame();
  return {{"ms", millisecondsSince(start)}};
}

Json floorFirstFrame(int64_t start) {
  Floor floor(executableFolder());
  floor.drawFrame();
  return {{"ms", millisecondsSince(start)}};
}

Json reachHome(int64_t start, const std::filesystem::path& dataFolder) {
  RealGame game(dataFolder);
  game.playUntil(isHomeShowing);
  const double milliseconds = millisecondsSince(start);
  game.engine().quit();
  return {{"ms", milliseconds}};
}

/// On the driver's virtual clock, the time that a second start spends is the waits that the game itself
/// schedules, rounded up to whole frames.
Json scriptedWaits(const std::filesystem::path& dataFolder) {
  NativeCaller desktop;
  Driver driver({.game = {.dataFolder = dataFolder, .windowSize = kWindow}}, desktop);
  driver.launch();
  driver.until("HomeScene");
  driver.quit();
  const double launched = driver.clock.steadyTime();
  driver.launch();
  driver.until("HomeScene");
  return {{"ms", (driver.clock.steadyTime() - launched) * 1000}};
}

Json minimised(const std::filesystem::path& dataFolder) {
  constexpr double kSettling = 1;
  constexpr double kMeasured = 10;
  RealGame game(dataFolder);
  game.playUntil(isHomeShowing);
  game.engine().enterBackground();

  const auto entered = std::chrono::steady_clock::now();
  std::optional<std::pair<double, size_t>> begun;
  double wall = 0;
  double cpu = 0;
  size_t frames = 0;
  game.runWhile([&] {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - entered).count();
    if (elapsed < kSettling) return true;
    if (!begun) begun.emplace(cpuSeconds(), game.engine().countFramesDrawn());
    wall = elapsed - kSettling;
    cpu = cpuSeconds() - begun->first;
    frames = game.engine().countFramesDrawn() - begun->second;
    return wall < kMeasured;
  });
  return {{"core", cpu / wall}, {"frames", frames}, {"seconds", wall}};
}

/// The busy screen, drawn at every frame, the two largest popups opened on it, and a letter with emoji.
Json busyMemory(const std::filesystem::path& dataFolder) {
  BusyHome home(dataFolder);
  home.start();
  Engine& engine = home.driver().runtime().engine();
  // Each frame waits for its painting, as the floor's frames do: off screen nothing else holds the game
  // back, and the graphics device would queue frames up and hold their memory.
  const auto drawFor = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      home.step();
      engine.draw();
      engine.finishDrawing();
    }
  };
  drawFor(300);
  for (const auto show : {+[] { return alertRoot().guns().showTujianAlert(); },
                          +[] { return alertRoot().cashout().showHongzuanAlert(); }}) {
    show();
    drawFor(30);
    home.dismissPopups();
  }
  // The mailbox and its newest letter, whose emoji come from the colour face.
  alertRoot().mail().showMailAlert();
  drawFor(30);
  home.driver().tap("MailAlertLayer/text:维护补偿");
  drawFor(30);
  home.dismissPopups();
  drawFor(300);
  return Json::object();
}

Json floorMemory() {
  Floor floor(executableFolder());
  for (int frame = 0; frame < 300; ++frame) floor.drawFrame();
  return Json::object();
}

Json hourOfPlay(const std::filesystem::path& dataFolder) {
  BusyHome home(dataFolder);
  home.start();
  const auto start = std::chrono::steady_clock::now();
  home.play(3600);
  return {{"seconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()},
          {"errors", home.driver().diagnostics.errorCount()}};
}

Json measure(const std::string& mode, int64_t start, const std::vector<std::string>& args) {
  const auto folder = [&args] {
    if (args.empty()) throw std::runtime_error("no data folder given");
    return std::filesystem::path(args.front());
  };
  if (mode == "first-frame") return firstFrame(start, folder());
  if (mode == "floor-first-frame") return floorFirstFrame(start);
  if (mode == "home") return reachHome(start, folder());
  if (mode == "scripted-waits") return scriptedWaits(folder());
  if (mode == "minimised") return minimised(folder());
  if (mode == "busy-memory") return busyMemory(folder());
  if (mode == "floor-memory") return floorMemory();
  if (mode == "hour") return hourOfPlay(folder());
  throw std::runtime_error("no such measurement: " + mode);
}

}  // namespace

ChildResult runChild(const std::string& mode, const std::vector<std::string>& args) {
  int answers[2];
  if (pipe(answers) != 0) throw std::runtime_error("can't make a pipe");
  std::vector<std::string> words{executableFolder() / "sixteen-bench", "--child", mode,
                                 std::to_string(steadyNanoseconds())};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    dup2(answers[1], STDOUT_FILENO);
    close(answers[0]);
    close(answers[1]);
    execv(argv.front(), argv.data());
    _exit(127);
  }
  close(answers[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t got = 0; (got = read(answers[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(answers[0]);

  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto line = output.rfind('{');
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || line == std::string::npos) {
    throw std::runtime_error(fmt::format("the measurement {} failed: {}", mode, output));
  }
  ChildResult result{.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024};
  const Json answer = parseJson(output.substr(line));
  for (const auto& [name, value] : answer.items()) {
    if (!value.is_number())
      throw std::runtime_error(fmt::format("the measurement {} answered {}", mode, output));
    result.answer[name] = value.get<double>();
  }
  return result;
}

int childMain(int argc, char** argv) {
  if (argc < 4) {
    fmt::print(stderr, "usage: sixteen-bench --child MODE START [ARGS...]\n");
    return 2;
  }
  // The game prints to standard output too; only the answer goes there.
  std::FILE* answer = fdopen(dup(STDOUT_FILENO), "w");
  dup2(STDERR_FILENO, STDOUT_FILENO);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  try {
    const Json result = measure(argv[2], std::stoll(argv[3]), {argv + 4, argv + argc});
    fmt::print(answer, "{}\n", toJsonText(result));
    std::fclose(answer);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "sixteen-bench {}: {}\n", argv[2], error.what());
    return 1;
  }
}

}  // namespace sg::tools
