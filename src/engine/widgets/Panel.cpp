/*
 * Paints the fill and hands it on to copies; a derived class creates its own type in cloneSelf and
 * passes it to withSamePanel.
 */
#include "engine/widgets/Panel.h"

#include <utility>

#include "engine/render/Renderer.h"

namespace sg {

void Panel::draw(Renderer& renderer, const DrawState& state) {
  if (fill_) renderer.fillRect(getContentRect(), *fill_, state);
}

NodePtr Panel::cloneSelf() const {
  return withSamePanel(create<Panel>());
}

NodePtr Panel::withSamePanel(std::shared_ptr<Panel> copy) const {
  copy->fill_ = fill_;
  return withSameWidget(std::move(copy));
}

}  // namespace sg
