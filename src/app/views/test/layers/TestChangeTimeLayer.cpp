#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/models/sign/SignManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

struct TimeStep {
  const char* node;
  const char* caption;
  int64_t seconds;
};

constexpr std::array<TimeStep, 6> kSteps{{{"btnDesMin", "-1分", -60},
                                          {"btnAddMin", "+1分", 60},
                                          {"btnDesHour", "-1时", -3600},
                                          {"btnAddHour", "+1时", 3600},
                                          {"btnDesDay", "-1天", -86400},
                                          {"btnAddDay", "+1天", 86400}}};

/// Moves the game's clock by a stored offset, which counts only on the test server.
class TestChangeTimeLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    const float y = screen.height / 2;
    auto field = newInput("", 400, dateString(XKTime::GetCurrentTime()));
    field->setName("labTime");
    field->setAnchorPoint({0, 0.5F});
    field->setPosition(screen.width / 2 - 200, y + 200);
    time_ = getRootNode()->addChild(field)->input;

    for (size_t i = 0; i < kSteps.size(); ++i) {
      const auto column = static_cast<float>(i % 2);
      const size_t rowIndex = i / 2;
      const auto row = static_cast<float>(rowIndex);
      placeButton(kSteps[i].node, kSteps[i].caption, 44,
                  {screen.width * (1 + 2 * column) / 4, y + 80 - row * 90},
                  [this, i] { addCurTimeOnClicked(kSteps[i].seconds); });
    }
    placeButton("btnConform", "确定修改", 50, {screen.width / 4, y - 240}, [this] { conformOnClicked(); });
    placeButton("btnReset", "重置时间", 50, {screen.width * 3 / 4, y - 240}, [this] { resetOnClicked(); });
    regTime_ = place(newLabel("", 32, kWhite), {screen.width / 2, y - 360});
    regTime_->setName("labRegTime");
    updateRegisterDay();
  }

  void conformOnClicked() {
    const int64_t time = XKTime::GetTimestamp(time_->getText());
    if (time == 0) return;
    // Measured from the clock without the offset in force: where the stored one does not act, as on the
    // production server, it is replaced and not added to again.
    setValue(kTestDeltaTime, time - (XKTime::GetCurrentTime() - XKTime::GetTestDeltaTime()));
    updateRegisterDay();
  }

  void resetOnClicked() {
    setValue(kTestDeltaTime, int64_t{0});
    time_->setText(dateString(XKTime::GetCurrentTime()));
    updateRegisterDay();
  }

  void addCurTimeOnClicked(int64_t step) {
    time_->setText(dateString(XKTime::GetTimestamp(time_->getText()) + step));
  }

  void updateRegisterDay() {
    regTime_->setString(fmt::format("注册{}天，连续签到{}天", LoginManager::getDaysOfRegisterAfter(),
                                    gMgr->getSignManager().getSignInfo().totalTimes));
  }

  EditBox* time_ = nullptr;
  Label* regTime_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestChangeTimeLayer(const TestEntry& entry) {
  return create<TestChangeTimeLayer>(entry);
}

}  // namespace sg
