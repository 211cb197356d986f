/*
 * Loads the gallery layout, fills a table inside it, then taps and scrolls before taking a
 * screenshot, so that widgets are drawn in use and not just at rest.
 */
#include "engine/base/FileIo.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/Text.h"
#include "support/LayoutFixture.h"

namespace sg {
namespace {

using GalleryTest = LayoutFixture;

// Makes a new cell on every call and doesn't ask the table for a used one.
std::shared_ptr<TableViewCell> numberedCell(TableView& /*table*/, int index) {
  auto cell = create<TableViewCell>();
  cell->add<Text>(LabelOptions{.text = fmt::format("第{}行", index), .position = {60, 25}});
  return cell;
}

// Leaves gallery.png beside the executable, for a look at every widget at once.
TEST_F(GalleryTest, EveryElementBuildsAndDraws) {
  root = scene().addChild(loadLayout("ccs/gallery"));
  view("table")
      ->add<TableView>(TableViewOptions{.viewSize = view("table")->getContentSize(),
                                        .numberOfCells = 50,
                                        .cellSize = {120, 50},
                                        .tableCellAtIndex = numberedCell})
      ->reloadData();
  tap(view("note"));
  wait(1);
  view<ListView>("list")->scrollTo({0, 110}, true);
  wait(0.4);

  // The list has been scrolled by 110 by now. A point five units above its top edge must still
  // show the background, which fails if the list's content isn't clipped.
  const Rect list = boxOf("list");
  EXPECT_THAT(pixelAt({list.center().x, list.maxY() + 5}), LooksLike(Color::rgb(0x3a4a7c)));
  EXPECT_TRUE(engine.screenshot(executableFolder() / "gallery.png"));
}

}  // namespace
}  // namespace sg
