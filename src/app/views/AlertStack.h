#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

class ControllerBase;

struct PopAllOptions {
  bool includeTop = false;
  bool onlyBackClosable = false;
};

/// The open popups of a scene, in the order of their opening. There is no queue: each shows at once.
class AlertStack : public LayerBase, public AlertHolder {
 public:
  explicit AlertStack(ControllerBase& controller) : controller_(controller) {}

  /// Returns the popup; null when it is refused or has closed itself already. `lowZ` puts it under the
  /// others.
  AlertLayerBase* pushAlertLayer(const std::shared_ptr<AlertLayerBase>& layer, bool lowZ = false);

  /// The latest open popup with this id, or null.
  AlertLayerBase* getAlertLayerWithId(AlertId id) const;
  void removeAlertLayerWithId(AlertId id);
  /// Closes the popups that are open now; one that opens because of that stays.
  void popAllAlertLayer(PopAllOptions options = {});

  const std::vector<AlertLayerBase*>& getAlertArr() const { return alertArr_; }
  bool isExistsAlert() const { return !alertArr_.empty(); }

  /// A popup with a top id is drawn above all others and outlasts `popAllAlertLayer`.
  void addTopId(AlertId id) { topIds_.insert(id); }
  bool isTopId(std::optional<AlertId> id) const { return id && topIds_.contains(*id); }

  /// Offers the key to the latest popup. Any open popup uses the key up, even one that refuses to close.
  bool backKeyOnClicked();

 protected:
  /// Creates a popup, pushes it and deepens its dim: all that most show operations do.
  template <class Popup, class... Args>
  Popup* open(Args&&... args) {
    Popup* popup = push<Popup>(std::forward<Args>(args)...);
    if (popup) popup->show();
    return popup;
  }
  /// The same, leaving the dim light.
  template <class Popup, class... Args>
  Popup* push(Args&&... args) {
    return static_cast<Popup*>(pushAlertLayer(create<Popup>(std::forward<Args>(args)...)));
  }

  ControllerBase& getController() const { return controller_; }

 private:
  void didCloseAlertLayer(AlertLayerBase& alert) override;

  ControllerBase& controller_;
  std::vector<AlertLayerBase*> alertArr_;
  std::set<AlertId> topIds_{AlertId::kAdAlertLayer, AlertId::kADDidClosedWarming};
};

}  // namespace sg
