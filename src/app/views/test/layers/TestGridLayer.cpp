/*
 * Builds a test page with two scrolling grids of coloured, numbered cells. The layout gives each
 * grid its place, its view size and its column or row count; one shared method adds the remaining
 * settings, the backdrop and the cell maker, then fills the grid. The factory at the end is the
 * way in from outside.
 */
#include <cstdint>
#include <string>

#include "app/uikit/GridViewLayer.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/views/test/TestPages.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

constexpr int kCells = 50;
constexpr Size kCellSize{88, 44};
constexpr Color kBackdrop = Color::rgb(0x646464);
constexpr int kBackdropOpacity = 200;

NodePtr randomCell(int index) {
  const auto channel = [] { return static_cast<uint8_t>(gRandom->integer(0, 255)); };
  auto fill = create<ColorLayer>(Color{channel(), channel(), channel()});
  fill->setContentSize(kCellSize);
  fill->add<Label>(LabelOptions{.text = std::to_string(index), .size = 24, .align = TextAlign::kCenter})
      ->setPosition(kCellSize.width / 2, kCellSize.height / 2);
  auto cell = ButtonHelper::createScaleButton(fill, 1.06F);
  cell->setName("gridCell");
  return cell;
}

/// A grid that scrolls down and one that scrolls sideways, to try the grid view's settings.
class TestGridLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    // The view sizes fit three cells with the gaps and margins set in addGrid: 3 * (88 + 10) + 10
    // + 10 = 314 across and 3 * (44 + 10) + 10 + 10 = 182 up, so a change to any of these calls
    // for new sizes here.
    addGrid({screen.width / 4, screen.height / 2}, {.viewSize = {314, screen.height * 0.8F}, .column = 3});
    addGrid({screen.width * 3 / 4, screen.height / 2}, {.viewSize = {screen.width * 0.4F, 182}, .row = 3});
  }

  void addGrid(Vec2 centre, GridViewOptions options) {
    auto* backdrop = getRootNode()->add<ColorLayer>(kBackdrop);
    backdrop->setOpacity(kBackdropOpacity);
    backdrop->setContentSize(options.viewSize);
    backdrop->setPosition(centre.x - options.viewSize.width / 2, centre.y - options.viewSize.height / 2);
    options.cellSize = kCellSize;
    options.cellPaddingSize = {10, 10};
    options.viewPadding = {.left = 10, .top = 10, .right = 10, .bottom = 10};
    options.isFillLeftRight = true;
    options.autoEnableScroll = options.column > 0;
    options.onceUpdateCellCount = GridViewOptions::kAllCells;
    options.gridCellAtIndex = randomCell;
    auto* grid = backdrop->add<GridViewLayer>(options);
    grid->setName(options.column > 0 ? "gridDown" : "gridSideways");
    grid->setCellNumber(kCells);
    // Set before the reload, which comes last so that settings, count and starting place are all
    // given by then; 25 lies halfway through the 50 cells.
    grid->setDefaultScrollIndex(25);
    grid->reloadView();
  }
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestGridLayer(const TestEntry& entry) {
  return create<TestGridLayer>(entry);
}

}  // namespace sg
