/*
 * Lays out a grid of buttons, each of which opens one popup filled with sample data. Most go
 * through `preview` onto the alert stack, while the network error uses its own call. Sample levels
 * are derived from the player's board when the page is constructed and then stay fixed. The
 * airdrop preview also writes to the ad manager's live reward.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/configs/ButtonConfig.h"
#include "app/configs/RewardItem.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GunData.h"
#include "app/models/game/Income.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/fragment/FragmentPopups.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "app/views/test/TestPages.h"

namespace sg {
namespace {

GunPtr sampleGun(int picId, int level) {
  auto gun = std::make_shared<GunData>();
  gun->picId = picId;
  gun->type = 2;
  gun->level = level;
  return gun;
}

/// Straight onto the stack, in front of the page, with its dim as it was made.
void preview(const std::shared_ptr<AlertLayerBase>& popup) {
  // A null popup is skipped, so a button may do nothing.
  if (popup) alertRoot().pushAlertLayer(popup);
}

void showItem(ItemId id, double count) {
  preview(RewardPopups::makeGainAwardAlert({RewardItem{.id = id, .count = count}}));
}

/// Opens the game's reward and offer popups with sample values, so that they can be looked at without playing
/// up to them. Once open, they act as in play.
class TestVfxLayer : public TestLayerBase {
 public:
  // A top level of 12 gives a low level of 5, and 5 gives 1, since neither may fall below 1. The
  // offline data is worked out once, so every opening shows the same figures.
  explicit TestVfxLayer(const TestEntry& entry)
      : TestLayerBase(entry),
        topLevel_(std::max(1, gMgr->getGameManager().board().getTopGunLevel())),
        lowLevel_(std::max(1, topLevel_ - 7)),
        offline_(gMgr->getGameManager().income().calOfflineData(3600, false)) {}

 private:
  struct Preview {
    std::string title;
    std::function<void()> open;
  };

  void initLayout() override {
    // The order here is the order on screen, four to a row; a new entry needs no other change to
    // the layout.
    const std::vector<Preview> previews{
        {"获得枪支", [this] { showNewGun(); }},
        {"获得金币", [] { showItem(ItemId::kGold, 1009988); }},
        {"获得钻石", [] { showItem(ItemId::kDiamond, 4098); }},
        {"超级进化", [this] { showSuperEvolution(); }},
        {"免费壹枪", [this] { preview(OfferPopups::makeFreeGunsAlert(lowLevel_, 1)); }},
        {"免费肆枪", [this] { preview(OfferPopups::makeFreeGunsAlert(lowLevel_, 4)); }},
        {"离线收益", [this] { preview(BoostPopups::makeOfflineScoreAlert(offline_)); }},
        {"空中宝箱", [] { showAirdrop(); }},
        {"通关红包", [] { preview(RedPopups::makeStageAmountAlert(10)); }},
        {"突发事件", [] { preview(OfferPopups::makeLiaoshiAlert()); }},
        {"新人红包", [] { preview(RedPopups::makeRegisterHongzuanAlert()); }},
        {"免费手机", [] { preview(FragmentPopups::makeFreeMobilePhoneAlert()); }},
        {"无门槛", [] { preview(CashoutPopups::makeHongzuanWumkexAlert()); }},
        {"手机碎片", [] { showItem(ItemId::kPhoneFragment, 2); }},
        {"红包碎片", [] { showItem(ItemId::kRedFragment, 2); }},
        {"网络异常", [] { alertRoot().showNetworkError("调试网络错误"); }},
    };
    const Size screen = screenSize();
    for (size_t i = 0; i < previews.size(); ++i) {
      auto button = ButtonHelper::createButtonWithType(kNewYellowButton, previews[i].title);
      button->setClickedListener(previews[i].open);
      const float column = static_cast<float>(i % 4);
      // Divided as integers before the conversion, so all four buttons of a row share a whole row
      // number.
      const int rowIndex = i / 4;
      const float row = static_cast<float>(rowIndex);
      // Column centres lie at 1/8, 3/8, 5/8 and 7/8 of the width. Entry 5 is column 1 of row 1: x
      // is 3/8 of the width and y is the height less 310.
      place(button, {screen.width * (1 + 2 * column) / 8, screen.height - 200 - row * 110});
    }
  }

  /// A fixed sample picture, one level above the board's top, whatever the gun table holds.
  void showNewGun() const { preview(GunPopups::makeGotNewGunAlert(*sampleGun(11, topLevel_ + 1))); }

  // With a low level of 5, the gun evolves to level 7 and keeps its type. Its new picture comes
  // from the catalogue, while the starting picture is fixed.
  void showSuperEvolution() const {
    GunPtr gun = sampleGun(2, lowLevel_);
    gun->superLevel = gun->level + 2;
    gun->superType = gun->type;
    gun->superPicId = gMgr->getGameManager().catalog().getGunPicId(gun->level + 2);
    preview(OfferPopups::makeSuperUpAlert(gun));
  }

  static void showAirdrop() {
    OnlineReward& airdrop = gMgr->getAdManager().onlineReward();
    // `makeOnlineReward` takes no arguments, so the sample is stored in the ad manager first,
    // replacing the reward held there.
    airdrop.setOnlineReward(airdrop.createOnlineRewards());
    preview(OfferPopups::makeOnlineReward());
  }

  // Must stay declared before `lowLevel_`, which is initialised from it.
  int topLevel_;
  int lowLevel_;
  OfflineData offline_;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestVfxLayer(const TestEntry& entry) {
  return create<TestVfxLayer>(entry);
}

}  // namespace sg
