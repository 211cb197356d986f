#include "app/uikit/ViewBase.h"

#include "app/utils/Log.h"

namespace sg {

void logLayerMade(const Node& layer) {
  printInfo("xxxxxxxxxxxxxxxxxxxx {} xxxxxxxxxxxxxxxxxxxx", layer.getClassName());
}

}  // namespace sg
