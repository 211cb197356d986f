#pragma once

#include <optional>
#include <string>

#include "app/models/alert/NormalAlertConfig.h"
#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

/// A message with up to two buttons, shown as soon as it is made. It grows with its text, and a text too long
/// for the screen scrolls.
class NormalAlertLayer : public AlertLayerBase {
 public:
  explicit NormalAlertLayer(NormalAlertConfig config);

  const NormalAlertConfig& getConfig() const { return config_; }
  void setShowCloseBtn(bool isShown);
  /// Each is hidden when the configuration gives it no icon.
  Widget* getLeftButton() const;
  Widget* getRightButton() const;
  /// What a guest was kept from doing, for whoever reads the popup later.
  std::optional<int> getLimitId() const { return limitId_; }
  void setLimitId(int limitId) { limitId_ = limitId; }

 private:
  void initLayout() override;
  void initButton(std::string_view button, std::string_view sprite, const std::string& icon,
                  void (AlertDelegate::*report)(AlertLayerBase&));
  NodePtr createMessage(float width) const;
  void placeMessage();

  NormalAlertConfig config_;
  std::optional<int> limitId_;
};

}  // namespace sg
