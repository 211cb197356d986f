/*
 * Supplies the frame and the controls that debug pages share. The page's constructor puts a title,
 * if the entry has a name, and a close button along the top of the root node. The new... functions
 * return nodes without a parent, which the caller has to add, while placeButton also names the
 * button, wires it and places it. Titles and captions go through newLabel, so they share the
 * system font, and the titled field and switch lay themselves out from the measured width of that
 * label.
 */
#include "app/views/test/TestLayerBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/AppBase.h"
#include "app/views/test/TestPickerNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

constexpr Color kVeilColor{0, 0, 0, 200};
constexpr Color kInputBoxColor = Color::rgb(0xdcdcdc);
constexpr float kInputHeight = 58;
constexpr float kInputFontSize = 38;
constexpr float kTitleSize = 34;
constexpr float kCloseSize = 60;
constexpr float kEdge = 10;
constexpr float kPressedScale = 1.06F;
constexpr float kEditboxFontSize = 22;
constexpr const char* kEditboxFont = "Paint Boy";
constexpr float kSwitchTitleSize = 26;

}  // namespace

// Lays out from left to right: the title, a gap of 10, then a grey box with the typing box inset
// by 2 on each side. With a title 90 wide and a width of 200, the grey box starts at 100, the
// typing box spans 102 to 298, and the whole node is 300 wide.
TestInput::TestInput(std::string_view title, float width, std::string_view text, ChangeCallback onChange,
                     Color labelColor, bool disabled, bool wraps) {
  setAnchorPoint({0, 0.5F});
  const auto label = TestLayerBase::newLabel(title, kInputFontSize, labelColor);
  const float labelWidth = title.empty() ? 0 : label->getContentSize().width;
  // The box keeps its distance from the title even when the title is empty.
  const float boxX = labelWidth + kEdge;
  input = add<EditBox>(EditBoxOptions{.size = {width - 4, kInputHeight},
                                      .text = std::string(text),
                                      .fontSize = kInputFontSize,
                                      .textColor = Color::rgb(0xff0000),
                                      // The grey box around it keeps its text off the edges.
                                      .padding = 0,
                                      .inputMode = wraps ? InputMode::kMultiLine : InputMode::kSingleLine});
  // A wrapping field grows to fit its starting text but is at least 58 high. The height is worked
  // out once, after the typing box has its width, and text typed later does not change it here.
  const float height = wraps ? std::max(kInputHeight, input->getHeightForText()) : kInputHeight;
  input->setContentSize({width - 4, height});
  setContentSize({boxX + width, height});
  addChild(label)->setPosition(labelWidth / 2, height / 2);

  // The order of -1 draws the grey box behind the typing box, although it is added later.
  Node* box = addChild(create<ColorLayer>(kInputBoxColor), -1);
  box->setContentSize({width, height});
  box->setPosition(boxX, 0);
  input->setName("input");
  input->setAnchorPoint({0, 0.5F});
  input->setPosition(boxX + 2, height / 2);
  input->setEnabled(!disabled);
  if (onChange) {
    // Inside the callback, box is the typing box and not the grey one outside. It is a raw pointer
    // because the typing box itself holds this callback.
    input->setCallback([box = input, onChange = std::move(onChange)](EditEvent event) {
      if (event == EditEvent::kChanged) onChange(*box, box->getText());
    });
  }
}

TestSwitchButtonEx::TestSwitchButtonEx(std::string_view title, bool isOn, Color color) {
  auto* label = addChild(TestLayerBase::newLabel(title, kSwitchTitleSize, color));
  auto toggle = ButtonHelper::createSwitchButton();
  // Without a toggle only the title remains and switchButton is not assigned here, so a caller has
  // to check it before use.
  if (!toggle) return;
  toggle->setOn(isOn);
  switchButton = toggle.get();
  const Size labelSize = label->getContentSize();
  const Size switchSize = toggle->getContentSize();
  // The title and the switch stand side by side without a gap. The height is the switch's alone,
  // and the title is centred on it.
  setContentSize({labelSize.width + switchSize.width, switchSize.height});
  label->setPosition(labelSize.width / 2, switchSize.height / 2);
  addChild(toggle)->setPosition(labelSize.width + switchSize.width / 2, switchSize.height / 2);
}

TestLayerBase::TestLayerBase(const TestEntry& entry) : AlertLayerBase({.dim = kVeilColor}), entry_(entry) {
  Node* root = getRootNode();
  const Size screen = gDirector->getVisibleSize();
  if (!entry_.name.empty()) {
    auto title = newLabel(entry_.name, kTitleSize, kWhite);
    title->setAnchorPoint({0, 0.5F});
    title->setPosition(kEdge, screen.height - 40);
    root->addChild(title);
  }
  auto close = newButton("关闭", kCloseSize);
  close->setName("btnTestClose");
  // The local button is also named close and hides the method, hence this->close().
  close->setClickedListener([this] { this->close(); });
  close->setAnchorPoint({1, 0.5F});
  close->setPosition(screen.width - kEdge, screen.height - 40);
  root->addChild(close);
}

// The button gets its name and listener before place puts it on the page; the pointer returned is
// the one place gives back.
XKButton* TestLayerBase::placeButton(std::string_view name, std::string_view title, float size, Vec2 centre,
                                     XKButton::Callback onClick) {
  auto button = newButton(title, size);
  button->setName(std::string(name));
  button->setClickedListener(std::move(onClick));
  return place(button, centre);
}

Size TestLayerBase::screenSize() {
  return gDirector->getVisibleSize();
}

// The text, size, colour and font settings in layout are overwritten, so only its other options,
// such as alignment and dimensions, have an effect.
std::shared_ptr<Label> TestLayerBase::newLabel(std::string_view text, float size, Color color,
                                               LabelOptions layout) {
  layout.text = std::string(text);
  layout.font = {};
  layout.isSystemFont = true;
  layout.size = size;
  layout.color = color;
  return create<Label>(std::move(layout));
}

// The button is exactly as big as its caption, so a larger font also makes a larger target.
std::shared_ptr<XKButton> TestLayerBase::newButton(std::string_view title, float size, Color color) {
  auto label = newLabel(title, size, color);
  return create<XKButton>(
      ButtonNodes{.size = label->getContentSize(), .label = label, .onScale = kPressedScale});
}

// Offers the guns up to and including highestLevel: a limit of 3 keeps levels 1, 2 and 3. A
// record's id is the level as text, which is why the default "1" stands for the gun of level 1.
// The picker is given the target's address, so the target must outlive its use by the picker.
std::shared_ptr<TestPickerNode> TestLayerBase::newGunPicker(TestPickerDelegate& target, int highestLevel) {
  std::vector<TestPickerRecord> guns;
  for (const GunConfig& gun : gMgr->getGameManager().catalog().getGunConfigs()) {
    if (gun.level <= highestLevel) guns.push_back({.id = std::to_string(gun.level), .name = gun.name});
  }
  return create<TestPickerNode>(TestPickerOptions{.title = "宠物选择",
                                                  .inputWidth = 100,
                                                  .defaultText = "1",
                                                  .target = &target,
                                                  .dataSource = std::move(guns)});
}

void TestLayerBase::toast(const std::string& text, double seconds) {
  app->addToast(text, seconds);
}

std::shared_ptr<EditBox> TestLayerBase::newEditbox(Size size) {
  auto box = create<EditBox>(EditBoxOptions{.size = size,
                                            .fontSize = kEditboxFontSize,
                                            .fontName = kEditboxFont,
                                            .textColor = Color::rgb(0xff0000),
                                            .placeHolderFontColor = Color::rgb(0x9b9b9b),
                                            .padding = 0});
  // Callers place this box by the middle of its left edge.
  box->setAnchorPoint({0, 0.5F});
  return box;
}

// The size takes the larger width and the larger height of the two captions, so either state fits:
// 32 by 40 and 64 by 30 give 64 by 40. The caller flips the state, as the value rows do in their
// listeners.
std::shared_ptr<XKButton> TestLayerBase::newSwitchButton(std::string_view normal, std::string_view selected,
                                                         float size, Color color) {
  auto normalLabel = newLabel(normal, size, color);
  auto selectedLabel = newLabel(selected, size, color);
  const Size normalSize = normalLabel->getContentSize();
  const Size selectedSize = selectedLabel->getContentSize();
  return create<XKButton>(ButtonNodes{.size = Size{std::max(normalSize.width, selectedSize.width),
                                                   std::max(normalSize.height, selectedSize.height)},
                                      .normal = normalLabel,
                                      .selected = selectedLabel,
                                      .onScale = kPressedScale});
}

std::shared_ptr<TestSwitchButtonEx> TestLayerBase::newSwitchButtonEx(std::string_view title, bool isOn,
                                                                     Color color) {
  return create<TestSwitchButtonEx>(title, isOn, color);
}

std::shared_ptr<TestInput> TestLayerBase::newInput(std::string_view title, float width, std::string_view text,
                                                   TestInput::ChangeCallback onChange, Color labelColor,
                                                   bool disabled) {
  return create<TestInput>(title, width, text, std::move(onChange), labelColor, disabled);
}

}  // namespace sg
