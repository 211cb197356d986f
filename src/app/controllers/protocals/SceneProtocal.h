#pragma once

#include <vector>

#include "app/utils/AppBase.h"

namespace sg {

/// The scenes that led to this one. Each controller takes the history over from the one before it.
class SceneProtocal {
 public:
  /// The home scene starts the history afresh, and a scene that is in it already cuts it back to itself.
  void didShowScene(SceneId scene);
  bool isDidShowScene(SceneId scene) const;
  /// Enters the scene before this one, or the home scene when there is none.
  void popScene() const;
  void clearAllScene() { history_.clear(); }

 private:
  std::vector<SceneId> history_;
};

}  // namespace sg
