#include "reliability/Monkey.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "common/GameCalendar.h"
#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Widget.h"
#include "main/Runtime.h"
#include "server/Server.h"
#include "server/game/GameServer.h"

namespace sg {
namespace {

constexpr int kSeatCount = 16;
/// What the failure message recalls.
constexpr size_t kLatestKept = 140;

enum class Act { PointTap, ButtonTap, Drag, Back, Background, Midnight, Drop };

/// Mostly fingers; now and then the phone's life gets in the way.
constexpr std::array<double, 7> kWeights = {22, 40, 16, 10, 5, 1, 2};

bool isShownOnScreen(const Node& node) {
  const Size size = gDirector->getVisibleSize();
  const Rect box = node.getWorldBoundingBox();
  return box.width > 0 && box.height > 0 && box.intersects({0, 0, size.width, size.height}) &&
         !node.isClippedAt(box.center());
}

/// The buttons and other touchable widgets that show, covered or not.
std::vector<Node*> touchables() {
  std::vector<Node*> found;
  Scene* scene = gDirector->getRunningScene();
  if (!scene) return found;
  scene->walk(
      [&](Node& node) {
        const auto* widget = dynamic_cast<const Widget*>(&node);
        if (widget && widget->isTouchEnabled() && widget->isEnabled() && isShownOnScreen(node)) {
          found.push_back(&node);
        }
      },
      [](Node& node) { return node.isVisible(); });
  return found;
}

std::string pointText(Vec2 point) {
  return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

bool hasPopup() {
  return app->getController() && app->getController()->getAlertCount() > 0;
}

/// The popup drawn in front, which is not always the latest: some stay above all others.
AlertLayerBase* frontmostPopup() {
  const auto& popups = alertRoot().getAlertArr();
  AlertLayerBase* front = popups.back();
  alertRoot().walk(
      [&](Node& node) {
        if (const auto found = std::ranges::find(popups, &node); found != popups.end()) front = *found;
      },
      [](Node& node) { return node.isVisible(); });
  return front;
}

Node* shownButton(Node& popup, std::string_view name) {
  Node* found = nullptr;
  popup.walk(
      [&](Node& node) {
        if (node.getName() == name && isShownOnScreen(node)) found = &node;
      },
      [](Node& node) { return node.isVisible(); });
  return found;
}

bool isHome() {
  return screen::sceneName() == "HomeScene" && !gDirector->isInTransition() && !hasPopup();
}

}  // namespace

void Monkey::play(int64_t events, int64_t checkEvery) {
  if (!player_.isRunning()) relaunch();
  for (int64_t done = 1; done <= events; ++done) {
    ++tally_.events;
    playOne();
    restoreServer();
    if (player_.isRunning()) {
      tally_.seen.insert(screen::sceneName());
      if (hasPopup()) {
        AlertLayerBase& popup = *frontmostPopup();
        const auto texts = screen::textsOf(popup);
        front_ = popup.getClassName() + (texts.empty() ? "" : " " + texts.front());
        tally_.seen.insert(popup.getClassName());
      }
    }
    if (done % checkEvery == 0 || done == events) check();
  }
}

void Monkey::playOne() {
  if (!player_.isRunning()) relaunch();
  switch (static_cast<Act>(*random_.weighted(kWeights))) {
    case Act::PointTap: tapPoint(); break;
    case Act::ButtonTap: tapButton(); break;
    case Act::Drag: drag(); break;
    case Act::Back:
      note("back");
      ++tally_.backs;
      player_.back();
      break;
    case Act::Background: background(); break;
    case Act::Midnight: passMidnight(); break;
    case Act::Drop: dropConnection(); break;
  }
  // A thumb rests between taps, and sometimes the player just watches.
  const double rest = random_.chance(0.05) ? random_.real(2, 20) : random_.real(0, 0.6);
  player_.wait(rest);
}

void Monkey::tapPoint() {
  const Size size = gDirector->getVisibleSize();
  const std::string point = pointText({random_.real(0, size.width), random_.real(0, size.height)});
  note("tap " + point);
  ++tally_.pointTaps;
  player_.tap(point);
}

void Monkey::tapButton() {
  const auto buttons = touchables();
  if (buttons.empty()) return tapPoint();
  Node& button = *buttons[random_.integer(0, static_cast<int64_t>(buttons.size()) - 1)];
  const std::string point = pointText(button.getWorldBoundingBox().center());
  // An impatient thumb taps the same button again and again, two frames apart.
  const int64_t taps = random_.chance(0.2) ? random_.integer(2, 4) : 1;
  note(fmt::format("tap {} ({}) {} times", button.getName(), point, taps));
  for (int64_t tap = 0; tap < taps && player_.isRunning(); ++tap) {
    ++tally_.buttonTaps;
    player_.tap(point);
  }
}

void Monkey::drag() {
  const auto seatAt = [this] { return fmt::format("seat:{}", random_.integer(1, kSeatCount)); };
  std::string from = seatAt();
  std::string to = seatAt();
  // Off the board, or now and then on it, a finger may start and end anywhere.
  if (!player_.sees(from) || random_.chance(0.1)) {
    const Size size = gDirector->getVisibleSize();
    from = pointText({random_.real(0, size.width), random_.real(0, size.height)});
    to = pointText({random_.real(0, size.width), random_.real(0, size.height)});
  } else if (!player_.sees(to)) {
    to = pointText(gDirector->getCenter());
  }
  note(fmt::format("drag {} {}", from, to));
  ++tally_.drags;
  player_.drag(from, to);
}

void Monkey::background() {
  // Mostly a glance at another app; sometimes the phone lies in a pocket for hours.
  const double roll = random_.real();
  const double seconds = roll < 0.7    ? random_.real(1, 30)
                         : roll < 0.95 ? random_.real(30, 600)
                                       : random_.real(600, 4 * 3600);
  note(fmt::format("background {:.0f}", seconds));
  ++tally_.backgrounds;
  player_.background(seconds);
}

void Monkey::passMidnight() {
  // The phone sleeps until a little before midnight, and the day turns while the game is in front.
  const auto now = static_cast<int64_t>(player_.clock.wallTime());
  const int64_t midnight = gameDayStart(now) + kSecondsPerDay;
  const double before = random_.real(1, 20);
  note(fmt::format("sleep until {:.0f} s before midnight", before));
  ++tally_.midnights;
  Engine& engine = player_.runtime().engine();
  engine.enterBackground();
  player_.clock.advance(std::max(0.0, static_cast<double>(midnight - now) - before));
  player_.runtime().pollNetwork();
  engine.step();
  engine.enterForeground();
  player_.wait(before + random_.real(1, 10));
}

void Monkey::dropConnection() {
  ++tally_.drops;
  if (outageEnd_ || random_.chance(0.8)) {
    note("drop the sockets");
    player_.server().game().faults().dropSockets();
    return;
  }
  // The server goes away for a while, as a train's tunnel would take it.
  const double seconds = random_.real(1, 60);
  note(fmt::format("take the server down for {:.0f} s", seconds));
  ++tally_.outages;
  player_.server().setDown(true);
  outageEnd_ = player_.clock.steadyTime() + seconds;
}

void Monkey::restoreServer() {
  if (!outageEnd_ || player_.clock.steadyTime() < *outageEnd_) return;
  outageEnd_.reset();
  // A relaunch brings a new server up.
  if (player_.isRunning()) player_.server().setDown(false);
}

void Monkey::relaunch() {
  note("start the game again");
  ++tally_.relaunches;
  ++tally_.endings[front_];

  outageEnd_.reset();
  player_.start();
}

void Monkey::check() {
  ++tally_.checks;
  // The diagnostics outlive the game, so a trace left just before it ended counts too.
  if (player_.diagnostics.errorCount() > 0) {
    fail("an error trace: " + join(player_.diagnostics.errors(), " | "));
  }
  if (const auto& missing = player_.diagnostics.missing(); !missing.empty()) {
    fail("missing: " + join(std::vector<std::string>(missing.begin(), missing.end()), " "));
  }
  const int steps = goHome();
  tally_.mostStepsHome = std::max(tally_.mostStepsHome, steps);
}

int Monkey::goHome() {
  // An outage ends before the way home is judged: a player alone is home too, but the check is of the game.
  if (outageEnd_ && player_.isRunning()) player_.server().setDown(false);
  outageEnd_.reset();
  for (int steps = 0; steps <= kMostStepsHome; ++steps) {
    if (!player_.isRunning()) relaunch();
    if (isHome()) return steps;
    if (hasPopup()) {
      const auto popup = shared(frontmostPopup());
      note("back to close " + popup->getClassName());
      player_.back();
      player_.wait(0.5);
      if (popup->getParent() && !popup->getHiding()) {
        // A popup that keeps the back key for itself has a button to close it, or to choose.
        // Of two choices, such as playing alone or logging in again, either may be taken.
        const bool left = random_.chance(0.5);
        for (const char* name :
             {"btnClose", left ? "btnLeft" : "btnRight", "btnOk", left ? "btnRight" : "btnLeft"}) {
          if (Node* button = shownButton(*popup, name)) {
            note(fmt::format("tap {}/{}", popup->getClassName(), name));
            player_.tap(pointText(button->getWorldBoundingBox().center()));
            player_.wait(0.5);
            break;
          }
        }
      }
    } else {
      // Between scenes, or logging in: the game gets there by itself.
      player_.wait(1);
    }
  }
  std::string popups;
  for (AlertLayerBase* popup : alertRoot().getAlertArr()) {
    popups += fmt::format("\n  {}{}: {}", popup->getClassName(), popup->getHiding() ? " (hiding)" : "",
                          join(screen::textsOf(*popup), " | "));
  }
  fail(fmt::format("no way home from {}; the popups, oldest first:{}", screen::sceneName(), popups));
}

void Monkey::note(std::string event) {
  latest_.push_back(fmt::format("{}: {}", tally_.events, std::move(event)));
  if (latest_.size() > kLatestKept) latest_.pop_front();
}

void Monkey::fail(const std::string& why) {
  std::string message = fmt::format("after {} events, {}\nThe latest:", tally_.events, why);
  for (const std::string& event : latest_) message += "\n  " + event;
  throw tools::DriverError(message);
}

}  // namespace sg
