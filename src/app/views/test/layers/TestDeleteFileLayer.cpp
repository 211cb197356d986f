#include <string>

#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/test/TestPages.h"
#include "engine/base/FileIo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"
#include "launch/models/viduva/ViduvaVersion.h"

namespace sg {
namespace {

constexpr Color kPathColor = Color::rgb(0x00c800);
constexpr char kStoreLink[] = "market://details?package=com.sixteenguns.game";

/// Starts over: wipes the saves and quits, or wipes the installed hot update. Also opens any address.
class TestDeleteFileLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    const Vec2 centre = screen.center();
    const std::string savePath = gAppMiddleMgr->device_getUserDataSavePath();
    const std::string updatePath = launch::getViduvaDirectory();

    place(newLabel(savePath, 20, kPathColor), {centre.x, centre.y + 50});
    placeButton("", "清理隐藏文件夹并退出", 60, centre, [savePath] {
      removePath(savePath);
      // Nothing may save again before the game ends.
      gDirector->end();
    });

    place(newLabel(updatePath, 20, kPathColor), {centre.x, centre.y - 100});
    placeButton("", "清理热更新文件夹", 60, {centre.x, centre.y - 150},
                [updatePath] { removePath(updatePath); });

    auto address = newInput("网址", screen.width - 220, kStoreLink);
    address->setPosition(40, screen.height - 120);
    address_ = getRootNode()->addChild(address)->input;
    auto open = newButton("打开", 32);
    open->setClickedListener([this] { gAppMiddleMgr->openUrl(address_->getText()); });
    open->setAnchorPoint({1, 0.5F});
    open->setPosition(screen.width - 20, screen.height - 120);
    getRootNode()->addChild(open);
  }

  EditBox* address_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestDeleteFileLayer(const TestEntry& entry) {
  return create<TestDeleteFileLayer>(entry);
}

}  // namespace sg
