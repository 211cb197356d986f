/*
 * Runs the benchmarks and prints their figures beside the targets they must reach. The benchmark
 * functions share one Bench through gBench: they play a game inside this process, time its frames
 * on the wall clock and the thread's processor clock, and add figures and remarks to the shared
 * report. The floor benchmark has to run before the painted busy frame, whose target is derived
 * from it. Once that game is gone, measureProcesses takes start times, memory and idle cost from
 * children, unless --frames-only was given. The same executable also serves as the child when its
 * first argument is --child.
 */
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "BusyHome.h"
#include "Children.h"
#include "Floor.h"
#include "Popups.h"
#include "Report.h"
#include "app/views/AlertRootLayer.h"
#include "engine/base/FileIo.h"
#include "engine/base/Strings.h"
#include "main/Runtime.h"

namespace sg::tools {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// At 1800 frames the 99th percentile is the 1782nd smallest sample, so a handful of odd frames
// doesn't decide it.
constexpr int kBusyFrames = 1800;
constexpr int kPaintedFrames = 300;
constexpr int kFramesBeforeATap = 60;
constexpr int kStarts = 5;

// Reads the processor time of the calling thread alone, so work that other threads do for a frame
// is not in it. For example, 2 s and 500000 ns give 2000.5 ms.
double threadCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// What a painted frame took of the main thread's processor time, where the draw calls cost what they cost
/// before the renderer's threads paint; it leaves out the time that other programs took.
struct FrameCpu {
  std::vector<double> samples;

  // Both readings have to come from the same thread, so the work must run to its end inside this
  // call. Each call adds one sample.
  template <class Work>
  void measure(Work&& work) {
    const double before = threadCpuMilliseconds();
    work();
    samples.push_back(threadCpuMilliseconds() - before);
  }
  double median() const { return Spread::of(samples).median; }
};

/// What the benchmarks of one run share.
struct Bench {
  std::filesystem::path scratch;
  // Stays null until busyHome() is first called, and is reset before the child processes are
  // measured.
  std::unique_ptr<BusyHome> home;
  Report report;
  // Written by floorFrame() and read by busyFramePainted(), which multiplies its median into a
  // target.
  Spread floorFrame;
  FrameCpu floorCpu;
  std::vector<std::string> popupsNotOpened;
  double slowestPopup = 0;
  std::string slowestPopupName;

  std::filesystem::path folder(std::string_view name) const { return scratch / name; }

  // Starts the game on first use and hands out the same one afterwards, so the benchmarks continue
  // one game and don't pay for a start each. Its data lives in the folder "busy", the one that
  // busyUpdate() watches.
  BusyHome& busyHome() {
    if (!home) {
      home = std::make_unique<BusyHome>(folder("busy"));
      home->start();
    }
    return *home;
  }
  Engine& engine() { return busyHome().driver().runtime().engine(); }
};

// The benchmark functions are handed little more than a State, so they reach the shared data
// through this. It points at a local of benchMain() and is valid only while that runs.
Bench* gBench = nullptr;

/// Tells the frames that wrote to the data folder, which means a sync to the disk, from the others.
class DiskWatch {
 public:
  // The first look is taken here, so what was written before the watch began is not put down to
  // the first frame.
  explicit DiskWatch(std::filesystem::path folder) : folder_(std::move(folder)), last_(look()) {}

  // Compares with the look of the previous call and keeps the new one, so a change is reported
  // once. It has to be called after each frame for a change to fall to the right one.
  bool hasChanged() {
    const auto now = look();
    return std::exchange(last_, now) != now;
  }

 private:
  std::pair<std::filesystem::file_time_type, uintmax_t> look() const {
    std::pair<std::filesystem::file_time_type, uintmax_t> seen{};
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, error)) {
      seen.first = std::max(seen.first, entry.last_write_time(error));
      if (entry.is_regular_file(error)) seen.second += entry.file_size(error);
    }
    return seen;
  }

  // Has to stay declared before last_: members are initialised in this order, and the first look()
  // already reads the folder.
  std::filesystem::path folder_;
  std::pair<std::filesystem::file_time_type, uintmax_t> last_;
};

// Uses the steady clock, so setting the system's time during the work can't bend the result.
template <class Work>
double timeOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

void setSpread(benchmark::State& state, const Spread& spread) {
  state.counters["median_ms"] = spread.median;
  state.counters["p99_ms"] = spread.p99;
}

void floorFrame(benchmark::State& state) {
  Floor floor(executableFolder());
  std::vector<double> samples;
  FrameCpu& cpu = gBench->floorCpu;
  for (auto _ : state) {
    double milliseconds = 0;
    // The inner clock hands its result out through the captured variable, so both clocks cover the
    // same draw.
    cpu.measure([&] { milliseconds = timeOf([&] { floor.drawFrame(); }); });
    // The library takes seconds, so 8 ms goes in as 0.008.
    state.SetIterationTime(milliseconds / 1000);
    samples.push_back(milliseconds);
  }
  gBench->floorFrame = Spread::of(samples);
  setSpread(state, gBench->floorFrame);
  state.counters["draw_calls"] = static_cast<double>(floor.countDrawCalls());
}

void busyUpdate(benchmark::State& state) {
  BusyHome& home = gBench->busyHome();
  Engine& engine = gBench->engine();
  DiskWatch disk(gBench->folder("busy"));
  std::vector<double> quiet;
  std::vector<double> quietCpu;
  std::vector<double> synced;
  std::vector<double> drawCalls;
  for (auto _ : state) {
    // The two lists together hold one entry for each frame so far, so popups are dismissed before
    // frames 0, 30, 60 and so on. This happens before the clocks start and costs the sample
    // nothing.
    if ((quiet.size() + synced.size()) % 30 == 0) home.dismissPopups();
    size_t calls = 0;
    const double cpuBefore = threadCpuMilliseconds();
    const double milliseconds = timeOf([&] {
      home.step();
      // Counted inside the timed part, so the cost of counting belongs to the figure for update
      // and batching.
      calls = engine.countDrawCalls();
    });
    const double cpu = threadCpuMilliseconds() - cpuBefore;
    state.SetIterationTime(milliseconds / 1000);
    // Asked after both clocks were read, since walking the folder takes time of its own that is no
    // part of the frame.
    if (disk.hasChanged()) {
      synced.push_back(milliseconds);
    } else {
      quiet.push_back(milliseconds);
      quietCpu.push_back(cpu);
    }
    drawCalls.push_back(static_cast<double>(calls));
  }
  // Leaves out the frames that wrote to the disk; their times go into a remark, so a slow disk
  // doesn't move the figures. The draw calls below cover both kinds of frame.
  const Spread spread = Spread::of(quiet);
  const Spread calls = Spread::of(drawCalls);
  const Spread syncs = Spread::of(synced);
  setSpread(state, spread);
  state.counters["draw_calls_max"] = calls.max;
  Report& report = gBench->report;
  report.add({"busy frame, update and batching: median", spread.median, 0.5, "ms"});
  report.add({"busy frame, update and batching: 99th percentile", spread.p99, 2, "ms"});
  report.add({"draw calls of a busy frame: the most", calls.max, 40, "",
              fmt::format("median {:.0f}", calls.median)});
  const Spread cpu = Spread::of(quietCpu);
  report.remark(fmt::format(
      "  the same frames on the processor's clock, which leaves out the time other programs took: "
      "median {:.3g} ms, 99th percentile {:.3g} ms",
      cpu.median, cpu.p99));
  report.remark(fmt::format(
      "  {} of {} busy frames wrote to the disk, set apart above: median {:.3g} ms, most {:.3g} ms",
      synced.size(), synced.size() + quiet.size(), syncs.median, syncs.max));
}

// Unlike busyUpdate(), this times the drawing to its end, and it doesn't set apart the frames that
// wrote to the disk.
void busyFramePainted(benchmark::State& state) {
  BusyHome& home = gBench->busyHome();
  Engine& engine = gBench->engine();
  std::vector<double> samples;
  FrameCpu cpu;
  for (auto _ : state) {
    if (samples.size() % 30 == 0) home.dismissPopups();
    double milliseconds = 0;
    cpu.measure([&] {
      milliseconds = timeOf([&] {
        home.step();
        engine.draw();
        engine.finishDrawing();
      });
    });
    state.SetIterationTime(milliseconds / 1000);
    samples.push_back(milliseconds);
  }
  const Spread spread = Spread::of(samples);
  setSpread(state, spread);
  const Spread& floor = gBench->floorFrame;
  // The target follows the machine: with a floor median of 4 ms, the busy frame may take 5.4 ms.
  gBench->report.add(
      {"busy frame, rasterised: median", spread.median, 1.35 * floor.median, "ms",
       fmt::format("1.35 x the floor's {:.3g} ms; 99th percentile {:.3g} ms, the floor's {:.3g} ms",
                   floor.median, spread.p99, floor.p99)});
  gBench->report.remark(fmt::format(
      "  the same frames on the main thread's processor clock: median {:.3g} ms, the floor's {:.3g} ms",
      cpu.median(), gBench->floorCpu.median()));
}

/// The work of the frame that opens a popup, up to handing its draw calls to the graphics device; the device
/// paints in threads of its own, which the rasterised frame accounts for. The first opening counts, since it
/// reads the layout and decodes the pictures; the second is given beside it.
void openPopup(benchmark::State& state, const PopupOpening& opening) {
  BusyHome& home = gBench->busyHome();
  Engine& engine = gBench->engine();
  std::vector<double> samples;
  bool opened = true;
  // What the busy screen itself decodes and warms up in its first second, before a player can have tapped
  // anything, is no popup's.
  for (int frame = 0; frame < kFramesBeforeATap; ++frame) {
    home.step();
    engine.draw();
    engine.finishDrawing();
  }
  for (auto _ : state) {
    home.dismissPopups();
    // Stands before the clock starts, so that earlier drawing is not charged to the popup.
    engine.finishDrawing();
    samples.push_back(timeOf([&] {
      // show() has to stand to the left of the &&. The other way round, one failed opening would
      // keep the next from being tried, and its sample would time no popup at all.
      opened = opening.show() != nullptr && opened;
      home.step();
      engine.draw();
    }));
    engine.finishDrawing();
    state.SetIterationTime(samples.back() / 1000);
    // Clears the popup and plays on for a moment, so that the next opening starts from the home
    // screen again.
    alertRoot().popAllAlertLayer();
    home.play(1);
  }
  // The benchmark is registered with two iterations, so the front is the first opening and the
  // back is the second.
  state.counters["first_ms"] = samples.front();
  state.counters["again_ms"] = samples.back();
  if (!opened) gBench->popupsNotOpened.push_back(opening.name);
  // The first opening decides, as it does for the figure. On a tie the popup measured earlier
  // keeps its place.
  if (samples.front() > gBench->slowestPopup) {
    gBench->slowestPopup = samples.front();
    gBench->slowestPopupName = opening.name;
  }
  gBench->report.add({"open popup: " + opening.name, samples.front(), 12, "ms",
                      fmt::format("again {:.3g} ms", samples.back())});
}

// Runs the children one after another and takes the middle of their "ms" answers: the third
// smallest of five, the second of three. args gets the number of the run, from 0, so a caller can
// give each run a folder of its own.
double medianOfChildren(const std::string& mode, int runs,
                        const std::function<std::vector<std::string>(int)>& args) {
  std::vector<double> samples;
  samples.reserve(runs);
  for (int run = 0; run < runs; ++run) samples.push_back(runChild(mode, args(run)).answer.at("ms"));
  return Spread::of(samples).median;
}

void measureProcesses(Bench& bench) {
  Report& report = bench.report;
  // Makes a new folder name for each run, first0 to first4, so no start finds data that an earlier
  // one left. The inner function keeps a view of the name, so the name has to outlive it, as a
  // literal does.
  const auto fresh = [&bench](std::string_view name) {
    return [&bench, name](int run) {
      return std::vector<std::string>{bench.folder(fmt::format("{}{}", name, run))};
    };
  };
  const double floorStart =
      medianOfChildren("floor-first-frame", kStarts, [](int) { return std::vector<std::string>{}; });
  const double firstFrame = medianOfChildren("first-frame", kStarts, fresh("first"));
  report.add({"process start to first frame", firstFrame, floorStart + 150, "ms",
              fmt::format("the floor + 150 ms; the floor's {:.0f} ms", floorStart)});

  const std::vector<std::string> real{bench.folder("again-real")};
  // This start fills the folder and its time is dropped. The three starts below reuse that folder,
  // which is what makes them second starts.
  runChild("home", real);
  const double secondStart =
      medianOfChildren("home", 3, [&real](int) { return std::vector<std::string>(real); });
  const double waits = runChild("scripted-waits", {bench.folder("again-driven")}).answer.at("ms");
  // With scripted waits of 1200 ms the target is 1500 ms, so the game has 300 ms of its own to
  // spend.
  report.add({"second start to the home screen", secondStart, waits + 300, "ms",
              fmt::format("the scripted waits + 300 ms; they are {:.0f} ms", waits)});

  const double floorMemory = runChild("floor-memory").peakMegabytes;
  const double busyMemory = runChild("busy-memory", {bench.folder("memory")}).peakMegabytes;
  report.add({"peak memory", busyMemory, floorMemory + 60, "MB",
              fmt::format("the floor + 60 MB; the floor's {:.0f} MB", floorMemory)});

  const auto minimised = runChild("minimised", {bench.folder("minimised")}).answer;
  // A figure passes when it is at most its target, so with a target of 0 a single frame drawn
  // falls short.
  report.add({"minimised: frames drawn", minimised.at("frames"), 0, "",
              fmt::format("in {:.0f} s", minimised.at("seconds"))});
  // The child answers with a fraction of a core: 0.005 becomes 0.5 %, within the target of 1 %.
  report.add({"minimised: share of a core", 100 * minimised.at("core"), 1, "%"});

  const auto hour = runChild("hour", {bench.folder("hour")}).answer;
  report.add({"an hour of game time in the driver", hour.at("seconds"), 20, "s",
              fmt::format("{} error traces", hour.at("errors"))});
}

std::filesystem::path makeScratch() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sixteen-bench-XXXXXX").string();
  // mkdtemp writes the name it chose over the six X's, which is why the pattern is a string that
  // can be changed and is returned afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make a scratch folder");
  return pattern;
}

/// Takes `--frames-only` out of the arguments, which leaves the measurements in processes of their own out.
bool takeFramesOnly(int& argc, char** argv) {
  // Moves the other arguments forward and keeps their order. With the program's name,
  // --frames-only and one more argument, argc falls from 3 to 2. The program's name itself is
  // never looked at.
  const auto end = std::remove(argv + 1, argv + argc, std::string_view("--frames-only"));
  const bool found = end != argv + argc;
  argc = static_cast<int>(end - argv);
  return found;
}

int benchMain(int argc, char** argv) {
  // Has to come before the benchmark library reads the arguments, which would report this one as
  // unrecognised and end the run with 2.
  const bool isFramesOnly = takeFramesOnly(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  Bench bench{.scratch = makeScratch()};
  gBench = &bench;
  // The benchmarks run in the order they are registered, so the floor comes first and its median
  // is there when the busy frame needs it.
  benchmark::RegisterBenchmark("floor/frame", floorFrame)
      ->Iterations(kPaintedFrames)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("busy/update", busyUpdate)
      ->Iterations(kBusyFrames)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("busy/frame", busyFramePainted)
      ->Iterations(kPaintedFrames)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  // The catalogue's operations need the game running to be listed.
  gBench->busyHome();
  for (const PopupOpening& opening : popupOpenings()) {
    benchmark::RegisterBenchmark(("popup/" + opening.name).c_str(), openPopup, opening)
        ->Iterations(2)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  // Read before the reset below, which destroys the driver that holds these counts.
  const Diagnostics& diagnostics = bench.home->driver().diagnostics;
  bench.report.remark(fmt::format("  {} error traces and {} missing resources while the busy screen played",
                                  diagnostics.errorCount(), diagnostics.missing().size()));
  // Ends the game in this process first, so that it doesn't compete with the children for the
  // processor and the memory.
  bench.home.reset();

  if (!isFramesOnly) measureProcesses(bench);
  if (!bench.popupsNotOpened.empty())
    bench.report.remark("  these popups did not open: " + join(bench.popupsNotOpened, ", "));
  if (!bench.slowestPopupName.empty())
    bench.report.remark(fmt::format("  the slowest popup to open is {}", bench.slowestPopupName));
  // A figure that falls short is news, not a failure: speeds are measured, never tested.
  bench.report.print(stdout);
  removePath(bench.scratch);
  return 0;
}

}  // namespace
}  // namespace sg::tools

int main(int argc, char** argv) {
  // Checked before anything else, so a child never registers a benchmark or makes a scratch folder
  // of its own.
  if (argc > 1 && std::string_view(argv[1]) == "--child") return sg::tools::childMain(argc, argv);
  try {
    return sg::tools::benchMain(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "sixteen-bench: {}\n", error.what());
    return 1;
  }
}
