/*
 * Lays a group's rows out as a grid of buttons. initLayout gives the grid a function that builds
 * the cell for an index, and each cell's listener passes its entry to the page's callback. What a
 * tap leads to is decided by that callback, not here.
 */
#include "app/views/test/TestHomeLayer.h"

#include "app/uikit/GridViewLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

constexpr float kCellHeight = 80;
constexpr float kGap = 10;
// Keeps the first row below the title and the close button, which the base page centres 40 under
// the top edge.
constexpr float kTopMargin = 80;
constexpr float kCaptionSize = 34;
constexpr Color kCellColor = Color::rgb(0xd3d3d3);
constexpr Color kGroupCellColor = kWhite;

}  // namespace

TestHomeLayer::TestHomeLayer(const TestEntry& entry) : TestLayerBase(entry) {}

void TestHomeLayer::initLayout() {
  const Size screen = screenSize();
  auto* grid = getRootNode()->add<GridViewLayer>(
      GridViewOptions{.viewSize = screen,
                      .column = 3,
                      .cellSize = {(screen.width - 40) / 3, kCellHeight},
                      .cellPaddingSize = {kGap, kGap},
                      .viewPadding = {.left = kGap, .top = kTopMargin, .right = kGap, .bottom = kGap},
                      .isFillLeftRight = true,
                      .autoEnableScroll = true,
                      .onceUpdateCellCount = GridViewOptions::kAllCells,
                      .gridCellAtIndex = [this](int index) { return gridCellAtIndex(index); }});
  grid->setCellNumber(static_cast<int>(getEntry().params.size()));
  grid->reloadView();
}

NodePtr TestHomeLayer::gridCellAtIndex(int index) {
  const TestEntry& entry = getEntry().params.at(index - 1);
  // The 40 is four gaps of 10 around three cells: a screen 640 wide gives cells of 200. It must
  // agree with cellSize in initLayout.
  const Size size{(screenSize().width - 40) / 3, kCellHeight};
  auto background = create<ColorLayer>(entry.isGroup() ? kGroupCellColor : kCellColor);
  background->setContentSize(size);
  auto caption = newLabel(entry.isGroup() ? entry.name + " 》" : entry.name, kCaptionSize, kBlack);
  // Touches are not swallowed, so a drag that begins on a cell can still reach the grid and scroll
  // it.
  auto cell = create<XKButton>(ButtonNodes{
      .size = size, .normal = background, .label = caption, .onScale = 1.06F, .isSwallowTouches = false});
  cell->setName("testCell");
  // Captures the index and looks the entry up at the tap. Without a callback the tap does nothing.
  cell->setClickedListener([this, index] {
    if (getCallBack()) getCallBack()(*this, getEntry().params.at(index - 1));
  });
  return cell;
}

}  // namespace sg
