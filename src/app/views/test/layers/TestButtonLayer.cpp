/*
 * Lays out a scrolling table with one row per entry of BottonConfig and kColumns cells in each
 * row. The grid asks for cells by a running number, which is split into a style and a title
 * column, and each cell gets a live button with a caption giving the size it ended up with.
 * Comparing the captions along a row shows how a style's width follows a longer title.
 */
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/configs/ButtonConfig.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

constexpr int kColumns = 5;
/// The margins and the gaps between cells.
constexpr float kGap = 2;
// Slot 0 is not read: the first column shows the style's id instead. The others differ just in the
// number of spaces between the two characters, one to four.
constexpr std::array<const char*, kColumns> kTitles{"", "购 买", "购  买", "购   买", "购    买"};
constexpr std::array<const char*, kColumns> kCaptions{"id", "1个空格", "2个空格", "3个空格", "4个空格"};

/// Every button style with five titles, to see how each style sizes itself.
class TestButtonLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    auto* grid = getRootNode()->add<GridViewLayer>(
        GridViewOptions{.viewSize = screen,
                        .column = kColumns,
                        // With the gaps and margins the fifth column runs a little past the right edge.
                        .cellSize = cellSize(),
                        .cellPaddingSize = {kGap, kGap},
                        .viewPadding = {.left = kGap, .top = kGap, .right = kGap, .bottom = kGap},
                        .autoEnableScroll = true,
                        .onceUpdateCellCount = GridViewOptions::kAllCells,
                        .gridCellAtIndex = [this](int index) { return gridCellAtIndex(index); }});
    grid->setName("gridButtons");
    grid->setCellNumber(static_cast<int>(BottonConfig.size()) * kColumns);
    grid->reloadView();
  }

  static Size cellSize() { return {screenSize().width / kColumns, 100}; }

  // The grid counts cells from 1, hence the index - 1. With five columns index 7 gives 6 / 5 = 1
  // and 6 % 5 = 1: the second style with the one-space title.
  NodePtr gridCellAtIndex(int index) const {
    const ButtonStyle& style = BottonConfig.at(static_cast<size_t>(index - 1) / kColumns);
    const auto column = static_cast<size_t>(index - 1) % kColumns;
    const Size size = cellSize();
    auto cell = create<ColorLayer>(Color{151, 151, 151});
    cell->setContentSize(size);
    const std::string title = column == 0 ? std::to_string(static_cast<int>(style.id)) : kTitles[column];
    auto button = ButtonHelper::createButtonWithConfig(style, title, {.isSwallowTouches = false});
    const Size buttonSize = button->getContentSize();
    button->setAnchorPoint({0.5F, 0.5F});
    // Raised by 12 to leave the bottom of the cell to the caption: in a height of 100 the button's
    // centre is at 62.
    button->setPosition(size.width / 2, size.height / 2 + 12);
    cell->addChild(button);
    auto label = newLabel(fmt::format("{}。宽{}, 高{}", kCaptions[column], static_cast<int>(buttonSize.width),
                                      static_cast<int>(buttonSize.height)),
                          18, kBlack);
    label->setAnchorPoint({0.5F, 0.5F});
    label->setPosition(size.width / 2, 12);
    cell->addChild(label);
    return cell;
  }
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestButtonLayer(const TestEntry& entry) {
  return create<TestButtonLayer>(entry);
}

}  // namespace sg
