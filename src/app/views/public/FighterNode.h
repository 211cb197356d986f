#pragma once

#include <string>
#include <string_view>

#include "app/uikit/ViewBase.h"
#include "engine/base/Scheduler.h"

namespace sg {

class FighterNode;
class Skeleton;

enum class FighterOwner { kHero = 1, kEnemy = 2 };

struct Hit {
  double value = 0;
  /// Kills an enemy outright. The hero takes it like any other hit.
  bool crit = false;
};

/// Who is told how the fight goes.
class FighterDelegate {
 public:
  /// A shot has landed; `flash` when it was aimed at the hero.
  virtual void didAttackEnd(bool flash) = 0;
  /// A fighter of either side has no blood left.
  virtual void didHeroDie(FighterNode& fighter) = 0;

 protected:
  ~FighterDelegate() = default;
};

/// What the hero and the enemies share: a figure that aims and fires, a shot timer and a time scale.
class FighterNode : public NodeBase {
 public:
  FighterOwner getOwner() const { return owner_; }
  /// A shot that is already scheduled keeps its wait.
  void setSpeed(float scale);
  /// Cancels the scheduled shot.
  void stopActHandlers() { shotTimer_.cancel(); }
  /// Where shots at this fighter land, in the world.
  Vec2 getChestPoint() const;
  /// Floats the loss of a hit over the fighter for a moment; an enemy shows a critical hit as a sign. The
  /// battle has no use for it at present, so hits come without numbers.
  void showDamageLabel(const Hit& hit);

 protected:
  FighterNode(FighterOwner owner, std::string_view layout, FighterDelegate& delegate);

  void onExitTransitionStart() override;
  /// The figure has played an animation to its end.
  virtual void didCompleteAnim(const std::string& animation) = 0;

  /// Takes away the figure, its shot and its damage labels, and hides the node.
  void clearFigure();
  void showFigure(const std::string& skeleton, float scale);
  /// Loops the figure's breathing between its other animations.
  void rest();
  void scheduleShot(double milliseconds, Scheduler::Callback shoot);
  /// Turns the gun to a point of the world, and sends a bullet there.
  void fireAt(Vec2 worldPoint);
  /// Flashes the figure.
  void showHurt();

  FighterDelegate& delegate_;
  float speed_ = 1;
  /// The figure's holder.
  Node* nodeSpine_;
  /// Null without a record.
  Skeleton* figure_ = nullptr;
  /// The hero's hit effect, or an enemy's kill effect.
  Skeleton* effect_;

 private:
  FighterOwner owner_;
  Node* labLose_;
  Timer shotTimer_;
};

}  // namespace sg
