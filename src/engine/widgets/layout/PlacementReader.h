#pragma once

#include "engine/scene/Placement.h"

namespace sg {

class Attributes;

/// Reads `size`, `width` and `height`.
Placement readSize(Attributes& attributes);
/// Reads the size and every attribute that says where an element goes.
Placement readPlacement(Attributes& attributes);

}  // namespace sg
