#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/AssetNames.h"
#include "app/views/test/TestPages.h"
#include "app/views/test/TestPickerNode.h"
#include "engine/anim/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Strings.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

/// A point of the walk: where, the figure's scale there (the figures face left, so a negative one faces
/// right) and its turn in degrees.
struct PathPoint {
  Vec2 position;
  float s = 1;
  float r = 0;
};

// The walk leads in through points 1 to 5 and then goes round 6 to 43 for ever.
constexpr int kLoopStart = 6;
constexpr int kLoopEnd = 43;
constexpr float kPetScale = 0.35F;
constexpr float kPetOffset = 50;
constexpr double kWalkSpeed = 200;
constexpr double kAnimSpeed = 2;
constexpr int kWalkTag = 1;
constexpr int kMostLegsInAFrame = 100;
constexpr int kTurnTag = 2;

/// Where the figure turns round, and must do so at once rather than shrink to nothing on the way.
bool turnsAtOnce(int index) {
  return index == 5 || index == 7 || index == 26 || index == 46;
}

int nextIndex(int index) {
  return index >= kLoopEnd ? kLoopStart : index + 1;
}

/// The board has no walking path of its own, so the page lays one out in the area: a lead-in from the top
/// left, then a track whose lower side goes right (7 to 25) and whose upper side comes back (26 to 43 and 6).
std::vector<PathPoint> makeTrack(Size area) {
  const float w = area.width;
  const float h = area.height;
  std::vector<PathPoint> points;
  points.reserve(static_cast<size_t>(kLoopEnd));
  for (int i = 0; i < 4; ++i) points.push_back({{w * (0.1F + 0.1F * static_cast<float>(i)), h * 0.92F}, -1});
  points.push_back({{w * 0.3F, h * 0.82F}, 1});
  points.push_back({{w * 0.1F, h * 0.65F}, 1});
  const float step = w * 0.8F / 18;
  for (int i = 0; i <= 18; ++i) points.push_back({{w * 0.1F + step * static_cast<float>(i), h * 0.2F}, -1});
  for (int i = 0; i < 18; ++i) points.push_back({{w * 0.9F - step * static_cast<float>(i), h * 0.65F}, 1});
  return points;
}

/// Walks a gun's figure along a path to tune how fast it walks against how fast its legs move.
class TestChangeSpeedLayer : public TestLayerBase, public TestPickerDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  void itemPickerDidChangeValue(TestPickerNode& /*picker*/, const TestPickerRecord& record) override {
    const auto level = parseInteger(record.id);
    const GunConfig* gun =
        level ? gMgr->getGameManager().catalog().getGunConfig(static_cast<int>(*level)) : nullptr;
    if (gun == nullptr) return;
    pet_->stopActionByTag(kWalkTag);
    newRunningPet(gun->type, gun->level);
    // From where it stands, on to the point after the one it was walking to.
    goAhead();
    startWalking();
  }

 private:
  void initLayout() override {
    Node* root = getRootNode()->addChild(loadLayout("ccs/app/test/layer_test_runspeed"), -1);
    root->view("labPet")->addChild(newGunPicker(*this));
    auto walk = newInput("移动速度", 200, fmt::format("{}", kWalkSpeed));
    wspeedInput_ = walk->input;
    root->view("labWSpeed")->addChild(walk);
    auto anim = newInput("动画速度", 200, fmt::format("{}", kAnimSpeed));
    aspeedInput_ = anim->input;
    root->view("labASpeed")->addChild(anim);
    root->view<Button>("btnOk")->setClickHandler([this] { okOnClicked(); });

    pointConfigs_ = makeTrack(root->view("pnlWork")->getContentSize());

    pet_ = root->view("nodeShow")->addChild(loadLayout("ccs/app/pet/node_running_pet"));
    pet_->setName("runningPet");
    pet_->setPosition(point(pIndex_).position);
    newRunningPet(2, 1);
    turnAtOnce(point(pIndex_));
  }

  void onEnterTransitionFinish() override {
    TestLayerBase::onEnterTransitionFinish();
    goAhead();
    startWalking();
  }

  const PathPoint& point(int index) const { return pointConfigs_[static_cast<size_t>(index - 1)]; }

  static float distance(Vec2 from, Vec2 to) { return std::hypot(to.x - from.x, to.y - from.y); }

  /// The pet of the level's gun, walking on the spot until the page moves it.
  void newRunningPet(int type, int level) {
    pet_->view<Sprite>("imgSprite")->setSpriteFrame("#public_empty.png");
    pet_->view("imgProg")->setScaleX(0);
    const int picId = gMgr->getGameManager().catalog().getGunPicId(level);
    auto spine = create<Skeleton>(getSpineName(type, picId), kPetScale);
    spine->setName("petSpine");
    spine->setPosition(kPetOffset, 0);
    spine->setAnimation("walk", true);
    // The new one starts as made; the next leg turns it.
    if (spine_ != nullptr) spine_->removeFromParent();
    spine_ = static_cast<Skeleton*>(pet_->view("imgSprite")->addChild(spine));
    setAnimSpeed(aspeed_);
  }

  void setAnimSpeed(double speed) { spine_->setTimeScale(static_cast<float>(speed)); }

  void goAhead() { beginLeg(nextIndex(pIndex_)); }

  /// Sets out for the point at the speed of the moment, turning the figure to the point's bearing.
  void beginLeg(int index) {
    pIndex_ = index;
    legSpeed_ = wspeed_;
    const PathPoint& to = point(index);
    spine_->stopActionByTag(kTurnTag);
    if (turnsAtOnce(index)) {
      turnAtOnce(to);
    } else {
      // A pet that stands still on the point it goes to turns at once.
      const double length = distance(pet_->getPosition(), to.position);
      const double seconds = length > 0 ? length / legSpeed_ : 0;
      spine_->runAction(spawn(scaleTo(seconds, to.s, std::abs(to.s)), rotateTo(seconds, to.r)), kTurnTag);
    }
  }

  void turnAtOnce(const PathPoint& to) {
    spine_->setScaleX(to.s);
    spine_->setScaleY(std::abs(to.s));
    spine_->setRotation(to.r);
  }

  void startWalking() {
    pet_->stopActionByTag(kWalkTag);
    pet_->runAction(everyFrame([this](double seconds) { walk(seconds); }), kWalkTag);
  }

  /// Goes on by the frame's time, over as many points as it takes: legs that each waited for a frame would
  /// walk slower than the speed being tried.
  void walk(double seconds) {
    for (int legs = 0; seconds > 0 && legs < kMostLegsInAFrame; ++legs) {
      const Vec2 from = pet_->getPosition();
      const Vec2 to = point(pIndex_).position;
      const double length = distance(from, to);
      const double left = length / legSpeed_;
      if (seconds < left) {
        const auto share = static_cast<float>(seconds / left);
        pet_->setPosition(from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share);
        return;
      }
      pet_->setPosition(to);
      seconds -= left;
      goAhead();
    }
  }

  void okOnClicked() {
    const auto walk = parseNumber(wspeedInput_->getText());
    const auto anim = parseNumber(aspeedInput_->getText());
    if (!walk || !anim) {
      app->addToast("速度要填数字");
      return;
    }
    // The walking speed takes over with the next leg.
    wspeed_ = *walk;
    aspeed_ = *anim;
    setAnimSpeed(aspeed_);
  }

  EditBox* wspeedInput_ = nullptr;
  EditBox* aspeedInput_ = nullptr;
  Node* pet_ = nullptr;
  Skeleton* spine_ = nullptr;
  std::vector<PathPoint> pointConfigs_;
  int pIndex_ = 1;
  double wspeed_ = kWalkSpeed;
  double legSpeed_ = kWalkSpeed;
  double aspeed_ = kAnimSpeed;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestChangeSpeedLayer(const TestEntry& entry) {
  return create<TestChangeSpeedLayer>(entry);
}

}  // namespace sg
