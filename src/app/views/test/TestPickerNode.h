#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/test/TestLayerBase.h"

namespace sg {

class TestPickerNode;
struct TestConfigKey;

/// One record that a picker offers, named by its id.
struct TestPickerRecord {
  std::string id;
  std::string name;
  /// Shown by the grid when not empty.
  std::string date;
  /// The id is a text, even one of digits, which the number that a field reads as never equals.
  bool isTextId = false;
};

class TestPickerDelegate {
 public:
  virtual void itemPickerDidChangeValue(TestPickerNode& picker, const TestPickerRecord& record) = 0;

 protected:
  ~TestPickerDelegate() = default;
};

struct TestPickerOptions {
  std::string title = "选择";
  float inputWidth = 100;
  std::string defaultText;
  TestPickerDelegate* target = nullptr;
  std::vector<TestPickerRecord> dataSource;
  int column = 4;
  float height = 90;
  Color labelColor = kWhite;
  bool disableInput = false;
};

/// A field that takes the id of a record, typed or picked from a grid, and shows the record's name above it.
class TestPickerNode : public NodeBase {
 public:
  explicit TestPickerNode(TestPickerOptions options);

  /// Shows the record of that id; an id that names none changes nothing.
  void resetData(const std::string& id);
  /// The same, and tells the delegate.
  void updateNameWithId(const std::string& id);
  const TestPickerRecord* getDataWithId(std::string_view id) const;
  /// Its name, or its id when it has none.
  static std::string getDataName(const TestPickerRecord& record);
  std::string getText() const;
  void setText(const std::string& id) { resetData(id); }
  std::string getLabelString() const;
  void setLabelString(std::string_view text);
  const std::string& getId() const { return tmpId_; }
  void btnOnClicked();

  /// The row of a value page that the picker stands in, if any.
  const TestConfigKey* configData = nullptr;

 private:
  void handleInputChangeValue(const std::string& text);

  TestPickerOptions options_;
  TestInput* input_;
  Label* label_;
  std::string tmpId_;
};

/// The full-screen grid of a picker's records; the one shown in the field is marked.
class TestPickerLayer : public TestLayerBase {
 public:
  using PickCallback = std::function<void(TestPickerLayer& layer, const TestPickerRecord& record)>;

  TestPickerLayer(std::string selectedId, std::vector<TestPickerRecord> dataSource, int column, float height);

  TestPickerLayer& setPickCallback(PickCallback callback) {
    pickCallback_ = std::move(callback);
    return *this;
  }

 private:
  void initLayout() override;
  NodePtr gridCellAtIndex(int index);
  Size cellSize() const;

  std::string selectedId_;
  std::vector<TestPickerRecord> dataSource_;
  int column_;
  float height_;
  PickCallback pickCallback_;
};

}  // namespace sg
