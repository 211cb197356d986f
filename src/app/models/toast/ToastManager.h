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
  /// The row of the table "toast", with its placeholders filled.
  std::optional<ToastData> getToastData(ToastId id, const TextParams& params = {}) const;

 private:
  void initConfig() override;

  std::map<ToastId, ToastData> toastDataDict_;
};

}  // namespace sg
