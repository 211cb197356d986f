#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/uikit/alert/AlertLayerBase.h"
#include "engine/scene/Engine.h"
#include "main/Runtime.h"
#include "support/Journey.h"
#include "support/ScreenMeasures.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// How far, in levels of brightness out of 255, a popup beneath may still show through the prize in front. On
/// the prize's dark veil a title beneath can be made out at a difference of two.
constexpr double kUnseen = 1;

/// A prize won in a popup, which shows it over that popup.
struct Road {
  const char* name;
  const char* popup;
  const char* prize;
  std::function<void(Player&)> win;
};

struct RoadOnPhone {
  Road road;
  PixelSize phone;
};

class RewardOverPopups : public Journey, public testing::WithParamInterface<RoadOnPhone> {
 protected:
  RewardOverPopups() { player.options.game.windowSize = GetParam().phone; }

  /// The largest change of brightness that any pixel of the screen takes when the popups beneath the front
  /// one are taken away, at the same moment of every animation.
  double throughThe(std::string_view prize) {
    Engine& engine = player.runtime().engine();
    Node& front = *screen::find(prize);
    const Image seen = engine.capture();
    std::vector<Node*> beneath;
    for (const auto& sibling : front.getParent()->getChildren()) {
      if (sibling.get() == &front) break;
      if (sibling->isVisible()) beneath.push_back(sibling.get());
    }
    EXPECT_FALSE(beneath.empty()) << "the prize opened over no popup";
    for (Node* popup : beneath) popup->setVisible(false);
    const Image alone = engine.capture();
    for (Node* popup : beneath) popup->setVisible(true);

    double most = 0;
    for (size_t index = 0; index < seen.pixels.size(); ++index) {
      most = std::max(most, std::abs(brightness(seen.pixels[index]) - brightness(alone.pixels[index])));
    }
    return most;
  }
};

TEST_P(RewardOverPopups, NothingOfThePopupBeneathShowsThroughThePrize) {
  const auto& [road, phone] = GetParam();
  player.startPlaying(asVeteran({.guns = {12, 8}}));
  road.win(player);
  player.until(road.prize, 10);
  ASSERT_TRUE(player.sees(road.popup));
  player.wait(1);
  player.snapshot(fmt::format("prize-over-{}-{}x{}", road.name, phone.width, phone.height));
  EXPECT_LT(throughThe(road.prize), kUnseen);
}

const Road kRoads[] = {
    {"box", "HongzuanBoxAlertLayer", "GotAmountAlertLayer",
     [](Player& player) {
       player.press("btn_rdbox");
       player.press("HongzuanBoxAlertLayer/btnVideo");
       player.watchVideo();
     }},
    {"sign", "SignAlertLayer", "GotAmountAlertLayer",
     [](Player& player) {
       player.pressInMenu("btnSign");
       player.press("SignAlertLayer/btnDraw");
       player.watchVideo();
     }},
    {"wheel", "HongzuanDrawAlertLayer", "GotAmountAlertLayer",
     [](Player& player) {
       player.press("btn_rddraw");
       player.press("HongzuanDrawAlertLayer/btnVideo");
       player.watchVideo();
     }},
    {"mail", "MailDetailAlertLayer", "GotItemsAlertLayer",
     [](Player& player) {
       player.pressInMenu("btnMail");
       player.press("btnCell");
       player.press("MailDetailAlertLayer/btnGet");
     }},
};

std::vector<RoadOnPhone> roadsOnPhones() {
  std::vector<RoadOnPhone> cases;
  for (const Road& road : kRoads) {
    for (const PixelSize phone : kPhones) {
      cases.push_back({road, phone});
    }
  }
  return cases;
}

void PrintTo(const RoadOnPhone& road, std::ostream* out) {
  *out << road.road.name << " on " << road.phone.width << "x" << road.phone.height;
}

INSTANTIATE_TEST_SUITE_P(Roads, RewardOverPopups, testing::ValuesIn(roadsOnPhones()), [](const auto& info) {
  return fmt::format("{}_{}x{}", info.param.road.name, info.param.phone.width, info.param.phone.height);
});

}  // namespace
}  // namespace sg
