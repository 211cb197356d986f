#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/views/home/HomePart.h"

namespace sg {

/// Says what each feature button opens, and keeps the menu behind "更多".
class HomeButtons : public HomePart {
 public:
  explicit HomeButtons(HomeMainLayer& screen);

 private:
  void wireFeatures();
  void wireMoreMenu();
  /// `label` is what analytics hears; an empty one tells it nothing.
  void wire(std::string_view name, std::string label, std::function<void()> action);
  void setMoreMenuOpen(bool isOpen);
};

}  // namespace sg
