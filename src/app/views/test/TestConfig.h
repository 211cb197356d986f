#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/AppBase.h"

namespace sg {

/// The page that shows a group's own menu.
inline constexpr std::string_view kTestHomeView = "app.views.test.TestHomeLayer";

/// One row of the debug menu: a page to open, a scene to enter, the connection to drop, or a group of rows.
struct TestEntry {
  std::string name;
  std::string viewName;
  /// A group's own rows.
  std::vector<TestEntry> params;
  bool restartApp = false;
  std::optional<SceneId> sceneName;

  bool isGroup() const { return viewName == kTestHomeView; }
};

/// A group of a single row stands aside for that row, in every level of groups.
std::vector<TestEntry> normaliseTestEntries(std::vector<TestEntry> entries);
/// The rows of the debug menu, normalised.
std::vector<TestEntry> loadTestConfig();

}  // namespace sg
