#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sg {
class AlertLayerBase;
}

namespace sg::tools {

/// One way a popup of the catalogue opens, with what a player would bring to it.
struct PopupOpening {
  std::string name;
  std::function<AlertLayerBase*()> show;
};

/// Every show operation of the catalogue, on the home screen that is running. The network error comes last,
/// since it logs the player out.
std::vector<PopupOpening> popupOpenings();

}  // namespace sg::tools
