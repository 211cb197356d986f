/*
 * Loads the login layout beneath the layer's other children and sets up the progress background,
 * which must exist before setProgressValueTo is called.
 */
#include "app/views/login/LoginSceneRootLayer.h"

#include "engine/widgets/layout/Layouts.h"

namespace sg {

void LoginSceneRootLayer::init() {
  SceneRootLayer::init();
  Node* layout = addChild(loadLayout("ccs/app/login/scene_login"), -1);
  background_.emplace(*layout->view("layer_loading_bg"));
}

}  // namespace sg
