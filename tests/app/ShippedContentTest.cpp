/*
 * Walks the `res` folder beside the executable and loads the layouts, skeletons and particle
 * emitters it finds, so that broken content fails here.
 */
#include <algorithm>
#include <filesystem>

#include "app/uikit/KitElements.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/FileIo.h"
#include "support/LayoutFixture.h"

namespace sg {
namespace {

using ShippedContentTest = LayoutFixture;

// The fixture fails on any unknown element or attribute, senseless value, or missing frame or node.
TEST_F(ShippedContentTest, EveryLayoutSkeletonAndEmitterLoads) {
  // Comes first, or layouts that use kit elements would meet unknown ones.
  defineKitElements(*gLayouts);
  const auto resources = executableFolder() / "res";
  int layoutCount = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
    const auto file = entry.path().lexically_relative(resources);
    if (file.extension() == ".csb") {
      // `a/b.csb` is loaded as `a/b`, while `document` below takes the path with its extension.
      const std::string name = (file.parent_path() / file.stem()).string();
      const NodePtr layout = loadLayout(name);
      const auto& elements = gLayouts->document(file.string()).children;
      if (std::ranges::count(elements, "timeline", &Element::tag) > 0) playCsbNodeAnim(layout.get(), name);
      ++layoutCount;
    } else if (file.parent_path() == "spines") {
      create<Skeleton>(file.stem().string());
    } else if (file.parent_path() == "particle" && file.extension() == ".plist") {
      create<ParticleSystem>(file.string());
    }
  }
  // A folder without layouts would otherwise pass with nothing tested.
  EXPECT_GT(layoutCount, 0);
}

}  // namespace
}  // namespace sg
