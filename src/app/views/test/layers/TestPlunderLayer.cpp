#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "app/configs/ButtonConfig.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/views/test/TestPages.h"
#include "engine/base/Strings.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

/// The player last aimed at: kept as a number, shown as a text that stands for nobody until then.
constexpr StoreKey<std::string> kPlunderPid{"kPlunderPid", "00000000"};
constexpr StoreKey<int64_t> kPlunderPidNumber{kPlunderPid.name};

/// Aims a plunder at one chosen player.
class TestPlunderLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    auto input = newInput("玩家Pid", screen.width - 220, getValue(kPlunderPid));
    input->setName("inputPid");
    input_ = input->input;
    place(input, {screen.width / 2, screen.height - 300});

    auto plunder = ButtonHelper::createButtonWithType(kNewYellowButton, "定向掠夺");
    plunder->setName("btnPlunder");
    plunder->setClickedListener([this] { onClickPlunder(); });
    place(plunder, {screen.width / 2, screen.height - 440});
  }

  void onClickPlunder() {
    const auto pid = parseInteger(input_->getText());
    if (!pid || *pid <= 0) {
      app->addToast("输入的pid不正确，需要是正整数");
      return;
    }
    setValue(kPlunderPidNumber, *pid);
    // Plunder has no scene of its own in this game yet, so the page only keeps the target for the next time.
    app->addToast(fmt::format("掠夺玩法尚未开放，已记下玩家{}", *pid));
  }

  EditBox* input_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestPlunderLayer(const TestEntry& entry) {
  return create<TestPlunderLayer>(entry);
}

}  // namespace sg
