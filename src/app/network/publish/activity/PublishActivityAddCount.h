#pragma once

#include <string_view>
#include <utility>

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of progress in an activity.
class PublishActivityAddCount : public PublishBase {
 public:
  explicit PublishActivityAddCount(Callback callback = {}, std::string_view name = ON_ACTIVITY_ADD)
      : PublishBase(std::move(callback), name) {}
};

}  // namespace sg
