#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/models/ManagerBase.h"
#include "app/models/alert/NormalAlertConfig.h"
#include "app/utils/TextTemplate.h"

namespace sg {

/// The downloaded texts of the plain message popups.
class AlertManager : public ManagerBase {
 public:
  /// The row of "alert_config", with the placeholders of its message filled.
  std::optional<NormalAlertConfig> getAlertData(AlertId id, const TextParams& params = {}) const;
  /// Describes a purchase's gift and its first-time bonus; either may be empty.
  static std::string getAllGiftDesc(const std::string& giftItemStr, const std::string& firstItemStr);

 private:
  void initConfig() override;

  std::map<AlertId, NormalAlertConfig> alertDataDict_;
};

}  // namespace sg
