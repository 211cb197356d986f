#include "launch/scenes/LaunchScene.h"

#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"
#include "launch/LaunchManager.h"
#include "launch/utils/LaunchNodeEx.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/views/viduva/ViduvaDebugInfoLayer.h"

namespace sg::launch {
namespace {

constexpr int kTestUiZ = 100;

}  // namespace

Node& LaunchScene::addSceneLayout(std::string_view name) {
  return *addChild(loadLayout(name), -1);
}

void LaunchScene::addTestUI() {
  if (gLaunchMgr->getUserDefaultManager().getValueForKey(kDebugIsShowViduvaDebugInfo)) {
    addChild(create<ViduvaDebugInfoLayer>(), kTestUiZ);
  }
  addChild(loadLayout("ccs/launch/public/layer_skip"), kTestUiZ);
  setLaunchClickHandler(*view<Widget>("btnSkip"), {.onClick = [this] { endScene(); }});
}

void LaunchScene::endScene() {
  if (const EndCall endCall = std::exchange(endCall_, nullptr)) endCall();
}

void LaunchScene::endSceneAfter(double seconds) {
  performWithDelay([this] { endScene(); }, seconds);
}

}  // namespace sg::launch
