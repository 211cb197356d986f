#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/scene/Label.h"

namespace sg {

/// A label that types its text out, one character at a time.
class SplitLabel : public Label {
 public:
  /// The text of the options is typed out too.
  explicit SplitLabel(const LabelOptions& options = {});

  void setShowString(std::string text, std::function<void()> onDone = {});
  /// Shows the rest at once.
  void skipAction();
  /// The height of the whole text.
  float getHeight() const { return height_; }

 private:
  void init() override;
  void startShowString(size_t shownCount);

  std::string fullText_;
  std::function<void()> onDone_;
  float height_ = 0;
};

}  // namespace sg
