#include <string>
#include <vector>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/alert/NormalAlertConfig.h"
#include "app/uikit/alert/NormalAlertLayer.h"
#include "app/utils/AppBase.h"
#include "app/views/test/TestPages.h"
#include "app/views/test/TestPickerNode.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

constexpr Color kBarColor{170, 170, 170};
constexpr float kBarHeight = 80;
/// The picker's field stands this high in the bar, with the row's name above it.
constexpr float kPickerY = 8;
constexpr float kBarTop = 66;
constexpr int kBarZ = 10;
constexpr int kPreviewDim = 204;
constexpr double kAutoInterval = 0.5;
constexpr int kAutoTag = 1;

/// Shows the message popups one by one, each as the game would open it, and leaves it open whatever is
/// tapped.
class TestAlertLayer : public TestLayerBase, public TestPickerDelegate, public AlertDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  void itemPickerDidChangeValue(TestPickerNode& /*picker*/, const TestPickerRecord& record) override {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (idOf(rows_[i]) == record.id) {
        index_ = static_cast<int>(i) + 1;
        showRow();
        return;
      }
    }
  }

  // Its buttons leave the preview where it is.
  void alertDidClickedClose(AlertLayerBase& /*alert*/) override {}
  void alertDidClickedLeft(AlertLayerBase& /*alert*/) override {}
  void alertDidClickedRight(AlertLayerBase& /*alert*/) override {}

 private:
  static std::string idOf(const NormalAlertConfig& row) {
    return row.id ? std::to_string(static_cast<int>(*row.id)) : "";
  }

  void initLayout() override {
    if (ControllerBase* controller = app->getController()) controller->addPlist("texture/bag.plist");
    rows_ = gMgr->getConfigs<NormalAlertConfig>("alert_config");
    const Size screen = screenSize();

    auto* bar = getRootNode()->add<ColorLayer>(kBarColor);
    bar->setContentSize({screen.width, kBarHeight});
    bar->setPosition(0, screen.height - kBarTop - kBarHeight);
    bar->setName("pnlBar");
    bar->setLocalZOrder(kBarZ);
    const auto addButton = [&](const char* title, float x, auto action) {
      auto button = newButton(title, 32);
      button->setClickedListener(action);
      button->setAnchorPoint({0.5F, 0.5F});
      button->setPosition(x, kBarHeight / 2);
      bar->addChild(button);
    };
    addButton("自动", 40, [this] { startAuto(); });
    addButton("停止", 112, [this] { stopActionByTag(kAutoTag); });
    addButton("上一个", 200, [this] { step(-1); });
    addButton("下一个", 308, [this] { step(1); });

    std::vector<TestPickerRecord> records;
    // The rows have no name of their own, so the picker names each by its id.
    for (const NormalAlertConfig& row : rows_) records.push_back({.id = idOf(row)});
    auto picker = create<TestPickerNode>(TestPickerOptions{.title = "选择弹框",
                                                           .inputWidth = 100,
                                                           .defaultText = "1",
                                                           .target = this,
                                                           .dataSource = std::move(records)});
    picker->setName("alertPicker");
    picker->setPosition(372, kPickerY);
    picker_ = static_cast<TestPickerNode*>(bar->addChild(picker));
    showRow();
  }

  void step(int by) {
    index_ += by;
    showRow();
  }

  void startAuto() {
    stopActionByTag(kAutoTag);
    step(1);
    runAction(repeatForever(sequence(delay(kAutoInterval), call([this] { step(1); }))), kAutoTag);
  }

  void showRow() {
    if (rows_.empty()) return;
    const int count = static_cast<int>(rows_.size());
    // Wraps both ways.
    const int shown = (((index_ - 1) % count) + count) % count;
    const NormalAlertConfig& row = rows_[static_cast<size_t>(shown)];
    picker_->resetData(idOf(row));
    if (preview_ != nullptr) preview_->removeFromParent();
    auto preview = create<NormalAlertLayer>(row);
    preview->setName("alertPreview");
    preview->setTarget(this);
    // Under the bar and the page's close button.
    preview_ = static_cast<NormalAlertLayer*>(getRootNode()->addChild(preview, -1));
    // At once, without the dim's fade.
    preview_->getBlockLayer()->show(0, kPreviewDim);
  }

  std::vector<NormalAlertConfig> rows_;
  TestPickerNode* picker_ = nullptr;
  NormalAlertLayer* preview_ = nullptr;
  int index_ = 1;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestAlertLayer(const TestEntry& entry) {
  return create<TestAlertLayer>(entry);
}

}  // namespace sg
