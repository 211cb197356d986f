#pragma once

#include <memory>

#include "app/uikit/ViewBase.h"

namespace sg {

class GroupNode;
class Sprite;

/// One playing card as a card table deals it.
struct CardData {
  /// 1 to 54; above 54 the card shows the face of the number less 54.
  int ID = 0;
  /// The suit.
  int color = 0;
  /// The rank. A group sets an ace's to 1.
  int point = 0;
  bool isAce = false;
  /// Above 4 the card may stand in for another.
  int laiColor = 0;
};

using CardPtr = std::shared_ptr<CardData>;

/// Loads the pictures of the card table for the running scene.
void addCardSheet();

/// A card on the table: its face or its back, its wildcard marks, and whether the player has picked it.
class CardNode : public NodeBase {
 public:
  static constexpr Size kCardSize{128, 175};

  explicit CardNode(float scale = 1, CardPtr data = nullptr);

  /// None hides the card.
  void resetData(CardPtr data);
  const CardPtr& getData() const { return cardData_; }
  void setGroup(GroupNode* group) { group_ = group; }
  GroupNode* getGroup() const { return group_.get(); }

  bool getSelected() const { return selected_; }
  void onClicked() { selected_ = !selected_; }
  void returnBack() { selected_ = false; }

  /// A wildcard below the kings shows its first mark, or with false its second.
  void showLaiFlag(bool flag);
  Vec2 getOffsetPos() const { return {offset_ * scale_, offset_ * scale_}; }
  void showBack();
  void showFront();

 private:
  void reloadView();

  CardPtr cardData_;
  float scale_;
  /// Half of what the card is taller than wide, to the left and down.
  const float offset_ = (kCardSize.width - kCardSize.height) / 2;
  bool selected_ = false;
  WeakNode<GroupNode> group_;
  Sprite* imgSprite_;
  Node* imgBack_;
  Node* imgLaizi1_;
  Node* imgLaizi2_;
};

}  // namespace sg
