#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/utils/Utils.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/test/TestPages.h"
#include "common/store/GameState.h"
#include "engine/base/FileIo.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"
#include "launch/models/viduva/ViduvaVersion.h"

namespace sg {
namespace {

constexpr Color kPathColor = Color::rgb(0x00c800);
constexpr char kStoreLink[] = "market://details?package=com.sixteenguns.game";

/// The game's own font, left-aligned and vertically centred, rather than the system's face of the other
/// pages.
std::shared_ptr<Label> newXKLabel(std::string_view text, float size = 26, Color color = kTestTextColor) {
  return create<Label>(LabelOptions{
      .text = std::string(text), .size = size, .color = color, .valign = VerticalAlign::kCenter});
}

std::shared_ptr<XKButton> newXKButton(std::string_view title, float size, XKButton::Callback onClick) {
  auto label = newXKLabel(title, size);
  auto button =
      create<XKButton>(ButtonNodes{.size = label->getContentSize(), .label = label, .onScale = 1.06F});
  button->setClickedListener(std::move(onClick));
  return button;
}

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

    place(newXKLabel(savePath, 20, kPathColor), {centre.x, centre.y + 50});
    place(newXKButton("清理隐藏文件夹并退出", 60,
                      [savePath] {
                        removePath(savePath);
                        // A save that waits would bring its file back, and the next start would be no first
                        // one.
                        GameState::dropAllWaiting();
                        utils::exit();
                      }),
          centre);

    place(newXKLabel(updatePath, 20, kPathColor), {centre.x, centre.y - 100});
    place(newXKButton("清理热更新文件夹", 60, [updatePath] { removePath(updatePath); }),
          {centre.x, centre.y - 150});

    auto address = newInput("网址", screen.width - 220, kStoreLink);
    address->setPosition(40, screen.height - 120);
    address_ = getRootNode()->addChild(address)->input;
    auto open = newXKButton("打开", 32, [this] { gAppMiddleMgr->openUrl(address_->getText()); });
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
