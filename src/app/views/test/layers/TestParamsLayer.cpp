#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/configs/UmengConfig.h"
#include "app/configs/reserved/ReservedParams.h"
#include "app/models/alert/NormalAlertConfig.h"
#include "app/utils/AppBase.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

/// The controls of the title bar: small enough that the title, the print button and the switch fit beside
/// "关闭".
constexpr float kBarTextSize = 22;
constexpr float kEdge = 10;
constexpr float kGap = 20;

struct ParamRow {
  const char* title;
  std::variant<const TextParam*, const BoolParam*> param;
  /// For a parameter that is text: whether it is typed as a number.
  bool isNumber = true;
};

const std::vector<ParamRow> kParamRows{
    {"活动-兑换中心文案的id", &kConfigActivityDHZXId},
    {"战斗宠物信息是否显示", &kConfigShowFightPetInfo},
    {"是否开启调试广告", &kConfigShowTestAd},
};

const std::vector<ParamRow> kOnlineParamRows{
    {"活动-兑换中心文案的id", &kConfigActivityDHZXId},
    {"活动-是否开启", &kConfigActivityOpen},
    {"活动-是否开启《兑换中心》", &kConfigActivityOpenDHZX},
    {"活动-是否开启《特惠大礼包》", &kConfigActivityOpenTHDLB},
    {"活动-是否开启《问卷调查》", &kConfigActivityOpenWJDC},
    {"活动-是否开启《新手大礼包》", &kConfigActivityOpenXSDLB},
    {"活动-弹出模式\n1:每次启动弹出，2:每天登录弹出，其它不弹出", &kConfigActivityPopupMode},
    {"广告-是否开启", &kConfigAdOpen},
    {"AI-模式1的方案选择", &kConfigAiMode1, false},
    {"AI-模式2是否开启AB测试", &kConfigAiMode2IsNeedAb},
    {"AI-模式2是否使用A方案（不开启AB测试时）", &kConfigAiMode2IsUseA},
    {"AI-模式3是否开启AB测试", &kConfigAiMode3IsNeedAb},
    {"AI-模式3是否使用A方案（不开启AB测试时）", &kConfigAiMode3IsUseA},
    {"战斗宠物信息是否显示", &kConfigShowFightPetInfo},
    {"是否开启调试广告", &kConfigShowTestAd},
};

/// Overrides of the online parameters, which count while the switch at the top is on.
class TestParamsLayer : public TestGameStateLayerBase {
 public:
  TestParamsLayer(const TestEntry& entry, const std::vector<ParamRow>& rows)
      : TestGameStateLayerBase(entry), rows_(rows) {}

 private:
  void initLayout() override {
    TestGameStateLayerBase::initLayout();
    // Both stand in the title bar, which the rows leave free: the print button after the title, the switch
    // before "关闭", and both under the version line that a debug build shows at the top centre.
    const float line = screenSize().height - 50;
    const float titleEnd =
        kEdge + (getEntry().name.empty() ? 0 : newLabel(getEntry().name, 34)->getContentSize().width);
    auto print = newButton("打印在线参数", kBarTextSize);
    print->setClickedListener([this] { printParams(); });
    print->setAnchorPoint({0, 0.5F});
    print->setPosition(titleEnd + kGap, line);
    getRootNode()->addChild(print);

    auto toggle = newButton(getValue(kDebugOlineParamOpen) ? "开启" : "关闭", kBarTextSize);
    toggle->setName("btnParamSwitch");
    switch_ = toggle.get();
    switch_->setClickedListener([this] { showSwitch(!getValue(kDebugOlineParamOpen)); });
    toggle->setAnchorPoint({1, 0.5F});
    toggle->setPosition(getRootNode()->getChildByName("btnTestClose")->getBoundingBox().x - kGap, line);
    getRootNode()->addChild(toggle);
    auto label = newLabel("是否开启调试", kBarTextSize, kWhite);
    label->setAnchorPoint({1, 0.5F});
    label->setPosition(toggle->getBoundingBox().x - kGap / 2, line);
    getRootNode()->addChild(label);
  }

  std::vector<TestConfigKey> initConfigKeys() override {
    std::vector<TestConfigKey> rows;
    for (const ParamRow& row : rows_) {
      if (const auto* const* text = std::get_if<const TextParam*>(&row.param)) {
        rows.push_back({.key = std::string((*text)->key),
                        .title = row.title,
                        .kind = row.isNumber ? TestValueKind::kNumber : TestValueKind::kText,
                        .defaultValue = Json(std::string((*text)->fallback)).dump()});
      } else {
        const BoolParam* flag = std::get<const BoolParam*>(row.param);
        rows.push_back({.key = std::string(flag->key),
                        .title = row.title,
                        .kind = TestValueKind::kBool,
                        .defaultValue = flag->fallback ? "true" : "false"});
      }
    }
    return rows;
  }

  static Json overrides() {
    Json table = getValue(kDebugOlineParamConfig);
    return table.is_object() ? table : Json::object();
  }

  Json getConfigValue(const std::string& key, const Json& defaultValue) override {
    const Json table = overrides();
    return table.contains(key) ? table[key] : defaultValue;
  }

  void setConfigValue(const std::string& key, const Json& value) override {
    Json table = overrides();
    if ((table.contains(key) ? table[key] : Json()) == value) return;
    if (value.is_null()) {
      table.erase(key);
    } else {
      table[key] = value;
    }
    setValue(kDebugOlineParamConfig, table);
  }

  void showSwitch(bool isOn) {
    setValue(kDebugOlineParamOpen, isOn);
    switch_->setTitleForAllState(isOn ? "开启" : "关闭");
  }

  void printParams() {
    showSwitch(false);
    std::string lines;
    for (const ParamRow& row : rows_) {
      if (!lines.empty()) lines += "\n";
      if (const auto* const* text = std::get_if<const TextParam*>(&row.param)) {
        lines += std::string((*text)->key) + "=" + gOnlineParamMgr->getNormalValue(**text);
      } else {
        const BoolParam* flag = std::get<const BoolParam*>(row.param);
        lines += std::string(flag->key) + "=" +
                 (gOnlineParamMgr->getBoolValueWithVersionCode(*flag) ? "true" : "false");
      }
    }
    app->addAlertLayer(NormalAlertConfig{
        .title = "获取在线参数", .msg = lines, .alignment = "左对齐", .needCloseBtn = true});
  }

  const std::vector<ParamRow>& rows_;
  XKButton* switch_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestParamsLayer(const TestEntry& entry) {
  return create<TestParamsLayer>(entry, kParamRows);
}

std::shared_ptr<TestLayerBase> createTestOnlineParamsLayer(const TestEntry& entry) {
  return create<TestParamsLayer>(entry, kOnlineParamRows);
}

}  // namespace sg
