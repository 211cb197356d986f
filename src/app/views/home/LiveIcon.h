#pragma once

#include <string_view>

namespace sg {

class Node;
class Skeleton;

/// A feature button's icon, which comes to life while the feature is ready or running.
class LiveIcon {
 public:
  /// `button` holds the still picture of that name, and the skeleton "node_anim" with that animation.
  explicit LiveIcon(Node& button, std::string_view still = "img_act", std::string_view animation = "idle");

  /// An icon that is alive already goes on undisturbed.
  void setAlive(bool isAlive);

 private:
  Node* still_;
  Skeleton* skeleton_;
  std::string_view animation_;
};

}  // namespace sg
