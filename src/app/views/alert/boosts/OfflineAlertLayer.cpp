/*
 * Shows what the guns earned while the player was away and lets the player multiply it once. The
 * data moves into the popup, which draws a total and one row for each gun, then sets up the video
 * and diamond offers where they are available. Either one ends in showMultiplied, which redraws
 * the total and the rows at the new rate and hides both buttons. The base sum counts as paid, so
 * both offers ask only for the difference. Leaving clears the offline data held by the game
 * manager.
 */
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/effects/SmallEffects.h"
#include "app/utils/AudioManager.h"
#include "app/utils/text/NumberText.h"
#include "app/utils/text/TimeText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/boosts/DiamondOffer.h"
#include "app/views/alert/guns/GunPortrait.h"
#include "app/views/alert/market/MarketPopups.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr int kVideoRate = 5;
constexpr float kCellHeight = 108;
constexpr float kCellGap = 2;

/// What one gun has earned.
class OfflineScoreCell : public Node {
 public:
  explicit OfflineScoreCell(const OfflineData::Detail& gun) {
    setContentSize(addChild(loadLayout("ccs/app/alert/node_offline_score"))->getContentSize());
    showGunPortrait(*this, gun.level, gun.picId);
    view<Label>("labScore")->setString(getNumberStr(gun.score));
  }

  void refreshView(int rate) { showRwRateAction(view<Label>("labRate"), rate); }
};

/// Lists the earnings of an absence, and offers to multiply them once, for a video or for diamonds.
class OfflineAlertLayer : public AlertLayerBase {
 public:
  explicit OfflineAlertLayer(OfflineData data)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_got_offline",
                        .id = AlertId::kOfflineScore,
                        .closeSound = "click3"}),
        data_(std::move(data)),
        terms_(gMgr->getAdManager().positions().getPositionData(kAdPosOffline)) {}

 private:
  void initLayout() override {
    gAudioMgr->playSound("got_item");
    showTotal(1);
    setText("labTime", fmt::format("离线{}，你的枪械仍在赚取金币", getTimeStr(data_.time)));
    addList();
    offerVideo();
    offerDiamonds();
  }

  void initEventListener() override {
    // colourPrice reads terms_, so without diamond terms there must be no listener. Any diamond
    // reply recolours the price, since the balance may have moved.
    if (terms_) regMsg(kResponseChangeDiamond, [this] { colourPrice(); });
  }

  void onExitTransitionStart() override {
    gMgr->getGameManager().income().setOfflineData(std::nullopt);
    AlertLayerBase::onExitTransitionStart();
  }

  void addList() {
    Node* panel = view("pnlScrollView");
    const Size size = panel->getContentSize();
    // Cell and side paddings fill the panel: at a width of 500 the cell is 496 wide, with 2 on
    // each side. The grid counts cells from 1, the detail list from 0.
    grid_ = panel->add<GridViewLayer>(GridViewOptions{
        .viewSize = size,
        .column = 1,
        .cellSize = {size.width - 2 * kCellGap, kCellHeight},
        .cellPaddingSize = {0, kCellGap},
        .viewPadding = {kCellGap, kCellGap, kCellGap, kCellGap},
        .onceUpdateCellCount = 4,
        .gridCellAtIndex = [this](int index) { return create<OfflineScoreCell>(data_.detail[index - 1]); }});
    grid_->setCellNumber(static_cast<int>(data_.detail.size()));
    grid_->reloadView();
  }

  void offerVideo() {
    const std::optional<AdInfoData> video = gMgr->getAdManager().positions().getAdInfoData(kAdPosOffline);
    // A position without an entry and a used-up count both hide the button; the count label then
    // stays as the layout has it.
    const bool isOffered = video && video->remCount > 0;
    view("btnVideo")->setVisible(isOffered);
    if (!isOffered) return;
    setText("labRemCount", fmt::format("今日剩余次数：{}次", video->remCount));
    offer_.announce(kAdPosOffline);
    onClick("btnVideo", [this] {
      // At rate 5 a score of 1000 asks for 4000 gold, which with the 1000 already paid makes the
      // 5000 that showTotal then displays.
      const RewardItem gold{.id = ItemId::kGold, .count = extraGold(kVideoRate)};
      offer_.watchVideo({kAdPosOffline, {.item = gold}}, [this] { showMultiplied(kVideoRate); });
    });
  }

  void offerDiamonds() {
    view("btnDiamond")->setVisible(terms_ != nullptr);
    if (!terms_) return;
    setText("labDPrice", fmt::format("{}", terms_->dValue));
    setText("labDRate", fmt::format("领{}倍", terms_->dRate));
    colourPrice();
    onClick("btnDiamond", [this] {
      // A short balance opens the market's popup here; buyForDiamonds then checks again, adds its
      // toast and sends no request.
      if (!hasDiamonds(terms_->dValue)) alertRoot().market().showDiamondNotenough();
      buyForDiamonds(offer_,
                     {kDiamondAddOfflineRw,
                      terms_->dValue,
                      {.gold = extraGold(terms_->dRate)},
                      view<Widget>("btnDiamond")},
                     [this](const DiamondChange&) { showMultiplied(terms_->dRate); });
    });
  }

  void colourPrice() {
    view<Label>("labDPrice")->setTextColor(hasDiamonds(terms_->dValue) ? kWhite : kUnaffordableColor);
  }

  /// The earnings themselves are paid already.
  double extraGold(int rate) const { return (rate - 1) * data_.score; }

  void showTotal(int rate) { setText("labTotal", "+" + getNumberStr(rate * data_.score)); }

  void showMultiplied(int rate) {
    showTotal(rate);
    // Needs the grid that addList made, which is why initLayout sets up the offers after the list.
    grid_->refreshCells<OfflineScoreCell>(rate);
    // The day's video count stays, under the stamp.
    view("btnVideo")->setVisible(false);
    view("btnDiamond")->setVisible(false);
    Node* stamp = view("imgFanbei");
    stamp->setVisible(true);
    // The stamp starts at 2.5 times its size and shrinks to 1, so the scale has to be set before
    // the action runs.
    stamp->setScale(2.5);
    stamp->runAction(ease(scaleTo(0.15, 1), easing::sineIn));
    gAudioMgr->playSound("gaizhang");
  }

  OfflineData data_;
  // Null means no diamond offer. offerDiamonds and initEventListener check it, and the handlers
  // they set up read it unchecked.
  const PositionData* terms_;
  GridViewLayer* grid_ = nullptr;
  // Either offer locks both, so that one absence is multiplied once. A refused purchase is not offered again.
  Offer offer_{*this,
               {.controls = {"btnVideo", "btnDiamond"},
                .keepsRefusedControlOff = true,
                .withoutNetwork = WithoutNetwork::kKeepsVideoOff}};
};

}  // namespace

AlertLayerBase* BoostPopups::showOfflineScoreAlert(OfflineData data) {
  root_.removeAlertLayerWithId(AlertId::kOfflineScore);
  return root_.open<OfflineAlertLayer>(std::move(data));
}

std::shared_ptr<AlertLayerBase> BoostPopups::makeOfflineScoreAlert(OfflineData data) {
  return create<OfflineAlertLayer>(std::move(data));
}

}  // namespace sg
