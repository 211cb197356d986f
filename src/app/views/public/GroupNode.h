#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/ViewBase.h"

namespace sg {

class CardNode;
class Label;
class Sprite;
class Button;

/// What a group tells its target. Every method is optional.
class GroupNodeDelegate {
 public:
  virtual ~GroupNodeDelegate() = default;
  /// The player wants the picked cards put into the group.
  virtual void didAddCards(int /*id*/) {}
};

/// A row of cards that belong together, on a frame of the colour of its kind, with the kind's name and score.
/// The cards are no children of the group: they stand in the group's parent, which the group lays them out
/// in.
class GroupNode : public NodeBase {
 public:
  static constexpr float kCardStep = 40;
  static constexpr float kCardWidth = 128;
  static constexpr float kGroupHeight = 48;
  static constexpr float kMargin = 10;

  explicit GroupNode(int id);

  GroupNode* setTarget(GroupNodeDelegate* target) {
    target_ = target;
    return this;
  }
  GroupNodeDelegate* getTarget() const { return target_; }

  using CardNodes = std::vector<std::shared_ptr<CardNode>>;

  /// In order of suit, then of rank.
  const CardNodes& getCardNodes() const { return cardNodes_; }
  int getType() const { return type_; }
  int getId() const { return id_; }
  int getScore() const { return score_; }
  /// The suit that all the cards share, else 0.
  int getGroupColor() const { return color_; }
  int getCardCount() const { return static_cast<int>(cardNodes_.size()); }
  /// The name of the kind on the frame, as the last `resetGroupInfo` wrote it.
  std::string getTypeText() const;

  CardNode* addCard(CardNode* card);
  void addCards(const std::vector<CardNode*>& cards);
  void delCard(CardNode* card);
  /// The cards that the group held, in its order.
  CardNodes delAllCards();
  /// Lets go of the cards without telling them.
  void reset();
  void moveToX(float x);

  /// Kind: 1 invalid, 2 and 3 a set, 4 a sequence, 5 a pure sequence.
  void resetGroupInfo(int type, int score);
  /// The add button shows when there are cards to add and none of the group's is picked.
  void resetAddStatus(int count);
  void setAddVisible(bool flag);
  /// "green", "blue", "yellow" or "red".
  void resetImage(std::string_view colourName);

 private:
  void takeCard(CardNode* card);
  void sortCards();
  void reloadView();

  int id_;
  int type_ = 1;
  int score_ = 0;
  int color_ = 0;
  CardNodes cardNodes_;
  int selectedCount_ = 0;
  GroupNodeDelegate* target_ = nullptr;
  Node* root_;
  Sprite* imgGroup_;
  Sprite* imgAdd_;
  Button* btnAdd_;
  Label* labType_;
};

}  // namespace sg
