#pragma once

#include <string>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/models/alert/NormalAlertConfig.h"
#include "app/utils/TextTemplate.h"
#include "app/views/AlertStack.h"

namespace sg {

struct NoticeData;

/// The catalogue: every popup of the game opens through one of these operations, which returns it, or null
/// when nothing opened. Each is defined beside its popup.
class AlertRootLayer : public AlertStack {
 public:
  using AlertStack::AlertStack;

  // Messages.
  AlertLayerBase* addAlertLayer(NormalAlertConfig config);
  /// Opens the row of the table "alert_config".
  AlertLayerBase* addAlertLayerWithConfig(AlertId id, const TextParams& params = {});
  AlertLayerBase* showExit() { return addAlertLayerWithConfig(AlertId::kExit1); }
  AlertLayerBase* showSaveInfo() { return addAlertLayerWithConfig(AlertId::kSaveProfile); }
  /// Clears the screen, logs out and offers to play alone or to log in again. `errorMsg` goes to analytics.
  AlertLayerBase* showNetworkError(const std::string& errorMsg);
  AlertLayerBase* showNotice(NoticeData notice);

  // Rewards.
  AlertLayerBase* showGainAwardAlert(std::vector<RewardItem> items);
  /// Shows the first item, which is red-packet money.
  AlertLayerBase* showGotAmountAlert(const std::vector<RewardItem>& items);

  // The board: new guns, offers, boosts and offline earnings.

  // Shop and information.

  // Advertisements.

  // Red packets and cash-out.

  // The market.

  // Tasks and sign-in.

  // Invitations, fragments and mail.

  // The account.
};

/// The catalogue of the current scene.
AlertRootLayer& alertRoot();

}  // namespace sg
