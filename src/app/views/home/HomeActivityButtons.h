#pragma once

#include <functional>
#include <string_view>

#include "app/views/home/HomePart.h"

namespace sg {

struct RdStock;

/// The four buttons of the red-packet activities, which appear once the player has come far enough.
class HomeActivityButtons : public HomePart {
 public:
  using HomePart::HomePart;

  void initEventListener() override;

  /// Shows the buttons whose activities run. It never hides one.
  void showRdBoxAndDraw();
  /// Asks for the progress of the running activities, which their red points follow.
  void requestActivityData();

 private:
  /// May answer null.
  using StockSource = std::function<const RdStock*()>;

  /// Shows the button until its activity ends, with its icon alive whenever a reward is ready.
  void showStockButton(std::string_view name, const StockSource& source);
};

}  // namespace sg
