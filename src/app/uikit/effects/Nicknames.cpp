/*
 * Measures names with a temporary label and shortens them until they fit.
 */
#include "app/uikit/effects/Nicknames.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Label.h"

namespace sg {

float getNicknameWidth(std::string_view text, float fontSize) {
  return create<Label>(LabelOptions{.size = fontSize})->measure(text);
}

std::string getNicknameLabelString(float maxWidth, std::string_view text, float fontSize, bool ellipsis) {
  const auto ruler = create<Label>(LabelOptions{.size = fontSize});
  std::string fitted(text);
  // Each pass cuts the original text again, so the dots don't pile up. At zero characters the loop
  // ends, even if "..." is too wide.
  for (size_t count = utf8Length(text); count > 0 && ruler->measure(fitted) > maxWidth;) {
    fitted = std::string(utf8WholePrefix(text, --count)) + (ellipsis ? "..." : "");
  }
  return fitted;
}

}  // namespace sg
