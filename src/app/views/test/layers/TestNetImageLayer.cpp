#include "app/controllers/ControllerBase.h"
#include "app/uikit/NetImage.h"
#include "app/utils/AppBase.h"
#include "app/views/test/TestPages.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

constexpr Size kImageSize{100, 100};
/// A picture that the game's own server hands out.
constexpr char kPicture[] = "share_icon.png";

/// One picture from the network, once with a stand-in while it comes and once with none.
class TestNetImageLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    // The stand-in's sheet.
    if (ControllerBase* controller = app->getController()) controller->addPlist("texture/bag.plist");
    const std::string url = gLaunch->LaunchResPath() + kPicture;
    addImage("imageWithStandIn", {300, 100}, url, "#btn_label_a1_juhuang.png");
    addImage("imageAlone", {500, 100}, url, "");
  }

  void addImage(const char* name, Vec2 position, const std::string& url, const char* standIn) {
    auto* image = getRootNode()->add<NetImage>(url, standIn);
    image->setName(name);
    image->setContentSize(kImageSize);
    image->setAnchorPoint({0.5F, 0.5F});
    image->setPosition(position);
  }
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestNetImageLayer(const TestEntry& entry) {
  return create<TestNetImageLayer>(entry);
}

}  // namespace sg
