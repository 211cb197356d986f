#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/views/home/HomePart.h"

namespace sg {

class XKButton;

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

  /// Covers the screen while the menu is open, so that a tap anywhere closes it; the tap goes on to what lies
  /// below.
  XKButton* catcher_ = nullptr;
};

}  // namespace sg
