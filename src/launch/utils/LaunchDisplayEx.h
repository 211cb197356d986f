#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextStyle.h"

namespace sg {
class Label;
}

namespace sg::launch {

/// The one font that launcher labels draw from its file, when the game's files hold it.
inline constexpr std::string_view LAUNCH_USE_TTF = kDefaultTtfFont;

/// Whether labels in `font` are drawn from its file rather than from the system's face of that name.
bool launchUseTTF(std::string_view font = kDefaultTtfFont);

struct LaunchLabelParams {
  std::string text;
  std::string font{kDefaultTtfFont};
  /// The usual size of the game's labels when absent.
  std::optional<float> size;
  Color color = kWhite;
  TextAlign align = TextAlign::kLeft;
  VerticalAlign valign = VerticalAlign::kTop;
  /// The text's box; 0 × 0 is none, and the text does not wrap.
  Size dimensions;
  /// Where the label stands; left where it is made when absent.
  std::optional<Vec2> position;
};

/// A label of the launcher's screens: from the font's file where `launchUseTTF` says so, else in the system's
/// face of that name.
std::shared_ptr<Label> launchTTFLabel(const LaunchLabelParams& params);

}  // namespace sg::launch
