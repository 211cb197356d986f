#pragma once

#include <string_view>
#include <utility>

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of a change of the player's VIP points.
class PublishVipPointChange : public PublishBase {
 public:
  explicit PublishVipPointChange(Callback callback = {}, std::string_view name = ON_USR_VIP_POINT_CHANGE)
      : PublishBase(std::move(callback), name) {}
};

}  // namespace sg
