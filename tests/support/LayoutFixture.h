#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/Layer.h"
#include "engine/widgets/layout/Layouts.h"
#include "support/EngineFixture.h"

namespace sg {

/// Shows layouts that a test writes in place.
class LayoutFixture : public EngineFixture {
 protected:
  /// Puts the elements into a layout of 600 by 400 at the scene's origin, and answers with the layout's name.
  std::string show(std::string_view elements) {
    const std::string name = fmt::format("ccs/inline{}", ++shownCount_);
    writeResource(name + ".csb", fmt::format(R"(<layout size="600 400">{}</layout>)", elements));
    root = scene().addChild(loadLayout(name));
    return name;
  }

  template <class T = Node>
  T* view(std::string_view name) {
    return root->view<T>(name);
  }
  Rect boxOf(std::string_view name) { return view(name)->getWorldBoundingBox(); }

  Node* root = nullptr;

 private:
  int shownCount_ = 0;
};

MATCHER_P4(IsBox, x, y, width, height, "") {
  *result_listener << fmt::format("which is {} {} {} {}", arg.x, arg.y, arg.width, arg.height);
  const auto near = [](float a, float b) { return a - b < 0.01F && b - a < 0.01F; };
  return near(arg.x, x) && near(arg.y, y) && near(arg.width, width) && near(arg.height, height);
}

}  // namespace sg
