#pragma once

#include <vector>

#include "app/models/game/GunData.h"
#include "app/views/home/HomePart.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"

namespace sg {

class GunNode;
class Node;
class Sprite;

/// The sixteen seat cells, and the screen's side of every move on the board.
class HomeGrid : public HomePart {
 public:
  explicit HomeGrid(HomeMainLayer& screen);

  void initEventListener() override;

  Node& panel() const { return *panel_; }
  /// In the order of their making. Cells that change places take their new seat's number with them.
  const std::vector<GunNode*>& cells() const { return cells_; }
  std::vector<GunNode*> activeCells() const;

  // Each is null when there is none.
  /// The cell of the record's seat, if it is still empty.
  GunNode* getGunDataNode(const GunData& gun) const;
  /// The cell that holds this very record.
  GunNode* getGunNode(const GunPtr& gun) const;
  GunNode* getGunNodeWithWorldPoint(Vec2 point) const;

  /// Draws the whole board anew.
  void reloadSeats();
  /// Shows a gun that the board has just placed.
  void seatGun(const GunPtr& gun);
  /// Shows the merge that the board has just made on the seat of `into`.
  void merge(GunNode& from, GunNode& into, const GunPtr& newGun);
  /// Lets two cells change places, as their records just have.
  void exchange(GunNode& first, GunNode& second);
  void recycle(GunNode& cell);
  /// Lights the sockets of the seats that show a gun or a box, and darkens the others.
  void lightSockets();

 private:
  Vec2 seatCentre(int seatId) const;
  void floatRecycleGold(double gold);
  void purgeTexturesSoon();
  void handleGotNewGun(const GunPtr& gun);
  void handleSuperLvup(const GunPtr& gun);

  Node* panel_;
  /// The seats' pictures beneath the drop marker, by seat number from 1.
  std::vector<Sprite*> sockets_;
  std::vector<GunNode*> cells_;
  Timer texturePurge_;
};

}  // namespace sg
