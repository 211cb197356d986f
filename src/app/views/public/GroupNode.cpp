/*
 * Keeps a row of cards sorted by suit and rank, lays them out and shows the group's type and
 * score. Changes of membership end in reloadView, which works out the width, the card positions,
 * the number of picked cards and the common suit. Type and score are handed in through
 * resetGroupInfo and are not computed here. Cards are placed in the coordinates of the group's
 * parent, so the layout depends on where the group stands at that moment.
 */
#include "app/views/public/GroupNode.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/views/public/CardNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr std::array<const char*, 6> kTypeNames{"", "Invalid", "Set", "Set", "Sequence", "PureSequence"};
/// A picked card stands this much higher, a resting one this much lower.
constexpr float kPickedRise = 3;
constexpr float kRestingDrop = -18;

std::string_view typeName(int type) {
  // A type outside the table, such as 0 or 6, gives an empty name instead of reading past the end.
  return type >= 1 && type < std::ssize(kTypeNames) ? kTypeNames[static_cast<size_t>(type)] : "";
}

}  // namespace

GroupNode::GroupNode(int id) : id_(id) {
  addCardSheet();
  root_ = addChild(loadLayout("ccs/app/table/node_group"));
  root_->setAnchorPoint({0.5F, 0.5F});
  imgGroup_ = root_->view<Sprite>("img_group");
  imgAdd_ = root_->view<Sprite>("img_add");
  labType_ = root_->view<Label>("lab_type");
  root_->view("node_cards")->setPositionX(kMargin);
  root_->view<Button>("btn_left")->setClickHandler([] {});
  root_->view<Button>("btn_right")->setClickHandler([] {});
  btnAdd_ = root_->view<Button>("btn_add");
  btnAdd_->setClickHandler([this] {
    if (target_) target_->didAddCards(id_);
  });
  btnAdd_->setVisible(false);
  // A new group has no cards, so this hides it at once.
  reloadView();
}

std::string GroupNode::getTypeText() const {
  return labType_->getString();
}

CardNode* GroupNode::addCard(CardNode* card) {
  takeCard(card);
  sortCards();
  reloadView();
  return card;
}

void GroupNode::addCards(const std::vector<CardNode*>& cards) {
  // The whole batch is taken in first, so sorting and layout run once.
  for (CardNode* card : cards) takeCard(card);
  sortCards();
  reloadView();
}

void GroupNode::takeCard(CardNode* card) {
  card->setGroup(this);
  // The record is shared, so whoever else holds it sees the ace's rank become 1 too. It has to
  // happen before the sort, which then puts the ace first in its suit.
  if (const CardPtr& data = card->getData(); data && data->isAce) data->point = 1;
  cardNodes_.push_back(shared(card));
}

void GroupNode::sortCards() {
  std::ranges::sort(cardNodes_, [](const std::shared_ptr<CardNode>& a, const std::shared_ptr<CardNode>& b) {
    // A card without a record sorts as suit 0, rank 0. Otherwise suit goes before rank: suit 1,
    // rank 13 comes ahead of suit 2, rank 1.
    const CardData none;
    const CardData& left = a->getData() ? *a->getData() : none;
    const CardData& right = b->getData() ? *b->getData() : none;
    return std::pair(left.color, left.point) < std::pair(right.color, right.point);
  });
}

void GroupNode::delCard(CardNode* card) {
  const auto found = std::ranges::find(cardNodes_, card, &std::shared_ptr<CardNode>::get);
  // A card that is not in this group keeps its own group pointer.
  if (found == cardNodes_.end()) return;
  // Done before the erase, which may drop the last reference to the card.
  card->setGroup(nullptr);
  cardNodes_.erase(found);
  reloadView();
}

GroupNode::CardNodes GroupNode::delAllCards() {
  for (const auto& card : cardNodes_) card->setGroup(nullptr);
  CardNodes removed = std::move(cardNodes_);
  // A vector that has been moved from has no guaranteed content, and reloadView tests whether it
  // is empty. The caller now owns the cards.
  cardNodes_.clear();
  reloadView();
  return removed;
}

void GroupNode::reset() {
  cardNodes_.clear();
  btnAdd_->setVisible(false);
  reloadView();
}

void GroupNode::moveToX(float x) {
  setPositionX(x);
  // The cards do not follow the group by themselves, so they are placed again.
  reloadView();
}

void GroupNode::reloadView() {
  // Leaving early here also keeps size() - 1 below from wrapping around at zero.
  if (cardNodes_.empty()) {
    type_ = 1;
    score_ = 0;
    color_ = 0;
    setContentSize({0, 0});
    setVisible(false);
    return;
  }
  setVisible(true);
  // Each card after the first adds one step: three cards take one card width, two steps and two
  // margins.
  const float width = kCardWidth + static_cast<float>(cardNodes_.size() - 1) * kCardStep + 2 * kMargin;
  setContentSize({width, kGroupHeight});
  imgGroup_->setContentSize({width + 4, kGroupHeight});
  root_->setPosition(width / 2, kGroupHeight / 2);

  selectedCount_ = 0;
  const float y = getPositionY();
  const Transform toParent = getNodeToParentTransform();
  for (size_t i = 0; i < cardNodes_.size(); ++i) {
    CardNode& card = *cardNodes_[i];
    const float x = kMargin + kCardWidth / 2 + static_cast<float>(i) * kCardStep;
    if (card.getSelected()) ++selectedCount_;
    card.setPosition(toParent.apply(Vec2{x, y + (card.getSelected() ? kPickedRise : kRestingDrop)}));
    // The order rises from 1, so each card lies over its left neighbour.
    card.setLocalZOrder(static_cast<int>(i) + 1);
  }

  // The suit counts only if all cards share it: suits 2, 2, 3 give 0, as does a card without a
  // record.
  color_ = cardNodes_.front()->getData() ? cardNodes_.front()->getData()->color : 0;
  for (const auto& card : cardNodes_) {
    if (!card->getData() || card->getData()->color != color_) {
      color_ = 0;
      break;
    }
  }
}

void GroupNode::resetGroupInfo(int type, int score) {
  type_ = type;
  score_ = score;
  // A single card is settled first, whatever its type. After that, type 4 with score 0 reads
  // "Sequence" in green, type 2 with 0 "Set" in blue, type 2 with 15 "Set(15)" in yellow, and type
  // 1 with 20 "Invalid(20)" in red. Type 1 with score 0 falls through to "JOKERS".
  if (cardNodes_.size() == 1) {
    labType_->setString("");
    resetImage(score == 0 ? "green" : "red");
  } else if (type > 1 && score == 0) {
    labType_->setString(std::string(typeName(type)));
    resetImage(type == 4 || type == 5 ? "green" : "blue");
  } else if (type > 1) {
    labType_->setString(fmt::format("{}({})", typeName(type), score));
    resetImage("yellow");
  } else if (type == 1 && score > 0) {
    labType_->setString(fmt::format("Invalid({})", score));
    resetImage("red");
  } else {
    labType_->setString("JOKERS");
    resetImage("green");
  }
}

void GroupNode::resetAddStatus(int count) {
  // The picked count dates from the last layout, so a change of selection shows here only after
  // reloadView has run.
  setAddVisible(count > 0 && selectedCount_ == 0);
}

void GroupNode::setAddVisible(bool flag) {
  btnAdd_->setVisible(flag);
}

void GroupNode::resetImage(std::string_view colourName) {
  SpriteFrame frame = findSpriteFrame(fmt::format("#bg-cardgroup-{}.png", colourName));
  // The caps leave one unit in the middle, 40 from the left and 24 from the top, to stretch.
  frame.capInsets = Insets{40, 24, frame.size.width - 41, frame.size.height - 25};
  // The size is kept across the change of frame, so the background still fits the width that
  // reloadView gave it.
  const Size size = imgGroup_->getContentSize();
  imgGroup_->setSpriteFrame(frame);
  imgGroup_->setContentSize(size);
  imgAdd_->setSpriteFrame(fmt::format("#btn-cardgroup-{}.png", colourName));
}

}  // namespace sg
