#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace sg {

class Label;

inline constexpr Color kHelpTextColor = Color::rgb(0x14214c);

/// A ruled table that grows downwards, row by row.
class HelpTableNode : public Node {
 protected:
  static constexpr float kRowHeight = 40;

  /// The left edges of the columns, and the table's right edge.
  explicit HelpTableNode(std::vector<float> edges);

  /// The row's origin is the middle of its left edge.
  Node* addRow(float height = kRowHeight);
  /// Centred in the column, which counts from 0.
  Label* addText(Node& row, size_t column, std::string_view text) const;
  void addHeader(std::initializer_list<std::string_view> titles);

 private:
  std::vector<float> edges_;
  /// Stands at the top of the table.
  Node* rows_;
};

/// The units in which large numbers are written.
class HelpNumberNode : public HelpTableNode {
 public:
  explicit HelpNumberNode(float width = 400);
};

/// The odds of each multiple in a critical exchange of diamonds for gold.
class HelpRwRateNode : public HelpTableNode {
 public:
  HelpRwRateNode();
};

}  // namespace sg
