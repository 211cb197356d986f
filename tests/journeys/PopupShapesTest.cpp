/*
 * Opens popups one after another, in each of several window shapes, and reports the texts and
 * buttons that a player could not see whole. A table says how to bring up each popup; for each
 * entry the test closes what is open, opens the popup, lets it settle, takes a snapshot and passes
 * the visible layers to faultsOf(). That function walks down the tree of nodes and compares their
 * boxes with the screen and with the clips above them. One game serves all entries of a shape, so
 * what an entry changes in it is still there for the next ones.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GunCatalog.h"
#include "app/models/game/Income.h"
#include "app/models/notice/NoticeData.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/buttons/XKButton.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/cashout/DirectCashout.h"
#include "app/views/alert/cashout/VuskCashout.h"
#include "app/views/alert/exchange/ExchangePopups.h"
#include "app/views/alert/fight/FightPopups.h"
#include "app/views/alert/fragment/FragmentPopups.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/help/HelpPopups.h"
#include "app/views/alert/invite/InvitePopups.h"
#include "app/views/alert/login/LoginPopups.h"
#include "app/views/alert/mail/MailPopups.h"
#include "app/views/alert/market/MarketPopups.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "app/views/alert/staff/StaffPopups.h"
#include "app/views/alert/task/TaskPopups.h"
#include "app/views/alert/wheel/WheelPopups.h"
#include "app/views/public/PublicPopups.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "support/Journey.h"
#include "support/ScreenMeasures.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// The texts and buttons of a popup that a player cannot see whole: off the screen, or cut by a clip that
/// is not a list's, which would let them scroll into sight.
std::vector<std::string> faultsOf(const Node& popup) {
  const Size size = gDirector->getVisibleSize();
  const Rect screen{0, 0, size.width, size.height};
  std::vector<std::string> faults;
  // Carries two things down the tree: the clip, narrowed at each level, and whether a list lies
  // above. It is a std::function because it calls itself.
  std::function<void(const Node&, Rect, bool)> visit = [&](const Node& node, Rect clip, bool inList) {
    // A hidden or fully transparent node ends the walk here, so nothing below it is judged either.
    if (!node.isVisible() || node.getOpacity() == 0) return;
    const Rect box = node.getWorldBoundingBox();
    // A box wholly outside its clip is not shown and so is no fault; one that is partly inside is.
    // With a clip from 0 to 100, a text from 120 to 150 is passed over and one from 90 to 130 is
    // reported.
    const bool isShown = box.width > 0 && box.height > 0 && intersection(box, clip);
    const bool isList = dynamic_cast<const ScrollView*>(&node) != nullptr;
    // Pictures and plain containers are not judged themselves, but the walk goes on into them.
    const bool isReadable = !node.getDisplayedText().empty() || dynamic_cast<const Button*>(&node) ||
                            dynamic_cast<const XKButton*>(&node);
    // What a list holds may scroll into sight, but not the list.
    if (isShown && (isList || (isReadable && !inList)) && !isInside(box, screen)) {
      faults.push_back(fmt::format("{} \"{}\" {} runs off the screen: {} {} {} {}", node.getClassName(),
                                   node.getName(), node.getDisplayedText(), box.x, box.y, box.width,
                                   box.height));
    } else if (isShown && isReadable && !inList && !isInside(box, clip)) {
      // A node that gets here lies within the screen, so it is a clip further up that cuts it. It
      // is reported once at most, as one or the other.
      faults.push_back(fmt::format("{} \"{}\" {} is cut: {} {} {} {}", node.getClassName(), node.getName(),
                                   node.getDisplayedText(), box.x, box.y, box.width, box.height));
    }
    const Rect inner = clipOfChildren(node, clip);
    // A node's parts are kept apart from its children and both can hold texts, so both are
    // visited. Once a list has been passed, the mark stays set for everything below it.
    for (const auto* nodes : {&node.getParts(), &node.getChildren()}) {
      for (const NodePtr& child : *nodes) visit(*child, inner, inList || isList);
    }
  };
  // The walk starts with the whole screen as its clip and outside any list.
  visit(popup, screen, false);
  return faults;
}

// The name goes into the failure messages and the name of the snapshot, so two openings with the
// same name could not be told apart.
struct Opening {
  const char* name;
  std::function<void(Player&)> open;
};

// Needs at least one gun on the board, as front() of an empty list is undefined; the game that the
// test starts begins with two.
GunPtr firstGun() {
  return gMgr->getGameManager().board().getGunDatas().front();
}

// An entry has to leave a popup open by the end of the test's wait, or the test stops there. Most
// ask the alert root directly; those that use the player get to their popup by pressing buttons.
const Opening kOpenings[] = {
    {"exit", [](Player&) { alertRoot().showExit(); }},
    {"save", [](Player&) { alertRoot().showSaveInfo(); }},
    {"service", [](Player&) { alertRoot().showCallService(); }},
    {"guest", [](Player&) { alertRoot().showGuestLoginHint(1, "提现"); }},
    {"notice",
     [](Player&) {
       alertRoot().general().showNotice(
           {.content = {NoticeText{.text = "说说你的想法"}}, .btnTitle = "去看看"});
     }},
    {"items1",
     [](Player&) { alertRoot().rewards().showGainAwardAlert({{.id = ItemId::kGold, .count = 1000}}); }},
    {"items12",
     [](Player&) {
       // Twelve items, as a single one says nothing about how several rows fit.
       std::vector<RewardItem> items(12, RewardItem{.id = ItemId::kDiamond, .count = 88});
       alertRoot().rewards().showGainAwardAlert(items);
     }},
    {"amount",
     [](Player&) { alertRoot().rewards().showGotAmountAlert({{.id = ItemId::kAmount, .count = 38}}); }},
    {"offline", [](Player&) { alertRoot().boosts().showOfflineScoreAlert({.time = 3600, .score = 1000}); }},
    {"speedup", [](Player&) { alertRoot().boosts().showGameSpeedUpAlert(); }},
    {"train", [](Player&) { alertRoot().boosts().showTrainAlert(); }},
    {"newgun", [](Player&) { alertRoot().guns().showGotNewGunAlert(firstGun()); }},
    {"superlvup",
     [](Player&) {
       // The popup shows the offered level from the gun's own fields, so they are filled in first:
       // two levels up, of the same type and with that level's picture, which for a gun of level
       // 12 is 14. They are written through the pointer, so the gun keeps them for the entries
       // that follow.
       const GunPtr gun = firstGun();
       gun->superLevel = gun->level + 2;
       gun->superType = gun->type;
       gun->superPicId = gMgr->getGameManager().catalog().getGunPicId(gun->level + 2);
       alertRoot().offers().showSuperUpAlert(gun);
     }},
    {"automerge", [](Player&) { alertRoot().boosts().showAutoMergeAlert(); }},
    {"online", [](Player&) { alertRoot().offers().showOnlineReward(); }},
    {"freeguns", [](Player&) { alertRoot().offers().showFreeGunsAlert(6, 2); }},
    {"liaoshi", [](Player&) { alertRoot().offers().showLiaoshiAlert(); }},
    {"shop", [](Player& player) { player.press("btn_store"); }},
    {"tujian", [](Player&) { alertRoot().guns().showTujianAlert(); }},
    {"gundetail",
     [](Player& player) {
       // The details are opened from a card, so the first popup has to be there before the press.
       alertRoot().guns().showTujianAlert();
       player.press("TujianAlertLayer/btnCard");
     }},
    {"guninfo",
     [](Player&) {
       // The popup is given the place of seat 1 on the screen. The found node is used at once, so
       // the seat has to be in sight, in the game's home view.
       alertRoot().guns().showGunInfo(*firstGun(), screen::find(seat(1))->getWorldBoundingBox());
     }},
    {"help1", [](Player&) { alertRoot().help().showHelpAlert(1); }},
    {"help2", [](Player&) { alertRoot().help().showHelpAlert(2); }},
    {"help3", [](Player&) { alertRoot().help().showHelpAlert(3); }},
    {"register", [](Player&) { alertRoot().red().showRegisterHongzuanAlert(); }},
    {"newpet", [](Player&) { alertRoot().red().showNewPetHongzuanAlert(10); }},
    {"stage", [](Player&) { alertRoot().red().showStageAmountAlert(5); }},
    {"dpbox",
     [](Player&) {
       // Takes the last gun where the others take the first; it too needs a board that is not
       // empty.
       alertRoot().red().showHongzuanDPBoxAlert(gMgr->getGameManager().board().getGunDatas().back());
     }},
    {"box", [](Player&) { alertRoot().red().showHongzuanBoxAlert(); }},
    {"wallet", [](Player&) { alertRoot().cashout().showHongzuanAlert(); }},
    {"rule", [](Player&) { alertRoot().red().showHongzuanRuleAlert(); }},
    {"vusk", [](Player&) { alertRoot().cashout().showVuskCashoutAlert({.optId = 1, .amount = 30}); }},
    {"wx", [](Player&) { alertRoot().cashout().showWxCashoutAlert({.optId = 1, .amount = 30}); }},
    {"wxhelp", [](Player&) { alertRoot().cashout().showWxCashoutHelpAlert(); }},
    {"ali", [](Player&) { alertRoot().cashout().showAliCashoutAlert({.optId = 1, .amount = 30}); }},
    {"aliret", [](Player&) { alertRoot().cashout().showAliCashoutRetAlert(); }},
    {"txhis", [](Player&) { alertRoot().cashout().showTXHisAlert(); }},
    {"wumkex", [](Player&) { alertRoot().cashout().showHongzuanWumkexAlert(); }},
    {"moreaw", [](Player&) { alertRoot().red().showMoreAwordBoxAlert(); }},
    {"market", [](Player&) { alertRoot().market().showNewMarketLayer(); }},
    {"exchange", [](Player&) { alertRoot().exchange().showGoldExchangeAlert(); }},
    {"goldshort", [](Player&) { alertRoot().exchange().showGoldNotenough(); }},
    {"marketaward",
     [](Player&) {
       alertRoot().market().showNewMarketAwardItem(
           {{.id = ItemId::kGold, .count = 100}, {.id = ItemId::kDiamond, .count = 5}});
     }},
    {"task", [](Player&) { alertRoot().tasks().showTaskAlert(); }},
    {"sign", [](Player&) { alertRoot().wheel().showSignAlertLayer(); }},
    {"draw", [](Player&) { alertRoot().wheel().showHongzuanDrawAlert(); }},
    {"share", [](Player&) { alertRoot().invite().showShareAlert(); }},
    {"phone", [](Player&) { alertRoot().fragment().showFreeMobilePhoneAlert(); }},
    {"phonehelp", [](Player&) { alertRoot().fragment().showFreePhonePhoneHelpAlert(); }},
    {"mail", [](Player&) { alertRoot().mail().showMailAlert(); }},
    {"maildetail",
     [](Player& player) {
       // Goes through the menu and then a row of the list, so the player's mailbox must hold at
       // least one mail.
       player.pressInMenu("btnMail");
       player.press("btnCell");
     }},
    {"stockman", [](Player&) { alertRoot().staff().showStockmanAlert(); }},
    {"feeder", [](Player&) { alertRoot().staff().showFeederAlert(); }},
    {"attest1", [](Player&) { alertRoot().account().showAttestAlert(1); }},
    {"attest2", [](Player&) { alertRoot().account().showAttestAlert(2); }},
    {"attest3", [](Player&) { alertRoot().account().showAttestAlert(3); }},
    {"attest4", [](Player&) { alertRoot().account().showAttestAlert(4); }},
    {"profile", [](Player&) { alertRoot().account().showProfileAlert(); }},
    {"changename",
     [](Player& player) {
       // The path names the popup as well as the button, so the press goes to the profile just
       // opened.
       alertRoot().account().showProfileAlert();
       player.press("ProfileAlertLayer/btnChange");
     }},
    {"setting", [](Player&) { alertRoot().account().showSettingAlert(); }},
    {"feedback", [](Player&) { alertRoot().account().showFeedbackAlert(); }},
    {"fightresult",
     [](Player&) {
       alertRoot().fight().showFightResultAlert(true, {{.id = ItemId::kGold, .count = 100}}, 1, 3);
     }},
    {"loginhelp", [](Player&) { alertRoot().login().showLoginHelpAlertLayer(); }},
};

class PopupShapes : public Journey, public testing::WithParamInterface<PixelSize> {
 protected:
  // The size has to be set before the game starts in the test's body, which is why the constructor
  // does it.
  PopupShapes() { player.options.game.windowSize = GetParam(); }
};

TEST_P(PopupShapes, EveryPopupShowsItsTextsAndButtonsWhole) {
  // Started once for all openings. The guns, the diamonds and the red box give the popups
  // something to show, and the entries that take a gun from the board rely on them.
  player.startPlaying(asVeteran({.guns = {12, 8}, .diamonds = 100, .redBoxes = 1}));
  for (const Opening& opening : kOpenings) {
    SCOPED_TRACE(opening.name);
    // Clears away the popups of the entry before, which may have opened more than one; otherwise
    // they would be judged again under the wrong name.
    alertRoot().popAllAlertLayer();
    player.wait(0.3);
    opening.open(player);
    // Boxes are measured as they stand at that moment, so a popup still on its way in would be
    // judged at a place where it does not stay.
    player.wait(0.8);
    player.snapshot(fmt::format("popup-{}-{}x{}", opening.name, GetParam().width, GetParam().height));
    // Without a popup there would be nothing to find fault with and the entry would seem to pass.
    // This ends the whole test for the shape, unlike the faults below, which are gathered so that
    // one run lists them for all popups.
    ASSERT_TRUE(alertRoot().isExistsAlert());
    for (const NodePtr& popup : alertRoot().getChildren()) {
      if (!popup->isVisible()) continue;
      for (const std::string& fault : faultsOf(*popup)) ADD_FAILURE() << fault;
    }
  }
}

// Each window size gets a game and a full round of its own, under a test name made by shapeName.
INSTANTIATE_TEST_SUITE_P(Shapes, PopupShapes, testing::ValuesIn(kDesktopWindows), shapeName);

}  // namespace
}  // namespace sg
