/*
 * Logs each VIP update under the layer's name and changes nothing.
 */
#include "app/views/VipRootLayer.h"

#include "app/utils/Log.h"

namespace sg {

void VipRootLayer::updateVipInfo() {
  print_app("{}:updateVipInfo", name_);
}

}  // namespace sg
