#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/uikit/effects/ScrollText.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

constexpr float kTextSize = 40;
constexpr float kLineHeight = 48;

/// Every gun's name in the game's font, to see that each character is drawn.
class TestFontLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    std::string lines;
    for (const GunConfig& gun : gMgr->getGameManager().catalog().getGunConfigs()) {
      if (!lines.empty()) lines += "\r\n";
      // The gun data gives no reading of the names, so the brackets stay empty.
      lines += gun.name + " []";
    }
    const Size screen = screenSize();
    const Size size{screen.width - 200, screen.height - 400};
    auto label = create<Label>(LabelOptions{.text = lines, .size = kTextSize, .dimensions = {size.width, 0}});
    label->setName("labNames");
    label->setLineHeight(kLineHeight);
    auto text = createScrollText(size, label);
    text->setName("gunNames");
    place(text, screen.center());
  }
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestFontLayer(const TestEntry& entry) {
  return create<TestFontLayer>(entry);
}

}  // namespace sg
