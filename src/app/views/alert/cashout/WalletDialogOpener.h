#pragma once

#include <optional>
#include <string>

#include "app/utils/MsgManager.h"
#include "app/views/alert/cashout/VuskCashout.h"

namespace sg {

/// Leads from a screen's withdraw buttons to the wallet dialog, by way of the platform's data when this run
/// has not had them yet.
class WalletDialogOpener : public MsgListener {
 public:
  /// `labelSuffix` tells the screens apart in analytics.
  explicit WalletDialogOpener(std::string labelSuffix = {});

  void open(const VuskCashout& cashout);

 private:
  void didAskPlatform(bool hasAnswer);
  /// Opens the dialog for the withdrawal that waits, if the platform offers its side.
  void showPending();

  std::string labelSuffix_;
  std::optional<VuskCashout> pending_;
};

}  // namespace sg
