/*
 * Copies the push's data, or gives an empty object without any.
 */
#include "app/network/publish/marquee/PublishMarqueeInfo.h"

#include <nlohmann/json.hpp>

namespace sg {

Json PublishMarqueeInfo::responseData2Model(JsonView data) const {
  return data.present() ? data.copy() : Json::object();
}

}  // namespace sg
