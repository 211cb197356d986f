/*
 * Edits a time in a text field and turns it into an offset stored under kTestDeltaTime. The step
 * buttons change just the text; the confirm button stores the offset and the reset button sets it
 * to zero. Both then refresh the line with the days since registration and the sign-in count, so
 * the effect of the new clock can be read at once.
 */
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
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

// Ties a button's name in the layout to the signed number of seconds it adds.
struct TimeStep {
  const char* node;
  int64_t seconds;
};

constexpr std::array<TimeStep, 6> kSteps{{{"btnAddMin", 60},
                                          {"btnAddHour", 3600},
                                          {"btnAddDay", 86400},
                                          {"btnDesMin", -60},
                                          {"btnDesHour", -3600},
                                          {"btnDesDay", -86400}}};

constexpr float kFieldWidth = 400;

/// Moves the game's clock by a stored offset, which counts only on the test server.
class TestChangeTimeLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    Node* root = getRootNode()->addChild(loadLayout("ccs/app/test/layer_test_changetime"));
    root->view<Node>("pnlExitTime")->setVisible(false);
    root->view<Node>("pnlRegTime")->setVisible(false);
    Node* panel = root->view<Node>("pnlCurTime");

    // Marks the place for the input field. Its position and parent are needed before it is
    // removed, so the removal comes last.
    Node* mark = panel->view<Node>("labTime");
    auto field = newInput("", kFieldWidth, dateString(XKTime::GetCurrentTime()));
    field->setAnchorPoint({0, 0.5F});
    field->setPosition(mark->getPosition());
    time_ = mark->getParent()->addChild(field)->input;
    mark->removeFromParent();

    panel->view<Widget>("btnConform")->setClickHandler([this] { conformOnClicked(); });
    panel->view<Widget>("btnReset")->setClickHandler([this] { resetOnClicked(); });
    for (const TimeStep& step : kSteps) {
      panel->view<Widget>(step.node)->setClickHandler(
          [this, seconds = step.seconds] { addCurTimeOnClicked(seconds); });
    }
    regTime_ = panel->view<Label>("labRegTime");
    updateRegisterDay();
  }

  // Stores the distance from the unshifted clock to the time typed. With an offset of 300 in force
  // and a current time of 1300, typing 2000 stores 2000 - (1300 - 300) = 1000. A timestamp of 0 is
  // taken as no time, and the stored offset stays.
  void conformOnClicked() {
    const int64_t time = XKTime::GetTimestamp(time_->getText());
    if (time == 0) return;
    // Measured from the clock without the offset in force: where the stored one does not act, as on the
    // production server, it is replaced and not added to again.
    setValue(kTestDeltaTime, time - (XKTime::GetCurrentTime() - XKTime::GetTestDeltaTime()));
    updateRegisterDay();
  }

  // The offset is zeroed before the clock is read, so the field shows the time without it.
  void resetOnClicked() {
    setValue(kTestDeltaTime, int64_t{0});
    time_->setText(dateString(XKTime::GetCurrentTime()));
    updateRegisterDay();
  }

  // Works from the text and not from the clock, so presses add up: two on btnAddHour move the
  // field by 7200 seconds.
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
