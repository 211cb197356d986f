#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"
#include "engine/base/Json.h"

namespace sg {

/// How a row of a value page shows its value and reads what is typed.
enum class TestValueKind { kText, kBool, kNumber, kDate, kJson, kStatic };

struct TestConfigKey {
  std::string key;
  std::string title;
  TestValueKind kind = TestValueKind::kText;
  /// Shown when nothing is stored, as JSON text; empty for none.
  std::string defaultValue;
  bool isEditable = true;
  /// When not empty, the value is an id chosen from these records with a picker.
  std::vector<TestPickerRecord> pickerDataSource;
  /// The columns of that picker's grid.
  int pickerColumn = 4;
};

/// A page of stored values, one row for each key. A page names its rows and says where the values live.
class TestGameStateLayerBase : public TestLayerBase, public TestPickerDelegate {
 public:
  using TestLayerBase::TestLayerBase;

 protected:
  void initLayout() override;
  virtual std::vector<TestConfigKey> initConfigKeys() { return {}; }
  /// Null for no value.
  virtual Json getConfigValue(const std::string& key, const Json& defaultValue);
  /// Null removes the value.
  virtual void setConfigValue(const std::string& key, const Json& value);

  void setConfigBoolValue(const std::string& key, bool value);
  /// What does not read as a number stores no value.
  void setConfigNumberValue(const std::string& key, std::string_view text);
  /// A UTC+8 date, read by position; a text of the wrong length stores 0.
  void setConfigDateValue(const std::string& key, std::string_view text);
  /// What does not decode stores an empty table.
  void setConfigJsonValue(const std::string& key, std::string_view text);

  /// A row's picker stores the id it took as typed text would be stored.
  void itemPickerDidChangeValue(TestPickerNode& picker, const TestPickerRecord& record) override;

  /// The value as a row shows it: "nil" for none.
  static std::string valueText(const TestConfigKey& row, const Json& value);

 private:
  NodePtr gridCellAtIndex(int index);
  void storeTyped(const TestConfigKey& row, const std::string& text);

  std::vector<TestConfigKey> configKeys_;
};

}  // namespace sg
