/*
 * Starts the clash animation and its sound as soon as the node is built.
 */
#include "app/views/public/FightVSNode.h"

#include "app/utils/AudioManager.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {

FightVSNode::FightVSNode() {
  addAndPlayCsbNodeAnim(this, {0, 0}, "ccs/app/vfxs/node_vs");
  gAudioMgr->playSound("vfx_vs");
}

}  // namespace sg
