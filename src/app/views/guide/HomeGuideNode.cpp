/*
 * Runs speech bubbles that already stand in a panel. Showing one means taking it by its guide id,
 * setting its text and, unless it is to stay for good, starting a sequence of fades on it.
 * `takeBubble` has to come first, because it stops the old sequence and forgets the old anchor
 * before new ones are set. `anchors_` knows a bubble's anchor from `showBeside` until the sequence
 * ends or the bubble is taken again, and `getGuideIdAt` searches it. `lastPicks_` outlasts the
 * showings, so that texts can follow in turn.
 */
#include "app/views/guide/HomeGuideNode.h"

#include <utility>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/guide/GuideManager.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Log.h"
#include "engine/anim/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

constexpr double kShortStay = 5;
constexpr double kLongStay = 8;
constexpr double kRepeatPause = 20;
constexpr int kLongNoticeId = 21;
constexpr int kQuietlyClosedId = 221;
constexpr float kTextPadding = 30;
constexpr Vec2 kOffsetFromAnchor{75, 162};

/// A number that the row has no text for means its first.
std::string textOf(int guideId, int number = 1) {
  const GuideStepConfig* row = gMgr->getGuideManager().getConfigGuideStepById(guideId);
  if (!row) return {};
  // Number 1 is `content` and number 2 is `otherContents[0]`. With two other texts, number 3 is
  // the last with a text of its own, and 4 falls back to `content`.
  const bool hasOther = number >= 2 && number - 2 < std::ssize(row->otherContents);
  return hasOther ? row->otherContents[number - 2] : row->content;
}

void setText(Node& bubble, const std::string& text) {
  auto* label = bubble.view<Label>("labContent");
  label->setString(text);
  // The background keeps its width, and only its height follows the text.
  Node* background = bubble.view("imgBg");
  background->setContentSize(
      {background->getContentSize().width, label->getContentSize().height + kTextPadding});
}

// The fades add to the stay: 5 seconds make 0.4 + 5 + 1 = 6.4 in all.
ActionPtr showFor(double seconds, int guideId) {
  return sequence(call([guideId] { HomeGuideNode::playGuideEffect(guideId); }), fadeIn(0.4), delay(seconds),
                  fadeOut(1));
}

}  // namespace

void HomeGuideNode::showNotice(int guideId, bool repeats, bool mayVary) {
  Node* bubble = takeBubble(guideId, "showNotice：未定义nodeGuide的引导id");
  if (!bubble) return;
  setText(*bubble, textOf(guideId, mayVary && gRandom->chance(0.5) ? 2 : 1));
  // A round takes 0.4 + 8 + 1 + 20 = 29.4 seconds, and the rounds go on until the bubble is taken
  // again.
  if (repeats) {
    // Here the voice waits for the bubble to be fully in.
    bubble->runAction(repeatForever(sequence(fadeIn(0.4), call([guideId] { playGuideEffect(guideId); }),
                                             delay(kLongStay), fadeOut(1), delay(kRepeatPause))));
  } else {
    playGuideEffect(guideId);
    // A stopped fade or `closeNotice` may have left the bubble faint or invisible, so the opacity
    // is set outright.
    bubble->setOpacity(255);
  }
}

void HomeGuideNode::showNotice2(int guideId, std::function<void()> done) {
  Node* bubble = takeBubble(guideId, "showNotice2：未定义nodeGuide的引导id");
  if (!bubble) return;
  setText(*bubble, textOf(guideId, 2));
  ActionPtr showing = showFor(kShortStay, guideId);
  // `done` runs after the fade out. If the bubble is taken again before that, the sequence stops
  // and `done` is not called.
  bubble->runAction(done ? sequence(std::move(showing), call(std::move(done))) : std::move(showing));
}

void HomeGuideNode::showOnceNotice(int guideId, const std::vector<int>& textNumbers, Node& anchor,
                                   bool inTurn) {
  Node* bubble = takeBubble(guideId, "showOnceNotice：未定义nodeGuide的引导id");
  // An empty list must end here, since the pick below divides by its size.
  if (!bubble || textNumbers.empty()) return;
  // This has to be asked before the next line, where `[]` creates a missing entry.
  const bool goesOn = inTurn && lastPicks_.contains(guideId);
  size_t& pick = lastPicks_[guideId];
  // With texts {1, 2, 4} and a last pick of 2, the next pick is (2 + 1) % 3 = 0, which is text 1.
  // A random pick is stored too, so a later call in turn goes on from it.
  pick = goesOn ? (pick + 1) % textNumbers.size() : gRandom->integer(0, std::ssize(textNumbers) - 1);
  setText(*bubble, textOf(guideId, textNumbers[pick]));
  showBeside(*bubble, guideId, anchor, guideId == kLongNoticeId ? kLongStay : kShortStay);
}

void HomeGuideNode::showFormatNotice(int guideId, Node& anchor, const TextParams& values) {
  Node* bubble = takeBubble(guideId, "showFormatNotice：未定义nodeGuide的引导id");
  if (!bubble) return;
  setText(*bubble, getContentData(guideId, values));
  showBeside(*bubble, guideId, anchor, kShortStay);
}

std::string HomeGuideNode::getContentData(int guideId, const TextParams& values) {
  const std::string content = textOf(guideId);
  if (content.empty()) printInfo("ERROR not found guide config");
  return convertFormatTxt(content, values);
}

void HomeGuideNode::closeNotice(int guideId) {
  // The home screen closes 221 whether or not it was ever shown.
  const std::string_view missingLine =
      guideId == kQuietlyClosedId ? "" : "closeNotice：未定义nodeGuide的引导id";
  // Taking the bubble stops its actions, so no running fade can bring it back once it is at 0.
  if (Node* bubble = takeBubble(guideId, missingLine)) bubble->setOpacity(0);
}

std::optional<int> HomeGuideNode::getGuideIdAt(const Node& anchor) const {
  // The map runs in order of guide id, so of two bubbles beside one node the lower id is answered.
  for (const auto& [guideId, node] : anchors_) {
    if (node.get() == &anchor) return guideId;
  }
  return std::nullopt;
}

void HomeGuideNode::playGuideEffect(int guideId) {
  if (guideId == 31) gAudioMgr->playEffects("guide_sound/guide_31", {2, 3, 3, 3});
  if (guideId == 33) gAudioMgr->playEffects("guide_sound/guide_33", {3, 3, 3});
}

Node* HomeGuideNode::takeBubble(int guideId, std::string_view missingLine) {
  Node* bubble = pnlGuide_.getChildByName(fmt::format("notice{}", guideId));
  if (bubble) {
    bubble->stopAllActions();
    // Stopping the actions also drops the call at the end of `showBeside` that would have erased
    // this entry.
    anchors_.erase(guideId);
  } else {
    if (!missingLine.empty()) printInfo("{}{}", missingLine, guideId);
  }
  return bubble;
}

void HomeGuideNode::showBeside(Node& bubble, int guideId, Node& anchor, double seconds) {
  anchors_[guideId] = &anchor;
  // The anchor may hang under another parent than the bubble, so its origin goes through screen
  // coordinates into the panel's.
  bubble.setPosition(pnlGuide_.convertToNodeSpace(anchor.convertToWorldSpace({0, 0})) + kOffsetFromAnchor);
  // The bubble belongs to the panel and may outlive this node, hence the weak reference in the
  // last call.
  bubble.runAction(sequence(showFor(seconds, guideId), call([self = WeakNode(this), guideId] {
                              if (self) self->anchors_.erase(guideId);
                            })));
}

}  // namespace sg
