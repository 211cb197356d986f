#pragma once

#include <optional>

#include "launch/configs/LaunchStatusConfig.h"
#include "launch/models/viduva/ViduvaManager.h"
#include "launch/views/Mediator.h"
#include "launch/views/public/AlertButtons.h"

namespace sg::launch {

inline constexpr Event<> kViduvaAlertCancel{"e_viduva_alert_cancel"};
inline constexpr Event<> kViduvaAlertExit{"e_viduva_alert_exit"};

/// The hot update's alert. A big update has it all along; a small one only when it is forced and has failed.
class ViduvaAlertMediator : public Mediator {
 public:
  explicit ViduvaAlertMediator(Node& component);

 private:
  void setStatus(ViduvaStatus status, std::optional<ViduvaFailure> failure);

  AlertButtons buttons_;
  std::optional<ViduvaStatus> status_;
  std::optional<ViduvaFailure> failure_;
};

}  // namespace sg::launch
