#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/network/Reply.h"
#include "app/views/alert/cashout/VuskCashout.h"

namespace sg {

/// Leads from a screen's withdraw buttons to the wallet dialog, by way of the platform's data when this run
/// has not had them yet. The screen hands it the platform's replies while it is on screen.
class WalletDialogOpener {
 public:
  /// `labelSuffix` tells the screens apart in analytics.
  explicit WalletDialogOpener(std::string labelSuffix = {}) : labelSuffix_(std::move(labelSuffix)) {}

  void open(const VuskCashout& cashout);
  /// Answers a reply that this screen asked for, or the refresh after a binding, which nobody asked for.
  /// Another screen's reply is that screen's to answer.
  void didAskPlatform(const Reply<>& reply);

 private:
  /// Opens the dialog for the withdrawal that waits, if the platform offers its side.
  void showPending();

  std::string labelSuffix_;
  std::optional<VuskCashout> pending_;
  bool isAsking_ = false;
};

}  // namespace sg
