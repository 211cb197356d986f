/*
 * Checks how a value page shows stored JSON values and writes edits back, on two small pages built
 * here. SetUp fills a table that the value page reads and writes by reference, so a test edits a
 * row through the player and then looks into stored_. The kind of a row decides how its value is
 * shown and as what type an edit is stored. The second page holds bare pickers, to check which
 * cell the grid marks and whether it scrolls there.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/TestPickerNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// A value page of its own, which keeps what it stores in a table that the test reads.
class PickerValuesLayer : public TestGameStateLayerBase {
 public:
  PickerValuesLayer(std::map<std::string, Json>& stored)
      : TestGameStateLayerBase({.name = "选值"}), stored_(stored) {}

 protected:
  std::vector<TestConfigKey> initConfigKeys() override {
    // Both picker rows share these records. The last has an empty name, so a picker on it has to
    // show the id 9 instead.
    const std::vector<TestPickerRecord> guns{{"3", "三级枪"}, {"7", "七级枪"}, {"9", ""}};
    // A row without a kind is a text row. The key \"nothing\" gets no value in SetUp, so its row
    // shows what the page makes of a missing one.
    return {{.key = "gunLevel", .title = "枪等级", .kind = TestValueKind::kNumber, .pickerDataSource = guns},
            {.key = "gunName", .title = "枪名", .pickerDataSource = guns, .pickerColumn = 2},
            {.key = "notes", .title = "说明", .kind = TestValueKind::kStatic},
            {.key = "mail", .title = "邮箱"},
            {.key = "count", .title = "数量", .kind = TestValueKind::kNumber},
            {.key = "day", .title = "日期", .kind = TestValueKind::kDate},
            {.key = "table", .title = "表", .kind = TestValueKind::kJson},
            {.key = "flagOff", .title = "关", .kind = TestValueKind::kBool},
            {.key = "flagOn", .title = "开", .kind = TestValueKind::kBool},
            {.key = "nothing", .title = "空"}};
  }

  // Only a missing key yields the default; an empty text, such as the one stored for count, is
  // returned as it is.
  Json getConfigValue(const std::string& key, const Json& defaultValue) override {
    const auto found = stored_.find(key);
    return found == stored_.end() ? defaultValue : found->second;
  }

  void setConfigValue(const std::string& key, const Json& value) override { stored_[key] = value; }

 private:
  // A reference, not a copy: edits on the page land in the caller's table, which must outlive the
  // page's use of it.
  std::map<std::string, Json>& stored_;
};

/// Two pickers of the same sixty ids, kept as numbers by one and as texts by the other, both showing the
/// fiftieth.
class PickerIdsLayer : public TestLayerBase {
 public:
  PickerIdsLayer() : TestLayerBase({.name = "选号"}) {}

 private:
  void initLayout() override {
    // The two lists differ in isTextId alone; the ids themselves are written alike.
    const auto records = [](bool isTextId) {
      std::vector<TestPickerRecord> records;
      for (int id = 10001; id <= 10060; ++id)
        records.push_back({.id = std::to_string(id), .isTextId = isTextId});
      return records;
    };
    // Raised by 200 before each use, so the pickers stand at 600 and 800.
    float y = 400;
    for (const bool isTextId : {false, true}) {
      auto picker =
          create<TestPickerNode>(TestPickerOptions{.defaultText = "10050", .dataSource = records(isTextId)});
      picker->setName(isTextId ? "texts" : "numbers");
      picker->setPosition(40, y += 200);
      getRootNode()->addChild(picker);
    }
  }
};

class ValuePageRows : public Journey {
 protected:
  void SetUp() override {
    player.isRelease = false;
    player.startPlaying(asVeteran());
    // Several values have another type than their row's kind: count is an empty text, day a text
    // of seconds, and the flags are \"false\" and \"1\". The table is filled before the page is
    // created, so its rows find these values.
    stored_["gunLevel"] = 3;
    stored_["notes"] = "第一行\n第二行";
    stored_["mail"] = "tester";
    stored_["gunName"] = "9";
    stored_["count"] = "";
    stored_["day"] = "1772416800";
    stored_["table"] = Json{{"a", 1}};
    stored_["flagOff"] = "false";
    stored_["flagOn"] = "1";
    app->getController()->getAlertRootLayer()->pushAlertLayer(create<PickerValuesLayer>(stored_));
    player.until("PickerValuesLayer");
  }

  std::map<std::string, Json> stored_;
};

TEST_F(ValuePageRows, APickerRowStoresThePickedIdAsItsRowTypesIt) {
  // The stored number 3 finds the record whose id is the text \"3\".
  EXPECT_EQ(player.textOf("row_gunLevel/pickerValue/labPickName"), "三级枪");

  player.press("row_gunLevel/pickerValue/btnPick");
  player.until("TestPickerLayer");
  player.press("TestPickerLayer/text:七级枪");
  player.untilGone("TestPickerLayer");
  EXPECT_EQ(stored_["gunLevel"], 7) << "a number row stores the id as a number";
  EXPECT_EQ(player.textOf("row_gunLevel/pickerValue/labPickName"), "七级枪");

  player.press("row_gunName/pickerValue/btnPick");
  player.until("TestPickerLayer");
  player.press("TestPickerLayer/text:三级枪");
  player.untilGone("TestPickerLayer");
  EXPECT_EQ(stored_["gunName"], "3") << "a text row stores the id unchanged";
}

TEST_F(ValuePageRows, APickerNamesARecordByItsIdWhenItHasNoNameAndMarksTheIdThatItsTextReadsAs) {
  EXPECT_EQ(player.textOf("row_gunName/pickerValue/labPickName"), "9");

  // The field holds the single character 3, so one backspace empties it. The typed 03 matches no
  // id as a text, but read as a number it is 3: that is what gets stored, and the grid marks the
  // record with the id 3.
  player.tap("row_gunLevel/pickerValue/input");
  player.key(Key::kBackspace);
  player.type("03");
  player.key(Key::kEnter);
  EXPECT_EQ(stored_["gunLevel"], 3) << "no record has the id 03";
  player.press("row_gunLevel/pickerValue/btnPick");
  player.until("TestPickerLayer");
  // A cell's background is a ColorLayer beside its caption, under the same parent. Without a
  // caption the loop has nothing to walk and the result is Color{}.
  const auto fillOf = [](std::string_view name) {
    const Node* caption = screen::find("TestPickerLayer/text:" + std::string(name));
    for (const NodePtr& part : caption ? caption->getParent()->getChildren() : std::vector<NodePtr>{}) {
      if (const auto* fill = dynamic_cast<const ColorLayer*>(part.get())) return fill->getFillColor();
    }
    return Color{};
  };
  // Blue is the marked cell, grey one that is not.
  EXPECT_EQ(fillOf("三级枪"), (Color{0, 0, 200}));
  EXPECT_EQ(fillOf("七级枪"), (Color{200, 200, 200}));
}

TEST_F(ValuePageRows, ThePickersGridMarksTheIdItsFieldReadsAsAndScrollsToItOnlyWhereTheIdsAreNumbers) {
  app->getController()->getAlertRootLayer()->pushAlertLayer(create<PickerIdsLayer>());
  player.until("PickerIdsLayer");
  for (const char* picker : {"numbers", "texts"}) {
    SCOPED_TRACE(picker);
    player.press(std::string(picker) + "/btnPick");
    player.until("TestPickerLayer");
    // Found in the grid whether or not it is in sight.
    std::function<const Label*(const Node&)> cellOf = [&](const Node& node) -> const Label* {
      // Searches depth first, a node's parts before its children. Of the ids 10001 to 10060 only
      // one begins with 10050, so the prefix is enough to tell the cell.
      const auto* label = dynamic_cast<const Label*>(&node);
      if (label && label->getString().starts_with("10050")) return label;
      for (const auto* nodes : {&node.getParts(), &node.getChildren()}) {
        for (const NodePtr& child : *nodes) {
          if (const Label* found = cellOf(*child)) return found;
        }
      }
      return nullptr;
    };
    const Label* marked = cellOf(*screen::find("TestPickerLayer"));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->getTextColor(), kWhite) << "the marked cell";
    // The cell is known to exist from the search above, so a null here means that the grid did not
    // scroll to it. Both grids mark the cell, but only the one with number ids brings it into
    // sight.
    const bool isInSight = screen::find("TestPickerLayer/text:10050") != nullptr;
    EXPECT_EQ(isInSight, std::string(picker) == "numbers") << "a number never equals a text id";
    player.press("TestPickerLayer/btnTestClose");
    player.untilGone("TestPickerLayer");
  }
}

TEST_F(ValuePageRows, EachKindOfRowShowsItsValueAndStoresWhatIsTypedAsItsKind) {
  // 1772416800 seconds are 02:00 UTC on that day; the row shows 10:00, which is UTC+8.
  EXPECT_EQ(player.textOf("row_day/inputValue"), "2026-03-02 10:00") << "a text that reads as a time";
  EXPECT_EQ(player.textOf("row_table/inputValue"), R"({"a":1})");
  EXPECT_EQ(player.textOf("row_flagOff/btnValue"), "否");
  EXPECT_EQ(player.textOf("row_flagOn/btnValue"), "是");
  EXPECT_EQ(player.textOf("row_nothing/inputValue"), "nil");

  // Deletes until the field reads empty, whatever its length, and looks the field up again for
  // each stroke. Enter then hands the text to the row.
  const auto retype = [this](const std::string& row, const std::string& text) {
    player.tap("row_" + row + "/inputValue");
    while (!dynamic_cast<const EditBox&>(*screen::find("row_" + row + "/inputValue")).getText().empty())
      player.key(Key::kBackspace);
    player.type(text);
    player.key(Key::kEnter);
  };
  struct Case {
    std::string row;
    std::string typed;
    Json stored;
  };
  // Text that does not fit the kind still stores something: null for a number, 0 for a date, an
  // empty object for JSON. A date needs two-digit months and days, and a missing time counts as
  // midnight: 1772380800 is 00:00, and the hour 10 adds 36000 to give 1772416800.
  const Case cases[] = {
      {"count", "12a", nullptr},
      {"count", "12", 12},
      {"day", "2026-03-02", 1772380800},
      {"day", "2026-03-02 10", 1772416800},
      {"day", "2026-3-2", 0},
      {"table", "{bad", Json::object()},
      {"table", "[1,2]", Json::array({1, 2})},
  };
  // The cases run on one open page, so each row starts from what the case before it left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    retype(c.row, c.typed);
    // Json compares types as well: a stored text \"12\" would not equal the number 12.
    EXPECT_EQ(stored_[c.row], c.stored);
  }
}

TEST_F(ValuePageRows, AStaticRowShowsItsValueUnderTheRowsTitle) {
  player.press("row_notes/text:详情");
  player.until("NormalAlertLayer");
  // The popup is headed by the row's title, not by its key.
  EXPECT_EQ(player.textOf("NormalAlertLayer/labTitle"), "说明");
  EXPECT_TRUE(player.reads("第一行"));
}

TEST_F(ValuePageRows, TheRowsLeaveTheTitleBarFreeAndATextRowTakesAnAddress) {
  const Size screenSize = gDirector->getVisibleSize();
  const Node* rows = screen::find("PickerValuesLayer/GridViewLayer");
  ASSERT_NE(rows, nullptr);
  const Rect box = rows->getWorldBoundingBox();
  EXPECT_FLOAT_EQ(box.y, 0);
  // The rows begin at the bottom edge and end 66 below the top, where the title bar stands.
  EXPECT_FLOAT_EQ(box.height, screenSize.height - 66);

  const auto* field = dynamic_cast<const EditBox*>(screen::find("row_mail/inputValue"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->getInputMode(), InputMode::kEmailAddress);
  player.tap("row_mail/inputValue");
  // The typed text is added after the stored \"tester\". No Enter follows, so a text row stores
  // while it is being typed in.
  player.type("@example.cn");
  EXPECT_EQ(stored_["mail"], "tester@example.cn");
}

}  // namespace
}  // namespace sg
