/*
 * Shows a player short of gold three ways to more of it. The market opens from here directly,
 * while raids and the tower are put to the current controller, whose answer decides whether the
 * popup goes. The texts for those two depend on the top gun level and are set again when the raid
 * count event arrives.
 */
#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AppBase.h"
#include "app/utils/AudioManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/exchange/ExchangePopups.h"
#include "app/views/alert/exchange/GoldNotEnough.h"
#include "app/views/alert/market/MarketPopups.h"

namespace sg {
namespace {

// This level and the tower's are also written out in the texts of `reloadView`, so number and text
// must change together.
constexpr int kPlunderLevel = 8;
constexpr int kTowerLevel = 10;

/// Where the tower stands: every stage is passed, since its opponents are drawn only once.
const char* towerProgress() {
  // The green text needs both: no reset used today, and opponents not drawn today. Either one
  // alone gives the red text.
  if (!getTodayValue(kTowerResetFlag) && !XKTime::IsToday(getValue(kTowerNpcDatasInitTime))) {
    return "关卡进度 : <div1 fontcolor=#187f00>15/15(可重置)</div1>";
  }
  return "关卡进度 : <div1 fontcolor=#ff0000>15/15(已通关)</div1>";
}

/// Tells a player short of gold where more is to be had: the market, the raids and the trial tower.
class GoldNotEnoughAlertLayer : public AlertLayerBase {
 public:
  GoldNotEnoughAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_gold_notenough", .id = AlertId::kGoldNotEnough}) {
    gAudioMgr->playSound("goldnotenough");
  }

 private:
  void initLayout() override {
    view<RichLabel>("labExchange")->setString("少量钻石换<div1 fontcolor=#187f00>大量金币</div1>");
    onClick("btnGoldExchange", [this] {
      alertRoot().market().showGoldExchange();
      hide();
    });
    onClick("btnPlunder", [this] { askController(&GoldShortageDelegate::alertDidClickedPlunder); });
    onClick("btnTower", [this] { askController(&GoldShortageDelegate::alertDidClickedTower); });
    reloadView();
  }

  void initEventListener() override { regMsg(kEventAddPlunderCount, &GoldNotEnoughAlertLayer::reloadView); }

  void reloadView() {
    const int topLevel = gMgr->getGameManager().board().getTopGunLevel();
    // From level 8 on the label is left as it stands. At level 9, for example, the raid text is
    // untouched while the tower still asks for level 10.
    if (topLevel < kPlunderLevel) {
      view<RichLabel>("labPlunder")->setString("【挑战】功能<div1 fontcolor=#ff0000>8级</div1>开放");
    }
    view<RichLabel>("labTower")
        ->setString(topLevel < kTowerLevel ? "【试炼】功能<div1 fontcolor=#ff0000>10级</div1>开放"
                                           : towerProgress());
  }

  // The cast gives null when there is no controller or it is no `GoldShortageDelegate`; the tap
  // then does nothing, just as when the delegate answers false.
  void askController(bool (GoldShortageDelegate::*ask)(AlertLayerBase&)) {
    auto* delegate = dynamic_cast<GoldShortageDelegate*>(app->getController());
    if (delegate && (delegate->*ask)(*this)) hide();
  }
};

}  // namespace

AlertLayerBase* ExchangePopups::showGoldNotenough() {
  return root_.push<GoldNotEnoughAlertLayer>();
}

}  // namespace sg
