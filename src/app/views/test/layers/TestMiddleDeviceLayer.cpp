#include <string>

#include <fmt/format.h>

#include "app/uikit/alert/NormalAlertLayer.h"
#include "app/utils/AppBase.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/test/TestPages.h"

namespace sg {
namespace {

constexpr int kPopupZ = 10;

/// Calls the device operations of the native bridge, and shows what the bridge tells of the device.
class TestMiddleDeviceLayer : public TestLayerBase, public AlertDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  // The popup's close button only hides it.
  void alertDidClickedClose(AlertLayerBase& alert) override { alert.hide(); }
  void alertDidClickedLeft(AlertLayerBase& /*alert*/) override {}
  void alertDidClickedRight(AlertLayerBase& /*alert*/) override {}

 private:
  void initLayout() override {
    // Heard from the start, so that no answer to a tap is missed.
    regMsg(kCallBackEvent,
           [](const CallBackData& event) { toast("事件回调:" + event.data.value_or("nil")); });
    const Vec2 centre = screenSize().center();
    addButton("拨打电话（ID100万，10086）", centre.y + 150, [] {
      if (!gAppMiddleMgr->device_callService(1000000, "10086")) toast("不支持拨打电话");
    });
    addButton("上传头像", centre.y, [] {
      if (!gAppMiddleMgr->device_camera()) toast("不支持上传头像");
    });
    addButton("震动（记得开启震动）", centre.y - 150, [] { gAppMiddleMgr->device_vibrate(1); });
    showDeviceData();
  }

  void addButton(const char* title, float y, std::function<void()> action) {
    auto button = newButton(title, 32);
    button->setClickedListener(std::move(action));
    place(button, {screenSize().width / 2, y});
  }

  void showDeviceData() {
    AppMiddleManager& bridge = *gAppMiddleMgr;
    std::string lines;
    lines += fmt::format("\nchannelId={}", bridge.device_getChannelId());
    lines += fmt::format("\nIMEI={}", bridge.device_getIMEI());
    lines += fmt::format("\nudid={}", bridge.device_getUDID());
    lines += fmt::format("\nuuid={}", bridge.device_getUUID());
    lines += fmt::format("\nappName={}", bridge.app_getAppName());
    lines += fmt::format("\npackageName={}", bridge.app_getPackageName());
    lines += fmt::format("\noperator={}", bridge.device_getOperator());
    lines += fmt::format("\nApnType={}", bridge.device_getApnType());
    lines += fmt::format("\ndeviceName={}", bridge.device_getDeviceName());
    lines += fmt::format("\ndeviceInfo={}", bridge.device_getDeviceInfo());
    lines += fmt::format("\nuserDataSavePath={}", bridge.device_getUserDataSavePath());
    auto popup = create<NormalAlertLayer>(NormalAlertConfig{
        .title = "基础数据", .msg = lines, .alignment = "左对齐", .needCloseBtn = true, .enableBack = false});
    popup->setName("deviceData");
    popup->setTarget(this);
    popup->setEnableBackKeyToClose(false);
    getRootNode()->addChild(popup, kPopupZ);
  }
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestMiddleDeviceLayer(const TestEntry& entry) {
  return create<TestMiddleDeviceLayer>(entry);
}

}  // namespace sg
