#pragma once

#include <memory>
#include <string_view>

#include "app/views/test/TestLayerBase.h"

namespace sg {

class ControllerBase;

/// The floating "调试" button at the top of the screen: a tap opens the debug menu, a drag moves the button.
/// A touch that begins elsewhere dims it, and goes on to whatever lies beneath.
class TestMenuLayer : public NodeBase {
 public:
  TestMenuLayer();

  void showTestMenu();
  /// What every menu page does with a tapped entry.
  void homeDidSelected(TestLayerBase& page, const TestEntry& entry);
  Node* getButton() const { return node_; }
  /// In the system's face, centred.
  static std::shared_ptr<Label> newLabel(std::string_view text, float size = 26, Color color = kWhite);

 private:
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);

  Node* node_;
  bool didMove_ = false;
  Vec2 reference_{0, 0};
};

/// Holds the debug panel of a scene in a game that is not a release build.
class TestRootLayer : public LayerBase {
 public:
  explicit TestRootLayer(ControllerBase& controller);

  ControllerBase& getController() const { return controller_; }
  TestMenuLayer* getTestEnterLayer() const { return testEnterLayer_; }
  void showTestMenu();

 private:
  ControllerBase& controller_;
  TestMenuLayer* testEnterLayer_;
};

}  // namespace sg
