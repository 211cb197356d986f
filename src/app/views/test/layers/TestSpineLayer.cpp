#include <array>
#include <string>
#include <vector>

#include "app/configs/ButtonConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/Log.h"
#include "app/views/test/TestPages.h"
#include "app/views/test/TestPickerNode.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

constexpr std::array<const char*, 9> kActions{"appear_l",    "appear_r",    "appear_s",
                                              "disappear_l", "disappear_r", "disappear_s",
                                              "shot_l",      "shot_r",      "shot_s"};
constexpr int kHighestListedLevel = 30;

/// Plays the game's skeletons one animation at a time.
class TestSpineLayer : public TestLayerBase, public TestPickerDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  void itemPickerDidChangeValue(TestPickerNode& /*picker*/, const TestPickerRecord& record) override {
    pickLevel(record.id);
  }

 private:
  void initLayout() override {
    const Size screen = screenSize();
    holder_ = getRootNode()->add<Node>();
    holder_->setPosition(screen.width / 3, screen.height - 420);
    holder_->setScaleX(-1);
    buildViewer();

    for (size_t i = 0; i < kActions.size(); ++i) {
      auto button = ButtonHelper::createButtonWithType(kA2YellowButton, kActions[i]);
      button->setName(kActions[i]);
      button->setClickedListener([this, i] { playAction(kActions[i]); });
      const float column = static_cast<float>(i % 3);
      const int rowIndex = i / 3;
      const float row = static_cast<float>(rowIndex);
      place(button, {screen.width * (1 + 2 * column) / 6, screen.height - 520 - row * 90});
    }

    auto picker = newGunPicker(*this, kHighestListedLevel);
    picker->setName("petPicker");
    picker->setPosition(screen.width * 2 / 3 - 160, screen.height - 320);
    getRootNode()->addChild(picker);

    // Close enough together that the guns, which point left, stay on the screen.
    constexpr float kFigureSpacing = 190;
    for (int type = 1; type <= 6; ++type) {
      const float column = static_cast<float>((type - 1) % 3);
      const int rowIndex = (type - 1) / 3;
      const float row = static_cast<float>(rowIndex);
      addSpine(getRootNode(), {.name = "guntype_" + std::to_string(type),
                               .anim = "shot",
                               .loop = true,
                               .pos = {screen.width / 2 + (column - 1) * kFigureSpacing, 270 - row * 250}});
    }
  }

  /// The gun rows that the picker offers, by level.
  static const GunConfig* findGun(int level) {
    if (level <= 0 || level > kHighestListedLevel) return nullptr;
    return gMgr->getGameManager().catalog().getGunConfig(level);
  }

  /// A text that names no gun leaves everything as it is.
  void pickLevel(const std::string& text) {
    const auto level = parseInteger(text);
    const GunConfig* gun = level ? findGun(static_cast<int>(*level)) : nullptr;
    if (!gun) return;
    petId_ = gun->picId;
    buildViewer();
  }

  void buildViewer() {
    if (viewer_) viewer_->removeFromParent();
    viewer_ = holder_->add<Skeleton>("diren_1", 0.8F);
    viewer_->setName("viewer");
    viewer_->setAnimation("idle", true);
    viewer_->setEventListener([this](const std::string& /*animation*/, const std::string& event) {
      printInfo("spine event {} of pet {}", event, petId_);
    });
  }

  void playAction(const char* action) {
    viewer_->setToSetupPose();
    viewer_->setAnimation(action, false);
  }

  Node* holder_ = nullptr;
  Skeleton* viewer_ = nullptr;
  int petId_ = 1;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestSpineLayer(const TestEntry& entry) {
  return create<TestSpineLayer>(entry);
}

}  // namespace sg
