#pragma once

#include <string>
#include <vector>

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

class Label;
class ScrollView;

/// What loading one more line of the terms answers.
struct LoadedLine {
  /// No line was left, so nothing was added.
  bool done;
  float height;
  std::string rest;
};

/// The terms of use and the privacy policy, line by line from a text file. The first lines show at once and
/// the rest come a few at a time, frame by frame.
class ServiceProtocolAlertLayer : public AlertLayerBase {
 public:
  ServiceProtocolAlertLayer();

  /// The node with the first lines, and their height.
  std::pair<NodePtr, float> getContentNode(float width, float height);
  /// Adds the line that `text` begins with at the bottom of `node`, lifting the lines above it. Text after
  /// the last line break is no line.
  LoadedLine doLoadLabel(const std::string& text, std::vector<Label*>& labels, float height, Node& node);
  /// The frame's own close button takes the popup away, asking nobody.
  void frameNodeDidClickedClose() { hide(); }

  const std::vector<Label*>& getLabels() const { return labelArr_; }

 private:
  void initLayout() override;
  /// Loads up to five more lines; false once the text is used up.
  bool loadLines(Node& node);

  std::vector<Label*> labelArr_;
  std::string txtFile_;
  float loadedHeight_ = 0;
  ScrollView* scroll_ = nullptr;
};

}  // namespace sg
