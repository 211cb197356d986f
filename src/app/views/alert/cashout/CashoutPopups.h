#pragma once

#include <memory>

namespace sg {

class AlertLayerBase;
class AlertRootLayer;
struct DirectCashout;
struct VuskCashout;

/// The catalogue's part for the cash-out screens: `alertRoot().cashout()`. Each operation is defined beside
/// its popup.
class CashoutPopups {
 public:
  explicit CashoutPopups(AlertRootLayer& root) : root_(root) {}

  /// The cash-out screen.
  AlertLayerBase* showHongzuanAlert();
  AlertLayerBase* showVuskCashoutAlert(const VuskCashout& cashout);
  /// The direct WeChat-code and Alipay routes, which the screens have left for the wallet.
  AlertLayerBase* showWxCashoutAlert(const DirectCashout& cashout);
  AlertLayerBase* showWxCashoutHelpAlert();
  AlertLayerBase* showAliCashoutAlert(const DirectCashout& cashout);
  AlertLayerBase* showAliCashoutRetAlert();
  AlertLayerBase* showTXHisAlert();
  /// The no-threshold activity.
  AlertLayerBase* showHongzuanWumkexAlert();

  // The popups made as the game makes them but not opened, for the debug panel's previews (see
  // `AlertRootLayer`). Null when there is nothing to show.
  static std::shared_ptr<AlertLayerBase> makeHongzuanWumkexAlert();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
