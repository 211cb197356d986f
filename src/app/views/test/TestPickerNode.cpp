#include "app/views/test/TestPickerNode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "app/uikit/GridViewLayer.h"
#include "app/utils/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

constexpr int kPickerZ = 100;
constexpr double kPickedRemoval = 0.05;
constexpr Color kSelectedColor{0, 0, 200};
constexpr Color kCellColor{200, 200, 200};

}  // namespace

TestPickerNode::TestPickerNode(TestPickerOptions options) : options_(std::move(options)) {
  auto input = TestLayerBase::newInput(
      options_.title, options_.inputWidth, options_.defaultText,
      [this](EditBox& /*box*/, const std::string& text) { handleInputChangeValue(text); },
      options_.labelColor, options_.disableInput);
  input->setAnchorPoint({0, 0});
  input->setPosition(0, 0);
  input_ = static_cast<TestInput*>(addChild(input));
  const Size inputSize = input_->getContentSize();

  auto pick = TestLayerBase::newButton("选择", 30);
  pick->setName("btnPick");
  pick->setClickedListener([this] { btnOnClicked(); });
  pick->setAnchorPoint({0, 0.5F});
  pick->setPosition(inputSize.width + 10, inputSize.height / 2);
  addChild(pick);

  label_ = add<Label>(LabelOptions{.size = 20, .color = options_.labelColor, .align = TextAlign::kCenter});
  label_->setName("labPickName");
  label_->setPosition(inputSize.width / 2, inputSize.height + 10);
  setContentSize({options_.inputWidth + 80, inputSize.height + 20});
  resetData(options_.defaultText);
}

const TestPickerRecord* TestPickerNode::getDataWithId(std::string_view id) const {
  for (const TestPickerRecord& record : options_.dataSource) {
    if (record.id == id) return &record;
  }
  return nullptr;
}

void TestPickerNode::resetData(const std::string& id) {
  const TestPickerRecord* record = getDataWithId(id);
  if (!record) {
    printInfo("Warning: root:resetData {}", id);
    return;
  }
  label_->setString(getDataName(*record));
  tmpId_ = id;
  if (input_->input->getText() != id) input_->input->setText(id);
}

void TestPickerNode::updateNameWithId(const std::string& id) {
  resetData(id);
  if (const TestPickerRecord* record = getDataWithId(id); record && options_.target) {
    options_.target->itemPickerDidChangeValue(*this, *record);
  }
}

std::string TestPickerNode::getDataName(const TestPickerRecord& record) {
  return record.name.empty() ? record.id : record.name;
}

std::string TestPickerNode::getText() const {
  return input_->input->getText();
}

std::string TestPickerNode::getLabelString() const {
  return label_->getString();
}

void TestPickerNode::setLabelString(std::string_view text) {
  label_->setString(text);
}

void TestPickerNode::handleInputChangeValue(const std::string& text) {
  if (text != tmpId_) updateNameWithId(text);
}

void TestPickerNode::btnOnClicked() {
  Node* host = options_.target ? dynamic_cast<Node*>(options_.target) : nullptr;
  if (!host) host = getParent();
  if (!host) return;
  // The grid is given the field's text read as a number: none when it is not one.
  const auto number = parseNumber(getText());
  std::string selectedId;
  if (number)
    selectedId = *number == std::trunc(*number) ? std::to_string(static_cast<int64_t>(*number))
                                                : fmt::format("{}", *number);
  auto grid = create<TestPickerLayer>(selectedId, options_.dataSource, options_.column, options_.height);
  grid->setPickCallback([this](TestPickerLayer& layer, const TestPickerRecord& record) {
    updateNameWithId(record.id);
    layer.performWithDelay([&layer] { layer.hide(); }, kPickedRemoval);
  });
  host->addChild(grid, kPickerZ);
}

TestPickerLayer::TestPickerLayer(std::string selectedId, std::vector<TestPickerRecord> dataSource, int column,
                                 float height)
    : TestLayerBase(TestEntry{}),
      selectedId_(std::move(selectedId)),
      dataSource_(std::move(dataSource)),
      column_(std::max(column, 1)),
      height_(height) {}

Size TestPickerLayer::cellSize() const {
  return {(screenSize().width - 38) / static_cast<float>(column_) - 10, height_};
}

void TestPickerLayer::initLayout() {
  const Size screen = screenSize();
  const Size cell = cellSize();
  auto* grid = getRootNode()->add<GridViewLayer>(
      GridViewOptions{.viewSize = {40 + static_cast<float>(column_) * (cell.width + 10), screen.height - 80},
                      .column = column_,
                      .cellSize = cell,
                      .cellPaddingSize = {10, 10},
                      .viewPadding = {.left = 20, .right = 20, .bottom = 20},
                      .autoEnableScroll = true,
                      .onceUpdateCellCount = GridViewOptions::kAllCells,
                      .gridCellAtIndex = [this](int index) { return gridCellAtIndex(index); }});
  grid->setCellNumber(static_cast<int>(dataSource_.size()));
  grid->reloadView();
  // The grid opens on the record whose id is the number given; a text id is never that number, even one of
  // the same digits, so such a record is marked but not scrolled to.
  for (size_t i = 0; i < dataSource_.size(); ++i) {
    if (!dataSource_[i].isTextId && dataSource_[i].id == selectedId_) {
      grid->scrollToCellWithIndex(static_cast<int>(i) + 1, false);
      break;
    }
  }
}

NodePtr TestPickerLayer::gridCellAtIndex(int index) {
  const TestPickerRecord& record = dataSource_.at(index - 1);
  const bool isSelected = record.id == selectedId_;
  const Size size = cellSize();
  auto background = create<ColorLayer>(isSelected ? kSelectedColor : kCellColor);
  background->setContentSize(size);
  std::string text = record.id;
  if (!record.date.empty()) text += "\n" + record.date;
  text += "\n" + TestPickerNode::getDataName(record);
  auto caption = create<Label>(LabelOptions{.text = text,
                                            .size = 22,
                                            .color = isSelected ? kWhite : kBlack,
                                            .align = TextAlign::kCenter,
                                            .valign = VerticalAlign::kCenter});
  auto cell = create<XKButton>(ButtonNodes{
      .size = size, .normal = background, .label = caption, .onScale = 1.06F, .isSwallowTouches = false});
  cell->setName("pickCell");
  cell->setClickedListener([this, index] {
    if (pickCallback_) pickCallback_(*this, dataSource_.at(index - 1));
  });
  return cell;
}

}  // namespace sg
