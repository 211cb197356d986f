/*
 * Ties two buttons of an alert's layout to whatever titles were set last. The click handlers are
 * installed once and look the title up at the moment of the click, so updating the titles is
 * enough to change what a button does.
 */
#include "launch/views/public/AlertButtons.h"

#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "launch/utils/LaunchNodeEx.h"

namespace sg::launch {

// The handlers hold this object's address, so it must stay in place while the buttons can be
// clicked.
AlertButtons::AlertButtons(Node& alert, const OnClicked& onClicked)
    : buttons_{alert.view<Widget>("Button_green"), alert.view<Widget>("Button_yellow")} {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    // The title is copied, because the click may well change it.
    setLaunchClickHandler(*buttons_[i],
                          {.onClick = [this, i, onClicked] { onClicked(ButtonTitle(titles_[i])); }});
  }
}

void AlertButtons::updateButtons(const ButtonTitles& titles) {
  titles_ = titles;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const bool isShown = titles[i].action != AlertAction::kNone;
    buttons_[i]->setVisible(isShown);
    if (isShown) buttons_[i]->view<Sprite>("img_btn")->setSpriteFrame(titles[i].image);
  }
}

}  // namespace sg::launch
