/*
 * Lays out a column of buttons from a local table, five that open an ad alert with a given
 * position and frame id, and below them one that puts a banner slot at the bottom of the page. The
 * alerts go through the current controller's alert root layer, while the slot and its test node
 * become children of this page's own root.
 */
#include <memory>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/advertisement/ADAlertLayer.h"
#include "app/views/advertisement/ADNormalLayer.h"
#include "app/views/advertisement/ADTestNode.h"
#include "app/views/advertisement/AdPopups.h"
#include "app/views/test/TestPages.h"

namespace sg {
namespace {

constexpr float kButtonSize = 34;

/// The frames that the game draws around a network's advertisements, each opened as a player would meet it,
/// and the banner slot with the simulated network's banner beside it.
class TestAdFrameLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    const struct {
      const char* name;
      const char* title;
      PositionId position;
      int uiId;
    } frames[] = {{"btnNative", "[原生框 离线收益]", kAdPosOffline, 1},
                  {"btnInterstitial", "[插屏框 钻石宝箱]", kAdPosDiamondStore1, 2},
                  {"btnBanner", "[横幅框 钻石宝箱]", kAdPosDiamondStore1, 3},
                  {"btnWhole", "[全屏框 钻石宝箱]", kAdPosDiamondStore1, 4},
                  {"btnVideo", "[视频框 免费枪支]", kAdPosFreeGuns, 1}};
    float y = screen.height - 200;
    for (const auto& frame : frames) {
      // Position and id are copied into the handler, since the table is local to this method and
      // gone by the time of a click.
      placeButton(frame.name, frame.title, kButtonSize, {screen.width / 2, y},
                  [position = frame.position, uiId = frame.uiId] {
                    app->getController()->getAlertRootLayer()->ads().showADAlertLayer(
                        {.positionId = position, .uiId = uiId});
                  });
      y -= 90;
    }
    placeButton("btnSlot", "[横幅位 + 模拟横幅]", kButtonSize, {screen.width / 2, y}, [this, screen] {
      // Looks for the name set below, so a second tap adds neither another slot nor another test
      // node.
      if (getRootNode()->findDescendant("adSlot")) return;
      auto slot = create<ADNormalLayer>(
          ADNormalParams{.positionId = kAdPosRelieve, .adType = AdType::kBanner, .isTest = true});
      slot->setName("adSlot");
      slot->setPosition((screen.width - slot->getContentSize().width) / 2, 0);
      getRootNode()->addChild(slot);
      // Takes the same position and type as the slot above.
      getRootNode()->add<ADTestNode>(kAdPosRelieve, AdType::kBanner)->setName("adTestNode");
    });
  }
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestAdFrameLayer(const TestEntry& entry) {
  return create<TestAdFrameLayer>(entry);
}

}  // namespace sg
