#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/configs/GameStateConfig.h"
#include "app/utils/UserDefaults.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Engine.h"
#include "launch/LaunchManager.h"
#include "launch/configs/LaunchGlobals.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace sg {
namespace {

using enum TestValueKind;

struct Row {
  const char* title;
  const char* key;
  TestValueKind kind;
  /// JSON text; empty for none.
  const char* defaultValue;
};

TestConfigKey toKey(const Row& row, const std::string& suffix = {}) {
  return {.key = row.key + suffix, .title = row.title, .kind = row.kind, .defaultValue = row.defaultValue};
}

const std::vector<Row> kNormalRows{
    {"是否显示FPS", "isShowFPS", kBool, "false"},
    {"AI相关的随机数", "aiRandomNum", kNumber, "\"\""},
    {"测试渠道号（0表示用打包的渠道）", "debugChannelId", kNumber, "0"},
    {"大厅玩法显示按钮最大个数", "homeBtnMaxCount", kNumber, "3"},
    {"调试-是否从游戏中心启动", "debugLaunchFromCenter", kBool, "false"},
    {"是否显示uid", "testShowUid", kBool, "false"},
    {"是否开启测试支付", "testPay", kBool, "true"},
    {"展示全部商品", "testShowAllGoods", kBool, "false"},
    {"网络延迟（秒）", "testNetDelay", kNumber, "\"0\""},
    {"时间偏移（秒）", "testDeltaTime", kNumber, "\"0\""},
    {"设置 背景音乐开关", "bgMusicState", kBool, "\"false\""},
    {"设置 音效开关", "soundState", kBool, "\"false\""},
    {"设置 牌局聊天开关", "chatState", kBool, "\"false\""},
    {"设置 单机出牌开关", "clickDiscard", kBool, "\"false\""},
    {"更新 是否检测到热更新", "needHotUpdate", kBool, "\"false\""},
    {"更新 是否检测到版本更新", "needUmengUpdate", kBool, "\"false\""},
    {"引导 ids", "tutorialIds", kJson, "\"\""},
    {"引导 是否跳过引导", "isGuideFinish", kBool, "\"false\""},
    {"引导 进度", "guideProgress", kJson, "\"\""},
    {"活动 是否已经显示过礼包红点", "isDidShowPackageRedPoint", kBool, "\"false\""},
    {"公告 最后显示公告的id", "kNoticeLastId", kNumber, "\"\""},
    {"背包 是否进过背包场景", "kDidEnterBag", kBool, "\"false\""},
    {"Push 24小时后 距离当前时刻的时分秒", "push24Hour", kText, "\"24,0,0\""},
    {"Push 第二天21点 距离注册当天0点的时分秒", "pushSecondDay", kText, "\"45,0,0\""},
    {"Push 第四天21点 距离注册当天0点的时分秒", "pushFourthDay", kText, "\"93,0,0\""},
    {"Push 第八天21点 距离注册当天0点的时分秒", "pushEighthDay", kText, "\"189,0,0\""},
    {"已自动展示的赢话费活动id", "kRankmatchAutoShowRuleId", kNumber, ""},
    {"兑换话费的电话", "exchangePhone", kText, "\"\""},
    {"领取奖品的电话", "exchangeRealPhone", kText, "\"\""},
    {"领取奖品的姓名", "exchangeRealName", kText, "\"\""},
    {"领取奖品的地址", "exchangeRealAddress", kText, "\"\""},
};

const std::vector<Row> kCommonRows{
    {"测试渠道号（0表示用打包的渠道）", "debugChannelId", kNumber, "0"},
    {"是否显示FPS", "isShowFPS", kBool, "false"},
    {"是否显示uid", "testShowUid", kBool, "false"},
    {"是否开启测试支付", "testPay", kBool, "true"},
    {"是否商城展示全部商品", "testShowAllGoods", kBool, "false"},
    {"是否开启明牌", "mingGard", kBool, "\"false\""},
    {"立即结算的金币变化（空表示不调试）", "debugDeltaGold", kNumber, "\"\""},
};

const std::vector<Row> kAuthorizeRows{
    {"是否开启授权调试", "debugAuthOpen", kBool, "false"},
    {"授权列表（逗号隔开）", "debugAuthTypeList", kText, "\"\""},
    {"授权初始化时间", "debugAuthInitTime", kNumber, "1"},
    {"授权初始化是否成功", "debugAuthInitSuccess", kBool, "false"},
    {"授权登录时间", "debugAuthLoginTime", kNumber, "1"},
    {"授权登录是否成功", "debugAuthLoginSuccess", kBool, "false"},
};

const std::vector<Row> kLaunchRows{
    {"调试-渠道号", "debugChannelId", kNumber, "0"},
    {"客户端激活时间", "clientActivateTime", kDate, "0"},
    {"启动模块的统计序号", "stnumber", kNumber, "0"},
    {"uid", "uid", kNumber, "0"},
    {"uuid", "uuid", kText, "\"\""},
};

/// The channels that a debug build on the test server may pretend to be.
constexpr int64_t kDebugChannels[] = {1, 2, 4, 5, 6, 7, 8, 9, 997, 998, 999};

/// Edits the user defaults that the game's test switches and saved values live in, by key.
class TestUserDefaultLayer : public TestGameStateLayerBase {
 public:
  TestUserDefaultLayer(const TestEntry& entry, const std::vector<Row>& rows)
      : TestGameStateLayerBase(entry), rows_(rows) {}

 private:
  std::vector<TestConfigKey> initConfigKeys() override {
    std::vector<TestConfigKey> keys;
    for (const Row& row : rows_) keys.push_back(toKey(row));
    return keys;
  }

  Json getConfigValue(const std::string& key, const Json& defaultValue) override {
    return getValue(StoreKey<Json>{key}, defaultValue);
  }

  void setConfigValue(const std::string& key, const Json& value) override {
    store(*gUserDefaultMgr, key, value);
    if (key == kDebugChannelId.name) {
      // The launcher's bridges read the channel from their own store.
      store(gLaunchMgr->getUserDefaultManager(), key, value);
    } else if (key == kIsShowFPS.name) {
      gEngine->setDisplayStats(value.is_boolean() && value.get<bool>());
    }
  }

  /// A value equal to the stored one is not written again, unless it is a table.
  static void store(KeyValueStore& values, const std::string& key, const Json& value) {
    const StoreKey<Json> stored{key};
    if (value.is_null()) {
      values.removeValueForKey(stored);
    } else if (value.is_structured() || values.getValueForKey(stored, Json()) != value) {
      values.setValueForKey(stored, value);
    }
  }

  const std::vector<Row>& rows_;
};

/// Shows the launcher's own values. Only the debug channel can be changed, and only on the test server.
class TestLaunchDataValueLayer : public TestGameStateLayerBase {
 public:
  using TestGameStateLayerBase::TestGameStateLayerBase;

 private:
  std::vector<TestConfigKey> initConfigKeys() override {
    std::vector<TestConfigKey> keys;
    keys.reserve(kLaunchRows.size());
    for (const Row& row : kLaunchRows) keys.push_back(toKey(row));
    return keys;
  }

  Json getConfigValue(const std::string& key, const Json& defaultValue) override {
    return gLaunchMgr->getUserDefaultManager().getValueForKey(StoreKey<Json>{key}, defaultValue);
  }

  void setConfigValue(const std::string& key, const Json& value) override {
    if (key != "debugChannelId" || !gLaunch->isTestServer() || !value.is_number()) return;
    const auto channel = value.get<double>();
    if (!std::ranges::any_of(kDebugChannels,
                             [&](int64_t id) { return static_cast<double>(id) == channel; })) {
      return;
    }
    const auto id = static_cast<int64_t>(channel);
    gLaunchMgr->getUserDefaultManager().setValueForKey(StoreKey<Json>{key}, id);
    setValue(kDebugChannelId, static_cast<int>(id));
  }
};

/// The same over the values of the day, some of them the player's own.
class TestNormalTodayValueLayer : public TestGameStateLayerBase {
 public:
  using TestGameStateLayerBase::TestGameStateLayerBase;

 private:
  std::vector<TestConfigKey> initConfigKeys() override {
    const std::string pid = std::to_string(getValue(kPid));
    return {
        toKey({"今天 已完成的任务列表", "todayDidDoneTaskIdList", kJson, "\"\""}, pid),
        toKey({"今天 是否获取vip每日奖励信息", "todayDidVipGetGiftInfo", kBool, "\"false\""}, pid),
        toKey({"今天 是否已显示公告", "todayDidShowNotice", kBool, "false"}, pid),
        toKey({"今天 是否已自动显示活动弹框", "isTodayDidShowActivityAlert", kBool, "false"}),
    };
  }

  Json getConfigValue(const std::string& key, const Json& defaultValue) override {
    return gTodayMgr->findValueForKey(StoreKey<Json>{key}).value_or(defaultValue);
  }

  void setConfigValue(const std::string& key, const Json& value) override {
    if (value.is_null()) {
      gTodayMgr->removeValueForKey(StoreKey<Json>{key});
    } else {
      gTodayMgr->setValueForKey(StoreKey<Json>{key}, value);
    }
  }
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestNormalValueLayer(const TestEntry& entry) {
  return create<TestUserDefaultLayer>(entry, kNormalRows);
}

std::shared_ptr<TestLayerBase> createTestCommonUserDefaultLayer(const TestEntry& entry) {
  return create<TestUserDefaultLayer>(entry, kCommonRows);
}

std::shared_ptr<TestLayerBase> createTestAuthorizeDataValueLayer(const TestEntry& entry) {
  return create<TestUserDefaultLayer>(entry, kAuthorizeRows);
}

std::shared_ptr<TestLayerBase> createTestLaunchDataValueLayer(const TestEntry& entry) {
  return create<TestLaunchDataValueLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestNormalTodayValueLayer(const TestEntry& entry) {
  return create<TestNormalTodayValueLayer>(entry);
}

}  // namespace sg
