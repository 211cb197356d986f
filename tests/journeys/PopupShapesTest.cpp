#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/Income.h"
#include "app/models/notice/NoticeData.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/buttons/XKButton.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/DirectCashout.h"
#include "app/views/alert/cashout/VuskCashout.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

std::optional<Rect> intersect(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  const float maxX = std::min(a.maxX(), b.maxX());
  const float maxY = std::min(a.maxY(), b.maxY());
  if (maxX <= x || maxY <= y) return std::nullopt;
  return Rect{x, y, maxX - x, maxY - y};
}

bool isInside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 1;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.maxX() <= outer.maxX() + kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

/// The texts and buttons of a popup that a player cannot see whole: off the screen, or cut by a clip that
/// is not a list's, which would let them scroll into sight.
std::vector<std::string> faultsOf(const Node& popup) {
  const Size size = gDirector->getVisibleSize();
  const Rect screen{0, 0, size.width, size.height};
  std::vector<std::string> faults;
  std::function<void(const Node&, Rect, bool)> visit = [&](const Node& node, Rect clip, bool inList) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    const Rect box = node.getWorldBoundingBox();
    const bool isShown = box.width > 0 && box.height > 0 && intersect(box, clip);
    const bool isList = dynamic_cast<const ScrollView*>(&node) != nullptr;
    const bool isReadable = !node.getDisplayedText().empty() || dynamic_cast<const Button*>(&node) ||
                            dynamic_cast<const XKButton*>(&node);
    // What a list holds may scroll into sight, but not the list.
    if (isShown && (isList || (isReadable && !inList)) && !isInside(box, screen)) {
      faults.push_back(fmt::format("{} \"{}\" {} runs off the screen: {} {} {} {}", node.getClassName(),
                                   node.getName(), node.getDisplayedText(), box.x, box.y, box.width,
                                   box.height));
    } else if (isShown && isReadable && !inList && !isInside(box, clip)) {
      faults.push_back(fmt::format("{} \"{}\" {} is cut: {} {} {} {}", node.getClassName(), node.getName(),
                                   node.getDisplayedText(), box.x, box.y, box.width, box.height));
    }
    Rect inner = clip;
    if (const auto own = node.getClipRect()) {
      const Vec2 from = node.convertToWorldSpace({own->x, own->y});
      const Vec2 to = node.convertToWorldSpace({own->maxX(), own->maxY()});
      inner = intersect(clip, {from.x, from.y, to.x - from.x, to.y - from.y}).value_or(Rect{});
    }
    for (const auto* nodes : {&node.getParts(), &node.getChildren()}) {
      for (const NodePtr& child : *nodes) visit(*child, inner, inList || isList);
    }
  };
  visit(popup, screen, false);
  return faults;
}

struct Opening {
  const char* name;
  std::function<void(Player&)> open;
};

GunPtr firstGun() {
  return gMgr->getGameManager().board().getGunDatas().front();
}

const Opening kOpenings[] = {
    {"exit", [](Player&) { alertRoot().showExit(); }},
    {"save", [](Player&) { alertRoot().showSaveInfo(); }},
    {"service", [](Player&) { alertRoot().showCallService(); }},
    {"guest", [](Player&) { alertRoot().showGuestLoginHint(1, "提现"); }},
    {"notice",
     [](Player&) {
       alertRoot().showNotice({.content = {NoticeText{.text = "说说你的想法"}}, .btnTitle = "去看看"});
     }},
    {"items1", [](Player&) { alertRoot().showGainAwardAlert({{.id = ItemId::kGold, .count = 1000}}); }},
    {"items12",
     [](Player&) {
       std::vector<RewardItem> items(12, RewardItem{.id = ItemId::kDiamond, .count = 88});
       alertRoot().showGainAwardAlert(items);
     }},
    {"amount", [](Player&) { alertRoot().showGotAmountAlert({{.id = ItemId::kAmount, .count = 38}}); }},
    {"offline", [](Player&) { alertRoot().showOfflineScoreAlert({.time = 3600, .score = 1000}); }},
    {"speedup", [](Player&) { alertRoot().showGameSpeedUpAlert(); }},
    {"train", [](Player&) { alertRoot().showTrainAlert(); }},
    {"newgun", [](Player&) { alertRoot().showGotNewGunAlert(firstGun()); }},
    {"automerge", [](Player&) { alertRoot().showAutoMergeAlert(); }},
    {"online", [](Player&) { alertRoot().showOnlineReward(); }},
    {"freeguns", [](Player&) { alertRoot().showFreeGunsAlert(6, 2); }},
    {"liaoshi", [](Player&) { alertRoot().showLiaoshiAlert(); }},
    {"shop", [](Player& player) { player.press("btn_store"); }},
    {"tujian", [](Player&) { alertRoot().showTujianAlert(); }},
    {"gundetail",
     [](Player& player) {
       alertRoot().showTujianAlert();
       player.press("TujianAlertLayer/btnCard");
     }},
    {"guninfo",
     [](Player&) { alertRoot().showGunInfo(*firstGun(), screen::find(seat(1))->getWorldBoundingBox()); }},
    {"help1", [](Player&) { alertRoot().showHelpAlert(1); }},
    {"help2", [](Player&) { alertRoot().showHelpAlert(2); }},
    {"help3", [](Player&) { alertRoot().showHelpAlert(3); }},
    {"register", [](Player&) { alertRoot().showRegisterHongzuanAlert(); }},
    {"newpet", [](Player&) { alertRoot().showNewPetHongzuanAlert(10); }},
    {"stage", [](Player&) { alertRoot().showStageAmountAlert(5); }},
    {"dpbox",
     [](Player&) {
       alertRoot().showHongzuanDPBoxAlert(gMgr->getGameManager().board().getGunDatas().back());
     }},
    {"box", [](Player&) { alertRoot().showHongzuanBoxAlert(); }},
    {"wallet", [](Player&) { alertRoot().showHongzuanAlert(); }},
    {"rule", [](Player&) { alertRoot().showHongzuanRuleAlert(); }},
    {"vusk", [](Player&) { alertRoot().showVuskCashoutAlert({.optId = 1, .amount = 30}); }},
    {"wx", [](Player&) { alertRoot().showWxCashoutAlert({.optId = 1, .amount = 30}); }},
    {"wxhelp", [](Player&) { alertRoot().showWxCashoutHelpAlert(); }},
    {"ali", [](Player&) { alertRoot().showAliCashoutAlert({.optId = 1, .amount = 30}); }},
    {"aliret", [](Player&) { alertRoot().showAliCashoutRetAlert(); }},
    {"txhis", [](Player&) { alertRoot().showTXHisAlert(); }},
    {"wumkex", [](Player&) { alertRoot().showHongzuanWumkexAlert(); }},
    {"moreaw", [](Player&) { alertRoot().showMoreAwordBoxAlert(); }},
    {"market", [](Player&) { alertRoot().showNewMarketLayer(); }},
    {"exchange", [](Player&) { alertRoot().showGoldExchangeAlert(); }},
    {"goldshort", [](Player&) { alertRoot().showGoldNotenough(); }},
    {"marketaward",
     [](Player&) {
       alertRoot().showNewMarketAwardItem(
           {{.id = ItemId::kGold, .count = 100}, {.id = ItemId::kDiamond, .count = 5}});
     }},
    {"task", [](Player&) { alertRoot().showTaskAlert(); }},
    {"sign", [](Player&) { alertRoot().showSignAlertLayer(); }},
    {"draw", [](Player&) { alertRoot().showHongzuanDrawAlert(); }},
    {"share", [](Player&) { alertRoot().showShareAlert(); }},
    {"phone", [](Player&) { alertRoot().showFreeMobilePhoneAlert(); }},
    {"phonehelp", [](Player&) { alertRoot().showFreePhonePhoneHelpAlert(); }},
    {"mail", [](Player&) { alertRoot().showMailAlert(); }},
    {"maildetail",
     [](Player& player) {
       player.pressInMenu("btnMail");
       player.press("btnCell");
     }},
    {"stockman", [](Player&) { alertRoot().showStockmanAlert(); }},
    {"feeder", [](Player&) { alertRoot().showFeederAlert(); }},
    {"attest1", [](Player&) { alertRoot().showAttestAlert(1); }},
    {"attest2", [](Player&) { alertRoot().showAttestAlert(2); }},
    {"attest3", [](Player&) { alertRoot().showAttestAlert(3); }},
    {"attest4", [](Player&) { alertRoot().showAttestAlert(4); }},
    {"profile", [](Player&) { alertRoot().showProfileAlert(); }},
    {"changename",
     [](Player& player) {
       alertRoot().showProfileAlert();
       player.press("ProfileAlertLayer/btnChange");
     }},
    {"setting", [](Player&) { alertRoot().showSettingAlert(); }},
    {"feedback", [](Player&) { alertRoot().showFeedbackAlert(); }},
    {"loginhelp", [](Player&) { alertRoot().showLoginHelpAlertLayer(); }},
};

class PopupShapes : public Journey, public testing::WithParamInterface<PixelSize> {
 protected:
  PopupShapes() { player.options.game.windowSize = GetParam(); }
};

TEST_P(PopupShapes, EveryPopupShowsItsTextsAndButtonsWhole) {
  player.startPlaying(asVeteran({.guns = {12, 8}, .diamonds = 100, .redBoxes = 1}));
  for (const Opening& opening : kOpenings) {
    SCOPED_TRACE(opening.name);
    alertRoot().popAllAlertLayer();
    player.wait(0.3);
    opening.open(player);
    player.wait(0.8);
    player.snapshot(fmt::format("popup-{}-{}x{}", opening.name, GetParam().width, GetParam().height));
    ASSERT_TRUE(alertRoot().isExistsAlert());
    for (const NodePtr& popup : alertRoot().getChildren()) {
      if (!popup->isVisible()) continue;
      for (const std::string& fault : faultsOf(*popup)) ADD_FAILURE() << fault;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PopupShapes,
                         testing::Values(PixelSize{1920, 1080}, PixelSize{1280, 720}, PixelSize{720, 1800}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace sg
