#pragma once

#include <vector>

#include "engine/widgets/Panel.h"

namespace sg {

/// A panel that lines up its visible children whenever one comes, goes or changes size. Along an axis for
/// which it was given no size, it hugs them.
class Flow : public Panel {
 public:
  void takeSize(const GivenSize& size) override;

 protected:
  /// Runs with `given` minus the padding, and answers with the size of what it has to hold.
  virtual Vec2 measure(const std::vector<Node*>& items, const GivenSize& given) = 0;
  virtual void arrange(const std::vector<Node*>& items, const Rect& area) = 0;

  void onSizeChanged() override;
  void layOutChildren() override;
  void onChildChanged(Node& child) override;
  NodePtr withSameFlow(std::shared_ptr<Flow> copy) const;

  explicit Flow(Vec2 padding) : padding_(padding) {}

 private:
  std::vector<Node*> itemsInLine() const;
  void lineUp();

  GivenSize given_;
  Vec2 padding_;
  bool isLayingOut_ = false;
};

enum class Axis { kHorizontal, kVertical };

/// The start is the left or the top.
enum class Alignment { kStart, kCenter, kEnd, kSpread };

struct StackOptions {
  Axis axis = Axis::kHorizontal;
  float gap = 0;
  Vec2 padding{0, 0};
  /// Across the line.
  Alignment align = Alignment::kCenter;
  /// Along the line.
  Alignment justify = Alignment::kCenter;
};

/// A row from left to right, or a column from top to bottom.
class Stack : public Flow {
 public:
  explicit Stack(const StackOptions& options = {}) : Flow(options.padding), options_(options) {}

 protected:
  Vec2 measure(const std::vector<Node*>& items, const GivenSize& given) override;
  void arrange(const std::vector<Node*>& items, const Rect& area) override;
  NodePtr cloneSelf() const override;

 private:
  int along() const { return options_.axis == Axis::kHorizontal ? 0 : 1; }
  void resizeItems(const std::vector<Node*>& items, const GivenSize& room) const;
  float lengthOf(const std::vector<Node*>& items) const;

  StackOptions options_;
};

struct GridOptions {
  int columns = 1;
  Vec2 gap{0, 0};
  Vec2 padding{0, 0};
};

/// Rows of equal cells, filled from the top left. The cells share a size that the grid was given; otherwise
/// they are as big as the biggest child.
class Grid : public Flow {
 public:
  explicit Grid(const GridOptions& options = {}) : Flow(options.padding), options_(options) {}

 protected:
  Vec2 measure(const std::vector<Node*>& items, const GivenSize& given) override;
  void arrange(const std::vector<Node*>& items, const Rect& area) override;
  NodePtr cloneSelf() const override;

 private:
  Vec2 cellCounts(size_t itemCount) const;

  GridOptions options_;
};

}  // namespace sg
