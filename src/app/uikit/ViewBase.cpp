#include "app/uikit/ViewBase.h"

#include "app/utils/Log.h"

namespace sg {

void logLayerMade(const Node& layer) {
  // A release build has no log, so it is spared the class name's lookup too.
  if (gAppLog) printInfo("xxxxxxxxxxxxxxxxxxxx {} xxxxxxxxxxxxxxxxxxxx", layer.getClassName());
}

}  // namespace sg
