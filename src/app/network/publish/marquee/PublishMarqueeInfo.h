#pragma once

#include <string_view>
#include <utility>

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of new lines for the announcement strip. A push without lines still gives a table, an empty one.
class PublishMarqueeInfo : public PublishBase {
 public:
  explicit PublishMarqueeInfo(Callback callback = {}, std::string_view name = ON_SYS_MARQUEE_INFO)
      : PublishBase(std::move(callback), name) {}

  Json responseData2Model(JsonView data) const override;
};

}  // namespace sg
