#include "HomeJourney.h"
#include "app/utils/text/NumberText.h"

namespace sg {
namespace {

class GunShop : public HomeJourney {};

TEST_F(GunShop, GoldBuysAGunThatLandsOnTheBoard) {
  startWith({.guns = {12, 10}, .gold = 1e9});
  player.press("btn_store");
  player.until("ShopAlertLayer/btnGold");
  player.wait(0.5);
  player.snapshot("shop");
  // A cell is its level, its picture and its offers; the names are the book's.
  EXPECT_FALSE(player.sees("ShopAlertLayer/text:" + game().catalog().getGunConfig(1)->name));
  const double before = gold();
  const size_t guns = player.gunLevels().size();

  player.press("ShopAlertLayer/btnGold/text:" + getNumberStr(game().prices().getGoldPrice(1).price));
  player.wait(0.5);
  EXPECT_LT(gold(), before);
  player.dismissPopups();
  player.wait(1);
  EXPECT_EQ(player.gunLevels().size(), guns + 1);
  EXPECT_EQ(player.textOf("node_gold/labGold"), getNumberStr(gold()));
}

}  // namespace
}  // namespace sg
