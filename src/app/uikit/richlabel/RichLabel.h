#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/richlabel/RichLines.h"
#include "app/uikit/richlabel/RichNodes.h"
#include "engine/scene/Node.h"

namespace sg {

struct RichLabelOptions {
  RichTextStyle style;
  /// 0 or less never wraps.
  float maxWidth = 0;
  float lineSpace = 0;
  float charSpace = 0;
  TextAlign align = TextAlign::kLeft;
  /// Of the elements within their line.
  VerticalAlign valign = VerticalAlign::kCenter;
  RichLayoutType type = RichLayoutType::kDiv;
  /// Shrinks the label in proportion until it stays within this box, whatever sizes its markup asks for; a
  /// side of 0 bounds nothing.
  Size fit;
};

/// Shows markup (see docs/popups.md), anchored at its top left corner. Its elements are its characters, runs
/// and pictures; they, rows and columns count from 1.
class RichLabel : public Node {
 public:
  using LineVisitor = std::function<void(Node& element, int row, int column)>;
  /// A walk stops at the first call that answers true.
  using ElementWalker = std::function<bool(Node& element, int index)>;
  using LineWalker = std::function<bool(Node& element, int row, int column)>;

  explicit RichLabel(RichLabelOptions options = {});

  /// Markup that can't be built stops at the fault: it is logged, and nothing is laid out. The text that the
  /// label already has changes nothing, even when its build stopped.
  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  /// The text without its tags.
  std::string getDisplayedText() const override;

  const RichTextStyle& getDefaultStyle() const { return options_.style; }
  void setDefaultStyle(RichTextStyle style);
  RichLayoutType getDefaultLabelType() const { return options_.type; }
  /// Takes effect with the next text.
  void setDefaultLabelType(RichLayoutType type) { options_.type = type; }
  void setMaxWidth(float width);
  void setFit(Size box);
  /// A layout's width is the limit at which the text wraps.
  void takeSize(const GivenSize& size) override { setMaxWidth(size[0].value_or(0)); }

  /// Types the text out, in place of any action that the label runs. `onShown` comes with the last element,
  /// or from `skipAction` with true.
  void setShowString(std::string_view text, std::function<void(bool skipped)> onShown = {});
  void skipAction();

  /// Fades the elements in, `rate` of them a second.
  void playAnimation(double rate = 15, const LineVisitor& onElement = {});
  bool isAnimationPlaying() const { return animationCounter_ > 0; }
  void stopAnimation();

  int getLinesCount() const;
  float getLineHeight(int row) const;
  const std::vector<Node*>& getElements() const { return elements_; }
  /// These two answer null when there is no such element.
  Node* getElementWithIndex(int index) const;
  Node* getElementWithRowCol(int row, int column) const;
  std::vector<Node*> getElementsWithLetter(std::string_view text) const;
  /// The elements made for the run or picture at this place of the markup.
  std::vector<Node*> getElementsWithGroup(int index) const;
  /// In the order of the text.
  void walkElements(const ElementWalker& visit) const;
  /// Line by line.
  void walkLineElements(const LineWalker& visit) const;

  /// Frames the label and, with a level above 1, each element.
  void debugDraw(int level = 2);

 private:
  void build();
  void layout();
  void showElements(size_t count);
  std::span<Node* const> elementsOfRow(int row) const;
  NodePtr cloneSelf() const override;

  RichLabelOptions options_;
  Node* container_;
  std::string text_;
  bool hasText_ = false;
  std::vector<Node*> elements_;
  std::vector<std::vector<Node*>> groups_;
  std::vector<RichLine> lines_;
  std::function<void(bool)> onShown_;
  int animationCounter_ = 0;
};

struct RichConversion {
  float lineSpace = 5;
  /// Wraps at the old label's width.
  bool dimensions = false;
};

/// Puts an empty rich label of the same size, colour and place where a label was. A layout can simply say
/// `<rich>`.
RichLabel* convertToRichLabel(Label* label, RichConversion options = {});

/// Reads "左对齐", "居中" or "右对齐", as downloaded texts spell an alignment.
std::optional<TextAlign> parseAlignment(std::string_view text);

}  // namespace sg
