#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/game/Airdrops.h"
#include "app/models/game/Board.h"
#include "app/models/game/BoardSaveFile.h"
#include "app/models/game/FreeGuns.h"
#include "app/models/game/GunCatalog.h"
#include "app/models/game/Income.h"
#include "app/models/game/Prices.h"
#include "app/models/game/RedBoxes.h"
#include "app/models/game/Stages.h"

namespace sg {

struct ClientExtData;

struct LevelRewardData {
  /// Above 0 when reaching the level pays a red packet.
  int amount = 0;
  int level = 0;
};

/// The rules of the merge board, made of collaborators that share one save file.
class GameManager : public ManagerBase {
 public:
  GameManager();
  ~GameManager() override;

  const GunCatalog& catalog() const { return catalog_; }
  Board& board() { return board_; }
  Prices& prices() { return prices_; }
  FreeGuns& freeGuns() { return freeGuns_; }
  Income& income() { return income_; }
  Airdrops& airdrops() { return airdrops_; }
  RedBoxes& redBoxes() { return redBoxes_; }
  Stages& stages() { return stages_; }

  template <class T>
  std::optional<T> findValueForKey(StoreKey<T> key) const {
    return save_.findValueForKey(key);
  }
  template <class T>
  T getValueForKey(StoreKey<T> key) const {
    return save_.getValueForKey(key);
  }
  template <class T>
  void setValueForKey(StoreKey<T> key, const std::type_identity_t<T>& value) {
    save_.setValueForKey(key, value);
  }

  LevelRewardData getLevelRewardData(int level) const;

  /// The tamper guard. It keeps the game's time from following a change of the device's clock, and undoes
  /// edits of the guns in memory. Only an edit trips it.
  bool checkTimeChanged();

  /// Rebuilds the board, the purchase counts and the stage from the cloud copy.
  void didDownloadComplete(const ClientExtData& data);
  void clearLocalData();

 protected:
  void initEventListener() override;
  void didDisconnectedSocket() override { redBoxes_.didLoseConnection(); }

 private:
  void load();
  void restoreGuns(const std::vector<int>& levels);

  GunCatalog catalog_;
  BoardSaveFile save_;
  Board board_{catalog_, save_};
  FreeGuns freeGuns_{save_};
  Prices prices_{catalog_, board_, freeGuns_, save_};
  Stages stages_{catalog_, save_};
  Income income_{catalog_, board_, stages_, save_};
  RedBoxes redBoxes_{board_, save_};
  Airdrops airdrops_{catalog_, board_, redBoxes_};
};

}  // namespace sg
