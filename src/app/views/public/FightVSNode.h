#pragma once

#include "engine/scene/Node.h"

namespace sg {

/// The "VS" that opens a fight: the two letters clash on the node's position, once, with their sound.
class FightVSNode : public Node {
 public:
  FightVSNode();
};

}  // namespace sg
