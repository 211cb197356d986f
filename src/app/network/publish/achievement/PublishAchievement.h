#pragma once

#include <string_view>
#include <utility>

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of achievements that the player reached.
class PublishAchievement : public PublishBase {
 public:
  explicit PublishAchievement(Callback callback = {}, std::string_view name = ON_USR_ACHIEVEMENT)
      : PublishBase(std::move(callback), name) {}
};

}  // namespace sg
