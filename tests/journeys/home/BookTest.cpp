#include "HomeJourney.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/guns/TujianAlertLayer.h"
#include "driver/Screen.h"
#include "engine/widgets/TableView.h"

namespace sg {
namespace {

using Book = HomeJourney;

TEST_F(Book, ChoosingAnotherTypeBuildsTheListAgainAsItWas) {
  startWith({.guns = {13}});
  auto* book = dynamic_cast<TujianAlertLayer*>(alertRoot().showTujianAlert());
  ASSERT_NE(book, nullptr);
  player.until("TujianAlertLayer/level1");
  ASSERT_EQ(book->getGotGunDatas().size(), 13U);
  EXPECT_EQ(book->getGotGunDatas().back()->level, 13);
  EXPECT_EQ(book->getSelType(), 1);

  auto* table = static_cast<TableView*>(screen::find("TujianAlertLayer/TableView"));
  ASSERT_NE(table, nullptr);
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

  // The new list opens the same levels.
  player.press("TujianAlertLayer/level5");
  player.until("GunDetailAlertLayer");
  EXPECT_TRUE(player.sees("btnPrep"));
  EXPECT_TRUE(player.sees("btnNext"));
}

}  // namespace
}  // namespace sg
