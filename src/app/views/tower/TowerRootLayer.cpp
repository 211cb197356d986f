/*
 * Answers a VIP info update with a log line only.
 */
#include "app/views/tower/TowerRootLayer.h"

#include "app/utils/Log.h"

namespace sg {

void TowerRootLayer::updateVipInfo() {
  print_app("TowerRootLayer:updateVipInfo");
}

}  // namespace sg
