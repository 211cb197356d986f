#pragma once

#include "engine/base/Json.h"

namespace sg {

/// Gives each part of a "FetchData" reply to the manager that keeps it. Any part but `player` may be absent.
void handOutFetchData(JsonView data);

}  // namespace sg
