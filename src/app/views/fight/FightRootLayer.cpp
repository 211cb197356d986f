/*
 * Answers an update of the VIP info with a log line alone.
 */
#include "app/views/fight/FightRootLayer.h"

#include "app/utils/Log.h"

namespace sg {

void FightRootLayer::updateVipInfo() {
  print_app("FightRootLayer:updateVipInfo");
}

}  // namespace sg
