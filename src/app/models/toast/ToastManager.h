#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/configs/ToastIdConfig.h"
#include "app/models/ManagerBase.h"
#include "app/utils/TextTemplate.h"

namespace sg {

struct ToastData {
  std::string content;
  std::optional<double> showTime;
};

/// The downloaded texts of toasts.
class ToastManager : public ManagerBase {
 public:
  /// The row of the table "toast", its placeholders filled from `params`. Without parameters the text is the
  /// one that the last fill left, or the stored one when there was none.
  std::optional<ToastData> getToastData(ToastId id, const TextParams& params = {});

 private:
  struct ToastRow {
    /// As the table writes it, placeholders and all.
    std::string tmpContent;
    ToastData data;
  };

  void initConfig() override;

  std::map<ToastId, ToastRow> toastDataDict_;
};

}  // namespace sg
