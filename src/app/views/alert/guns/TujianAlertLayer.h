#pragma once

#include <vector>

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

class GunLevelList;
struct GunConfig;

/// The collection book: every gun level up to a row past the best on the board, those made so far in colour.
class TujianAlertLayer : public AlertLayerBase {
 public:
  TujianAlertLayer();

  /// Picks another type of gun, and builds the list again when it differs. The list is the same for every
  /// type.
  void typeOnClicked(int type);
  int getSelType() const { return selType_; }
  /// The levels that the detail popup pages through.
  const std::vector<const GunConfig*>& getGotGunDatas() const { return gotGunDatas_; }

 private:
  void initLayout() override;
  void reloadView();
  void cellOnClicked(const GunConfig& gun);

  /// As it was when the book opened.
  const int topGunLevel_;
  int selType_ = 1;
  std::vector<const GunConfig*> gotGunDatas_;
  GunLevelList* list_ = nullptr;
};

}  // namespace sg
