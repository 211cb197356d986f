#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/ColorConfig.h"
#include "app/uikit/ViewBase.h"
#include "app/uikit/alert/BlockLayer.h"

namespace sg {

class AlertLayerBase;
class Widget;

/// Decides what a popup's closing and its two standard buttons do.
class AlertDelegate {
 public:
  virtual void alertDidClickedClose(AlertLayerBase& alert) = 0;
  virtual void alertDidClickedLeft(AlertLayerBase& alert) = 0;
  virtual void alertDidClickedRight(AlertLayerBase& alert) = 0;

 protected:
  ~AlertDelegate() = default;
};

/// Holds popups, and must learn when one goes.
class AlertHolder {
 public:
  virtual void didCloseAlertLayer(AlertLayerBase& alert) = 0;

 protected:
  ~AlertHolder() = default;
};

struct AlertOptions {
  /// Such as "ccs/app/alert/layer_got_offline". Its "btnClose", if it has one, closes the popup.
  std::string layout;
  std::optional<AlertId> id;
  bool enableBackKeyToClose = true;
  /// Whether a tap on the dim closes the popup.
  bool enableOutside = false;
  std::string closeSound = "click";
  Color dim = kAlertBgColor;
  /// Whether closing asks the home screen to count its red points again.
  bool refreshesRedPoints = false;
};

/// The base of every popup: a layout over a dim that swallows touches. docs/popups.md shows how to write one.
class AlertLayerBase : public LayerBase, public BlockLayerDelegate {
 public:
  explicit AlertLayerBase(AlertOptions options);

  std::optional<AlertId> getId() const { return options_.id; }
  bool getEnableBackKeyToClose() const { return options_.enableBackKeyToClose; }
  void setEnableBackKeyToClose(bool isEnabled) { options_.enableBackKeyToClose = isEnabled; }
  void setEnableOutside(bool isEnabled) { options_.enableOutside = isEnabled; }
  /// True for good once the popup has closed: its content shrinks to nothing and its dim clears at once, and
  /// it leaves the scene 0.01 s later.
  bool getHiding() const { return hiding_; }
  Node* getRootNode() const { return rootNode_; }
  BlockLayer* getBlockLayer() const { return blockLayer_; }
  /// Lets a hold on the dim reach `blockLayerDidLongClicked`.
  void setCanBlockLayerLongClick(bool isOn);

  void setTarget(AlertDelegate* target) { target_ = target; }
  void setAlertTarget(AlertHolder* holder) { alertTarget_ = holder; }

  /// Deepens the dim, and with a delay keeps the popup unseen for that long.
  void show(double delay = 0);
  /// Brings the content in after the delay: at full size, or growing from nothing over `duration`.
  void rootNodeShow(double duration, double delay = 0);
  /// Takes the content out of sight: shrinking to nothing over `duration`, or at once.
  void rootNodeHide(double duration);
  /// The player's way out: the controller hides the popup, and may go on to the next one.
  virtual void close();
  /// Takes the popup away without asking anybody.
  void hide();
  /// True when the key closed the popup.
  virtual bool backKeyOnClicked();

 protected:
  /// Fills the layout in and wires its buttons. The popup may already close itself or open another here.
  virtual void initLayout() {}

  /// Gives a button or panel of the layout its click handler, and returns it.
  Widget* onClick(std::string_view name, std::function<void()> handler, std::string sound = "click");
  void setText(std::string_view name, std::string_view text);
  /// Switches "btnClose" and the back key together.
  void setClosable(bool isClosable);

  AlertDelegate* getTarget() const { return target_; }
  void blockLayerDidClicked(BlockLayer& block) override;

 private:
  void init() final;

  AlertOptions options_;
  BlockLayer* blockLayer_;
  Node* rootNode_;
  AlertDelegate* target_ = nullptr;
  AlertHolder* alertTarget_ = nullptr;
  bool hiding_ = false;
};

}  // namespace sg
