/*
 * Shows a grid row for each key a page names and writes changes back through that page's storage.
 * initLayout fetches the rows once, and gridCellAtIndex reads each value, turns it into text and
 * picks a control for it. Typed and picked text goes through storeTyped, which chooses a setter by
 * the row's kind, while switches call setConfigBoolValue; both paths end in setConfigValue. The
 * list of rows must not change while the grid's pickers exist, because they point into it.
 */
#include "app/views/test/TestGameStateLayerBase.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/models/alert/NormalAlertConfig.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/utils/XKTime.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

constexpr float kRowHeight = 106;
constexpr Color kRowColor = Color::rgb(0x9c9c9c);
constexpr Color kFieldColor = Color::rgb(0xdcdcdc);
constexpr Color kReadOnlyColor = Color::rgb(0xffff00);

// Among numbers only 1 is true, so 2 reads as false. Text must match one of the four spellings
// exactly, and null, lists and objects are false.
bool readsAsTrue(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() == 1;
  if (!value.is_string()) return false;
  const auto text = value.get<std::string>();
  return text == "true" || text == "True" || text == "TRUE" || text == "1";
}

}  // namespace

void TestGameStateLayerBase::initLayout() {
  // The rows must be in place before the grid reloads, since each cell looks its row up by index.
  configKeys_ = initConfigKeys();
  const Size screen = screenSize();
  auto* grid = getRootNode()->add<GridViewLayer>(
      GridViewOptions{.viewSize = {screen.width, screen.height - 66},
                      .column = 1,
                      .cellSize = {screen.width - 40, kRowHeight},
                      .cellPaddingSize = {2, 2},
                      .viewPadding = {.left = 20, .right = 20, .bottom = 20},
                      .autoEnableScroll = true,
                      .onceUpdateCellCount = GridViewOptions::kAllCells,
                      .gridCellAtIndex = [this](int index) { return gridCellAtIndex(index); }});
  grid->setCellNumber(static_cast<int>(configKeys_.size()));
  grid->reloadView();
}

Json TestGameStateLayerBase::getConfigValue(const std::string& /*key*/, const Json& /*defaultValue*/) {
  return nullptr;
}

// A page that does not override this drops every change made on it.
void TestGameStateLayerBase::setConfigValue(const std::string& /*key*/, const Json& /*value*/) {}

void TestGameStateLayerBase::setConfigBoolValue(const std::string& key, bool value) {
  setConfigValue(key, value);
}

void TestGameStateLayerBase::setConfigNumberValue(const std::string& key, std::string_view text) {
  const auto number = parseNumber(text);
  if (!number) {
    setConfigValue(key, nullptr);
  } else if (*number == std::trunc(*number)) {
    setConfigValue(key, static_cast<int64_t>(*number));
  } else {
    setConfigValue(key, *number);
  }
}

void TestGameStateLayerBase::setConfigDateValue(const std::string& key, std::string_view text) {
  setConfigValue(key, XKTime::GetTimestamp(text));
}

void TestGameStateLayerBase::setConfigJsonValue(const std::string& key, std::string_view text) {
  // The false turns exceptions off, so malformed text gives a discarded value instead. This
  // matters because boxes store on every change: a half-typed {"a": stores an empty object until
  // the text parses.
  Json value = Json::parse(text, nullptr, false);
  setConfigValue(key, value.is_discarded() ? Json::object() : value);
}

// The null test comes first, so a missing value reads "nil" for every kind. A date that is no
// number, or a JSON row whose value is neither list nor object, shows as empty. Plain strings are
// returned directly because dump would put quotes around them.
std::string TestGameStateLayerBase::valueText(const TestConfigKey& row, const Json& value) {
  if (value.is_null()) return "nil";
  if (row.kind == TestValueKind::kDate) {
    // A text that reads as a number is a time too.
    std::optional<double> time;
    if (value.is_number()) time = value.get<double>();
    if (value.is_string()) time = parseNumber(value.get<std::string>());
    return time ? XKTime::GetTimeString("%Y-%m-%d %H:%M", static_cast<int64_t>(*time)) : "";
  }
  if (row.kind == TestValueKind::kJson) return value.is_object() || value.is_array() ? value.dump() : "";
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// Kinds without a case of their own store the text unchanged, as a string.
void TestGameStateLayerBase::storeTyped(const TestConfigKey& row, const std::string& text) {
  switch (row.kind) {
    case TestValueKind::kNumber: setConfigNumberValue(row.key, text); break;
    case TestValueKind::kDate: setConfigDateValue(row.key, text); break;
    case TestValueKind::kJson: setConfigJsonValue(row.key, text); break;
    default: setConfigValue(row.key, text); break;
  }
}

void TestGameStateLayerBase::itemPickerDidChangeValue(TestPickerNode& picker,
                                                      const TestPickerRecord& record) {
  printInfo("root:itemPickerDidChangeValue");
  if (picker.configData) storeTyped(*picker.configData, record.id);
}

// The grid counts cells from 1 and the rows from 0. An index outside the list makes at() throw.
NodePtr TestGameStateLayerBase::gridCellAtIndex(int index) {
  const TestConfigKey& row = configKeys_.at(index - 1);
  // The default is JSON text, so a string default needs its own quotes: "abc" in quotes is a
  // string, while bare abc does not parse and counts as no default.
  const Json fallback = row.defaultValue.empty() ? Json() : Json::parse(row.defaultValue, nullptr, false);
  const Json value = getConfigValue(row.key, fallback.is_discarded() ? Json() : fallback);
  const std::string text = valueText(row, value);
  // Has to agree with the cell size in initLayout; the 40 is the padding of 20 on the left and the
  // right.
  const Size size{screenSize().width - 40, kRowHeight};

  auto cell = create<ColorLayer>(kRowColor);
  cell->setContentSize(size);
  cell->setName("row_" + row.key);
  auto* title = cell->addChild(newLabel(row.title, 26, kBlack));
  title->setName("labTitle");
  title->setAnchorPoint({1, 0.5F});
  title->setPosition(size.width / 2, size.height / 2);
  const Vec2 right{size.width * 3 / 4, size.height / 2};

  // The order of these cases decides which control wins: the switch and the details button come
  // before a picker, and a picker before the typing box. A row with records therefore gets its
  // picker even when isEditable is false.
  if (row.kind == TestValueKind::kBool) {
    auto button = newSwitchButton("否", "是", 32);
    button->setName("btnValue");
    button->setSelected(readsAsTrue(value));
    // The button is captured as a raw pointer, since a shared one held by its own listener would
    // keep it alive for good. The key is copied, so the listener does not depend on the row.
    button->setClickedListener([this, shown = button.get(), key = row.key] {
      const bool newState = !shown->getSelected();
      shown->setSelected(newState);
      setConfigBoolValue(key, newState);
    });
    cell->addChild(button)->setAnchorPoint({0.5F, 0.5F});
    button->setPosition(right);
  } else if (row.kind == TestValueKind::kStatic) {
    auto button = newButton("详情", 32);
    // The text is copied when the cell is built, so the alert shows the value as it was then.
    button->setClickedListener([title = row.title, text] {
      app->addAlertLayer(
          NormalAlertConfig{.title = title, .msg = text, .alignment = "左对齐", .needCloseBtn = true});
    });
    cell->addChild(button)->setAnchorPoint({0.5F, 0.5F});
    button->setPosition(right);
  } else if (!row.pickerDataSource.empty()) {
    auto picker = create<TestPickerNode>(TestPickerOptions{.title = "",
                                                           .inputWidth = 70,
                                                           .defaultText = text,
                                                           .target = this,
                                                           .dataSource = row.pickerDataSource,
                                                           .column = row.pickerColumn});
    picker->setName("pickerValue");
    // Tells itemPickerDidChangeValue which row to store under. It points into configKeys_, so
    // adding or removing rows would leave it dangling.
    picker->configData = &row;
    cell->addChild(picker)->setAnchorPoint({0.5F, 0.5F});
    picker->setPosition(right);
  } else if (row.isEditable) {
    auto* frame = cell->add<ColorLayer>(kFieldColor);
    frame->setContentSize({304, 48});
    // The frame is placed by its lower left corner, hence half of 304 and of 48. It shows 2 on
    // each side of the 300 by 44 box.
    frame->setPosition(right.x - 152, right.y - 24);
    auto* field = cell->add<EditBox>(EditBoxOptions{.size = {300, 44},
                                                    .text = text,
                                                    .fontSize = 32,
                                                    .textColor = Color::rgb(0xff0000),
                                                    .padding = 0,
                                                    .inputMode = InputMode::kEmailAddress});
    field->setName("inputValue");
    field->setAnchorPoint({0.5F, 0.5F});
    field->setPosition(right);
    // The row is copied into the callback. Each change is stored at once, so typing 12 in a number
    // row stores 1 and then 12.
    field->setCallback([this, field, row](EditEvent event) {
      if (event == EditEvent::kChanged) storeTyped(row, field->getText());
    });
  } else {
    auto* label = cell->addChild(newLabel(text, 44, kReadOnlyColor));
    label->setAnchorPoint({0.5F, 0.5F});
    label->setPosition(right);
  }
  return cell;
}

}  // namespace sg
