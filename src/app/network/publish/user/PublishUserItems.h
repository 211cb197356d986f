#pragma once

#include <string_view>
#include <utility>

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of a change of the player's items.
class PublishUserItems : public PublishBase {
 public:
  explicit PublishUserItems(Callback callback = {}, std::string_view name = ON_USER_ITEMS)
      : PublishBase(std::move(callback), name) {}
};

}  // namespace sg
