#pragma once

#include <string_view>
#include <utility>

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of tasks that moved on.
class PublishTask : public PublishBase {
 public:
  explicit PublishTask(Callback callback = {}, std::string_view name = ON_USR_TASK)
      : PublishBase(std::move(callback), name) {}
};

}  // namespace sg
