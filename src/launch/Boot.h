#pragma once

#include "engine/native/Platform.h"

namespace sg::launch {

/// Builds the search list, in which an installed hot update comes before the package.
void initPath(Platform platform);

/// Adopts the resource version of the installed hot update, or removes one that is incomplete, was made for
/// another package, or has been overtaken by this one.
void checkViduvaVersion();

}  // namespace sg::launch
