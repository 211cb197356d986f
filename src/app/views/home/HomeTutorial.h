#pragma once

#include "app/views/home/HomePart.h"

namespace sg {

class Node;
struct GuideFinished;

/// Decides which step of the tutorial shows, on what, and when it counts as done.
class HomeTutorial : public HomePart {
 public:
  using HomePart::HomePart;

  void initEventListener() override;

  /// Shows the first step that is not done yet, and answers whether there was one.
  bool checkAndExecuteGuide();

  void didPressBuy();
  void didMerge();
  /// A touch that neither a seat nor a button took.
  void didTouchScreen();

 private:
  void completeStep(int step);
  /// With a second node, the hand drags from the first to it. False for a step that is done.
  bool showStep(int step, Node& node, Node* fromNode = nullptr);
  void handleGuideFinishedNew(const GuideFinished& finished);
};

}  // namespace sg
