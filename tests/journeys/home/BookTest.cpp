/*
 * Opens the gun book for a player whose best gun is level 13, and checks that choosing a type
 * rebuilds the list when the type changes and leaves it alone otherwise. The table's address and
 * scroll offset tell an old list from a new one, and the new list is then used to open a gun's
 * detail.
 */
#include <vector>

#include "HomeJourney.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/guns/TujianAlertLayer.h"
#include "driver/Screen.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/TableView.h"

namespace sg {
namespace {

using Book = HomeJourney;

TEST_F(Book, ChoosingAnotherTypeBuildsTheListAgainAsItWas) {
  startWith({.guns = {13}});
  auto* book = dynamic_cast<TujianAlertLayer*>(alertRoot().guns().showTujianAlert());
  ASSERT_NE(book, nullptr);
  player.until("TujianAlertLayer/level1");
  ASSERT_EQ(book->getGotGunDatas().size(), 13U);
  EXPECT_EQ(book->getGotGunDatas().back()->level, 13);
  EXPECT_EQ(book->getSelType(), 1);

  auto* table = static_cast<TableView*>(screen::find("TujianAlertLayer/TableView"));
  ASSERT_NE(table, nullptr);
  // The offset serves as a mark: it outlasts a tap on the type already chosen, whereas a rebuilt
  // table starts at 0.
  table->scrollTo({0, 400});
  book->typeOnClicked(1);
  player.step();
  EXPECT_EQ(screen::find("TujianAlertLayer/TableView"), table) << "the same type keeps the list";
  EXPECT_EQ(table->getScrolled().y, 400);

  book->typeOnClicked(3);
  player.step();
  EXPECT_EQ(book->getSelType(), 3);
  auto* rebuilt = static_cast<TableView*>(screen::find("TujianAlertLayer/TableView"));
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, table);
  EXPECT_EQ(rebuilt->getScrolled().y, 0) << "at its top again";
  EXPECT_EQ(book->getGotGunDatas().size(), 13U);
  EXPECT_TRUE(player.sees("TujianAlertLayer/level1"));
  player.snapshot("book-rebuilt");
  // A card is its level and its picture, in colour or as a silhouette; the names are the detail's.
  EXPECT_FALSE(player.sees("TujianAlertLayer/text:" + game().catalog().getGunConfig(1)->name));
  rebuilt->scrollTo({0, 400});
  player.step();
  // Level 14 is one above the best gun, so its card is a locked one, yet it must not show the lock
  // picture.
  const std::vector<Node*> pictures = screen::findAll("TujianAlertLayer/level14/ImageView");
  EXPECT_FALSE(pictures.empty());
  for (Node* picture : pictures)
    EXPECT_NE(dynamic_cast<Sprite*>(picture)->getSpriteFrame().source, "#public_lock.png");
  rebuilt->scrollTo({0, 0});
  player.step();

  // The new list opens the same levels.
  player.press("TujianAlertLayer/level5");
  player.until("GunDetailAlertLayer");
  // Level 5 has neighbours on both sides, so both buttons show.
  EXPECT_TRUE(player.sees("btnPrep"));
  EXPECT_TRUE(player.sees("btnNext"));
}

}  // namespace
}  // namespace sg
