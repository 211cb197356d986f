#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/configs/ToastIdConfig.h"
#include "app/models/ManagerBase.h"
#include "app/utils/TextTemplate.h"

namespace sg {

struct ToastData {
  std::string content;
  std::optional<double> showTime;
};

/// One row of the table "toast". A fill writes its text into `data`; the next fill starts again from the
/// template.
struct ToastRow {
  /// As the table writes it, placeholders and all.
  std::string tmpContent;
  ToastData data;
};

using ToastDataDict = std::map<ToastId, ToastRow>;

/// The downloaded texts of toasts.
class ToastManager : public ManagerBase {
 public:
  /// The rows by id, as the table gave them or as set, with the texts of the last fills.
  const ToastDataDict& getToastDataDict() const { return toastDataDict_; }
  void setToastDataDict(ToastDataDict rows) { toastDataDict_ = std::move(rows); }
  /// The row of the table "toast", its placeholders filled from `params`. Without parameters the text is the
  /// one that the last fill left, or the stored one when there was none.
  std::optional<ToastData> getToastData(ToastId id, const TextParams& params = {});

 private:
  void initConfig() override;

  ToastDataDict toastDataDict_;
};

}  // namespace sg
