#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/uikit/ViewBase.h"
#include "app/views/test/TestLayerBase.h"
#include "engine/base/Json.h"

namespace sg {

class Label;

/// The tuning of a card-game opponent, as indented text under readable names, in a window that scrolls.
class TestDumpNode : public NodeBase {
 public:
  TestDumpNode(Size size, const Json& data);

  /// A line of "name = value" for each key that has a name, the lines of a table sorted, a table within a
  /// table indented by one tab more; an empty line comes first. Keys without a name are left out. JSON is a
  /// tree, so no table can be met twice on the way.
  static std::string dump(const Json& data);
  /// In the system's face, left- and top-aligned.
  static std::shared_ptr<Label> newLabel(std::string_view text, float size, Color color = kTestTextColor,
                                         Size dimensions = {});

 protected:
  void init() override;

 private:
  std::string text_;
};

}  // namespace sg
