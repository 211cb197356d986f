#pragma once

#include "app/uikit/ViewBase.h"

namespace sg {

class ControllerBase;
class MarqueeBox;
struct MarqueeOptions;

/// The menus along a scene's edges, with their marks of what is unread.
class SceneMenuNode {
 public:
  virtual void initLeftMenu() = 0;
  virtual void initRightMenu() = 0;
  virtual void initBottomMenu() = 0;
  virtual void reloadUnread() = 0;
  /// Shows the native advertisement of the menus again, after a video or a new list of advertisements;
  /// `afterAward` is true when a video's reward has just been paid.
  virtual void resetAdNativeNode(bool afterAward) = 0;

 protected:
  ~SceneMenuNode() = default;
};

/// The bottom layer of a scene, where a subclass draws the scene's own content. The base shows nothing.
class SceneRootLayer : public LayerBase {
 public:
  explicit SceneRootLayer(ControllerBase& controller) : controller_(controller) {}

  ControllerBase& getController() const { return controller_; }
  /// Null on a scene without menus, which today is every scene.
  SceneMenuNode* getMenuNode() const { return menuNode_; }
  void setMenuNode(SceneMenuNode* menu) { menuNode_ = menu; }

  /// The player's name or picture may have changed.
  virtual void reloadProfile() {}
  virtual void reloadView() {}
  /// Shows again the advertisements of the layer's own slot `positionId`; a layer without any has nothing to
  /// do.
  virtual void reloadAdvertisement(int /*positionId*/) {}
  /// True when the layer used the back key to close something of its own.
  virtual bool backOnClicked() { return false; }

  /// Starts the announcement strip, unless there is none or it is busy.
  void scrollShowMarquee();
  void clearShowMarquee();

 protected:
  /// Adds the announcement strip, if the online switches allow it; returns it or null.
  MarqueeBox* addMarqueeBox(Vec2 position, int zOrder, const MarqueeOptions& options);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void startMarquee();

  ControllerBase& controller_;
  SceneMenuNode* menuNode_ = nullptr;
  MarqueeBox* marquee_ = nullptr;
};

}  // namespace sg
