#pragma once

#include <cstdint>

namespace sg {

/// A withdrawal by WeChat red-packet code or by Alipay transfer, as its dialog is asked to make it.
struct DirectCashout {
  /// A tier, or `kWdActivityOptId` for the day-numbered activity's amount.
  int optId = 0;
  /// In fen.
  int64_t amount = 0;
};

}  // namespace sg
