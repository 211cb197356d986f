/*
 * Switches a button between a still picture and a looping skeleton.
 */
#include "app/views/home/LiveIcon.h"

#include "engine/anim/Skeleton.h"

namespace sg {

// The animation name is kept as a view, so its text must outlive the icon, as a literal does.
LiveIcon::LiveIcon(Node& button, std::string_view still, std::string_view animation)
    : still_(button.view(still)), skeleton_(button.view<Skeleton>("node_anim")), animation_(animation) {}

void LiveIcon::setAlive(bool isAlive) {
  // The skeleton's visibility is the state itself, so what the layout sets at first counts too.
  // Setting the animation again would restart it.
  if (isAlive == skeleton_->isVisible()) return;
  still_->setVisible(!isAlive);
  skeleton_->setVisible(isAlive);
  if (isAlive) {
    skeleton_->setAnimation(animation_, true);
  } else {
    skeleton_->setToSetupPose();
  }
}

}  // namespace sg
