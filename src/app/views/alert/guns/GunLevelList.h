#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/widgets/TableView.h"

namespace sg {

struct GunConfig;

/// One gun level in a `GunLevelList`. Its content size is that of its layout.
class GunLevelCell : public Node {
 public:
  /// Null hides the cell.
  void resetData(const GunConfig* gun);
  void reloadView();

 protected:
  explicit GunLevelCell(std::string_view layout);

  /// Only for a cell that is shown.
  const GunConfig& gun() const { return *gun_; }
  /// Cells are reused, so this sets everything that may differ between levels.
  virtual void showGun() = 0;

 private:
  const GunConfig* gun_ = nullptr;
};

struct GunLevelListOptions {
  /// The list ends with the row after the one that holds this level.
  int topGunLevel = 1;
  /// Nor does it go beyond this one.
  int highestLevel = 1;
  Size cellSize;
  std::function<std::shared_ptr<GunLevelCell>()> createCell;
};

/// The gun levels from 1 upwards in rows of three, as the shop and the collection book list them. Only the
/// rows in sight exist.
class GunLevelList : public Node {
 public:
  static constexpr int kLevelsPerRow = 3;

  GunLevelList(Size viewSize, GunLevelListOptions options);

  /// From 1.
  static int rowOf(int level) { return (level + kLevelsPerRow - 1) / kLevelsPerRow; }

  const std::vector<const GunConfig*>& getLevels() const { return levels_; }
  /// Redraws the cells in sight.
  void reloadView();
  void scrollDown(float distance) { table_->scrollTo({0, distance}); }

 private:
  class Row;

  int rowCount() const { return rowOf(static_cast<int>(levels_.size())); }
  std::shared_ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) const;

  GunLevelListOptions options_;
  std::vector<const GunConfig*> levels_;
  TableView* table_;
};

}  // namespace sg
