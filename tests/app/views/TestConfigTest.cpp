/*
 * Checks the debug menu's entries and how groups in a menu are flattened. The small builders make
 * groups and pages by hand, and the menus under test are reduced to a list of captions, so order,
 * text and group status are compared in one step.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/views/test/TestConfig.h"

namespace sg {
namespace {

TestEntry group(std::string name, std::vector<TestEntry> params) {
  return {.name = std::move(name), .viewName = std::string(kTestHomeView), .params = std::move(params)};
}

TestEntry page(std::string name) {
  return {.name = std::move(name), .viewName = "app.views.test.layers.Page"};
}

// The mark after a group's name makes a comparison fail when a group turns into a page or the
// other way round.
std::vector<std::string> names(const std::vector<TestEntry>& entries) {
  std::vector<std::string> shown;
  for (const TestEntry& entry : entries) shown.push_back(entry.name + (entry.isGroup() ? " 》" : ""));
  return shown;
}

TEST(DebugMenu, TheMenuHasTenEntriesInItsOrderAndNoGroup) {
  const auto menu = loadTestConfig();
  EXPECT_THAT(names(menu), testing::ElementsAre("断网重启", "切服务器", "修改时间", "游戏开关", "删除文件",
                                                "增减道具", "弹窗特效", "应用数据", "骨骼动画", "通讯调试"));
  EXPECT_TRUE(menu.front().restartApp);
}

TEST(DebugMenu, AGroupOfOneEntryGivesWayToItAtEveryLevel) {
  // "single" gives way to "only", and inside "nested" the group "inner" gives way to "deep".
  // "nested" stays because it still holds two entries, and "empty" because it has none to put in
  // its place.
  const auto menu = normaliseTestEntries({
      group("single", {page("only")}),
      group("nested", {group("inner", {page("deep")}), page("beside")}),
      group("empty", {}),
      page("plain"),
  });
  EXPECT_THAT(names(menu), testing::ElementsAre("only", "nested 》", "empty 》", "plain"));
  EXPECT_FALSE(menu[0].isGroup());
  EXPECT_THAT(names(menu[1].params), testing::ElementsAre("deep", "beside"));
  EXPECT_TRUE(menu[2].params.empty());
}

}  // namespace
}  // namespace sg
