/*
 * Holds the stack in the scroll view to the view's size across the list, and leaves its length
 * along the list open.
 */
#include "engine/widgets/ListView.h"

namespace sg {

ListView::ListView(const ListOptions& options)
    : ScrollView(options.viewSize,
                 options.axis == Axis::kVertical ? ScrollDirection::kVertical : ScrollDirection::kHorizontal,
                 StackOptions{.axis = options.axis, .gap = options.gap, .padding = options.padding}),
      options_(options) {
  // While the base class is constructed, its own onSizeChanged runs instead of this one, so the
  // first fit is made here.
  fitItemsAcross();
}

void ListView::onSizeChanged() {
  // Comes first, as the base class measures the scroll range from the container's size.
  fitItemsAcross();
  ScrollView::onSizeChanged();
}

void ListView::fitItemsAcross() {
  const Size view = getContentSize();
  getInnerContainer()->takeSize(options_.axis == Axis::kVertical ? GivenSize{view.width, std::nullopt}
                                                                 : GivenSize{std::nullopt, view.height});
}

NodePtr ListView::cloneSelf() const {
  return withSameContent(create<ListView>(options_));
}

}  // namespace sg
