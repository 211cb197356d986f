/*
 * Makes the launcher's text labels and decides whether each draws from a font file or a system
 * face.
 */
#include "launch/utils/LaunchDisplayEx.h"

#include "engine/files/Files.h"
#include "engine/scene/Label.h"

namespace sg::launch {
// Both tests must hold: any other font name gets the system face, even if a file of that name
// exists.
bool launchUseTTF(std::string_view font) {
  return font == LAUNCH_USE_TTF && gFiles->exists(LAUNCH_USE_TTF);
}

std::shared_ptr<Label> launchTTFLabel(const LaunchLabelParams& params) {
  // An absent size is read from a default LabelOptions, so it follows the engine's default if that
  // changes.
  auto label = create<Label>(LabelOptions{.text = params.text,
                                          .font = params.font,
                                          .isSystemFont = !launchUseTTF(params.font),
                                          .size = params.size.value_or(LabelOptions{}.size),
                                          .color = params.color,
                                          .align = params.align,
                                          .valign = params.valign,
                                          .dimensions = params.dimensions});
  if (params.position) label->setPosition(*params.position);
  return label;
}

}  // namespace sg::launch
