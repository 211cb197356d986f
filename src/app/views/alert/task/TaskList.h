#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace sg {

class GridViewLayer;

/// Fills `holder` with the one-column list that both tabs of the task screen use, and builds its rows.
GridViewLayer* addTaskList(Node& holder, int rowCount, std::function<NodePtr(int index)> createRow);

/// Passes on whether a claim went out, and tells the player when it did not.
bool reportUnsent(bool isSent);

}  // namespace sg
