/*
 * Keeps the path of shown scenes, from which going back takes the last but one; `popScene` itself
 * leaves the history untouched.
 */
#include "app/controllers/protocals/SceneProtocal.h"

#include <algorithm>

#include "app/utils/Log.h"

namespace sg {

void SceneProtocal::didShowScene(SceneId scene) {
  print_app("SceneProtocal:didShowScene {}", sceneName(scene));
  // With A, B, C, showing B erases from B on and the push gives A, B.
  history_.erase(scene == SceneId::kHome ? history_.begin() : std::ranges::find(history_, scene),
                 history_.end());
  history_.push_back(scene);
}

bool SceneProtocal::isDidShowScene(SceneId scene) const {
  return std::ranges::count(history_, scene) > 0;
}

void SceneProtocal::popScene() const {
  app->enterScene(history_.size() >= 2 ? history_[history_.size() - 2] : SceneId::kHome,
                  {.isPopScene = true});
}

}  // namespace sg
