/*
 * Drives the shop popup twice from a prepared player: once to buy a gun with gold, once to take a
 * free gun while another level's video offer is on show. The first test compares purse, board and
 * gold label before and after; the second counts matching lines in the server's event log.
 */
#include <algorithm>
#include <string>

#include "HomeJourney.h"
#include "app/models/game/FreeGuns.h"
#include "app/utils/text/NumberText.h"
#include "server/params/LogServer.h"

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

TEST_F(GunShop, TakingAnotherLevelsFreeGunDoesNotReportTheVideoOfferAgain) {
  startWith({.guns = {11}});
  // Gives level 3 one free gun, so its cell shows btnGet while level 4 keeps btnAD.
  game().freeGuns().gotFreeGun(3, 1);
  const auto offersReported = [this] {
    return std::ranges::count_if(player.server().logs().eventLines(), [](const std::string& line) {
      return line.find(";130;1_0;1;") != std::string::npos;
    });
  };
  player.press("btn_store");
  player.until("ShopAlertLayer/level4/btnAD");
  ASSERT_TRUE(player.waitFor([&] { return offersReported() == 1; }, 40));

  player.press("ShopAlertLayer/level3/btnGet");
  player.wait(1);
  EXPECT_EQ(game().freeGuns().getFreeGunCount(3), 0);
  EXPECT_TRUE(player.sees("ShopAlertLayer/level4/btnAD"));
  // As long as the first report was allowed to take, so a second one would have time to arrive.
  player.wait(40);
  EXPECT_EQ(offersReported(), 1) << "the cell of level 4 has reported its video already";
}

}  // namespace
}  // namespace sg
