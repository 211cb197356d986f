/*
 * Writes the debug menu out as a list of rows and collapses groups of one before handing it on.
 */
#include "app/views/test/TestConfig.h"

#include <utility>

namespace sg {
namespace {

TestEntry page(std::string name, std::string viewName) {
  return {.name = std::move(name), .viewName = std::move(viewName)};
}

}  // namespace

// Works from the innermost groups outwards, so a group that holds only a group of one page becomes
// that page. A group with no rows, or with two or more, stays a group.
std::vector<TestEntry> normaliseTestEntries(std::vector<TestEntry> entries) {
  for (TestEntry& entry : entries) {
    if (!entry.isGroup()) continue;
    entry.params = normaliseTestEntries(std::move(entry.params));
    // The row is moved into a temporary first, because assigning to entry replaces the very vector
    // that owns the row.
    if (entry.params.size() == 1) entry = TestEntry(std::move(entry.params.front()));
  }
  return entries;
}

std::vector<TestEntry> loadTestConfig() {
  return normaliseTestEntries({
      {.name = "断网重启", .restartApp = true},
      page("切服务器", "app.views.test.layers.TestChangeServerLayer"),
      page("修改时间", "app.views.test.layers.TestChangeTimeLayer"),
      page("游戏开关", "app.views.test.layers.TestParamsLayer"),
      page("删除文件", "app.views.test.layers.TestDeleteFileLayer"),
      page("增减道具", "app.views.test.layers.TestAddItemsLayer"),
      page("弹窗特效", "app.views.test.layers.TestVfxLayer"),
      page("应用数据", "app.views.test.layers.TestDataLayer"),
      page("骨骼动画", "app.views.test.layers.TestSpineLayer"),
      page("通讯调试", "app.views.test.layers.TestConnectLayer"),
  });
}

}  // namespace sg
