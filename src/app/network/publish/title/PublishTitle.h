#pragma once

#include <string_view>
#include <utility>

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of a title that the player earned.
class PublishTitle : public PublishBase {
 public:
  explicit PublishTitle(Callback callback = {}, std::string_view name = ON_TITLE)
      : PublishBase(std::move(callback), name) {}
};

}  // namespace sg
