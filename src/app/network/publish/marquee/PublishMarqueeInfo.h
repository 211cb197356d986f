#pragma once

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of new lines for the announcement strip. A push without lines still gives a table, an empty one.
class PublishMarqueeInfo : public NamedPublish<ON_SYS_MARQUEE_INFO> {
 public:
  using NamedPublish::NamedPublish;

  Json responseData2Model(JsonView data) const override;
};

}  // namespace sg
