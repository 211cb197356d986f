/*
 * Lists gun levels in a table whose rows each hold three cells made by the caller's `createCell`.
 * The constructor collects the configs once, and the table then asks `tableCellAtIndex` for rows,
 * which reuses a row when it can and fills it with its part of the levels. A cell remembers its
 * gun in `resetData`, so `reloadView` can draw it again through the subclass's `showGun` without
 * new data.
 */
#include "app/views/alert/guns/GunLevelList.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr float kGap = 4;

std::vector<const GunConfig*> levelsUpTo(int lastLevel) {
  std::vector<const GunConfig*> levels;
  for (int level = 1; level <= lastLevel; ++level) {
    // Levels without a config are left out, so a position in the result need not be the level less
    // one.
    if (const GunConfig* gun = gMgr->getGameManager().catalog().getGunConfig(level)) levels.push_back(gun);
  }
  return levels;
}

}  // namespace

GunLevelCell::GunLevelCell(std::string_view layout) {
  setContentSize(addChild(loadLayout(layout))->getContentSize());
}

void GunLevelCell::resetData(const GunConfig* gun) {
  gun_ = gun;
  setVisible(gun != nullptr);
  if (gun) setName("level" + std::to_string(gun->level));
  reloadView();
}

void GunLevelCell::reloadView() {
  // A hidden cell has no gun, and `gun()` would dereference null in `showGun`.
  if (gun_) showGun();
}

class GunLevelList::Row : public TableViewCell {
 public:
  explicit Row(const GunLevelListOptions& options) {
    for (int column = 0; column < kLevelsPerRow; ++column) {
      GunLevelCell* cell = cells_.emplace_back(addChild(options.createCell()));
      // Half the gap lies below the cell and half above it, as a table row is one gap taller than
      // a cell.
      cell->setPosition(static_cast<float>(column) * (options.cellSize.width + kGap), kGap / 2);
    }
  }

  /// Shows the first of these levels.
  void resetDatas(std::span<const GunConfig* const> levels) {
    // Cells beyond the last level get null and hide, which also clears what a reused row showed
    // there.
    for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->resetData(i < levels.size() ? levels[i] : nullptr);
  }

  void reloadView() {
    for (GunLevelCell* cell : cells_) cell->reloadView();
  }

 private:
  std::vector<GunLevelCell*> cells_;
};

// With a top level of 7, `rowOf` gives 3, so the list runs to level (3 + 1) * 3 = 12 unless
// `highestLevel` is lower. The members must stay declared in this order: `levels_` reads
// `options_`, and the table's `rowCount()` reads `levels_`.
GunLevelList::GunLevelList(Size viewSize, GunLevelListOptions options)
    : options_(std::move(options)),
      levels_(levelsUpTo(std::min(options_.highestLevel, (rowOf(options_.topGunLevel) + 1) * kLevelsPerRow))),
      table_(add<TableView>(TableViewOptions{.viewSize = viewSize,
                                             .numberOfCells = rowCount(),
                                             .cellSize = {viewSize.width, options_.cellSize.height + kGap},
                                             .tableCellAtIndex = [this](TableView& table, int index) {
                                               return tableCellAtIndex(table, index);
                                             }})) {
  table_->reloadData();
}

void GunLevelList::reloadView() {
  for (int index = 0; index < rowCount(); ++index) {
    // Null for a row that does not exist at the moment; it gets current content when the table
    // asks for it.
    if (TableViewCell* row = table_->cellAtIndex(index)) static_cast<Row*>(row)->reloadView();
  }
}

std::shared_ptr<TableViewCell> GunLevelList::tableCellAtIndex(TableView& table, int index) const {
  std::shared_ptr<Row> row = table.dequeueCell<Row>();
  if (!row) row = create<Row>(options_);
  // The span runs on to the end of the list, and the row takes its first three. For seven levels
  // the last row has index 2 and starts at 6, so the offset stays within the list.
  row->resetDatas(std::span(levels_).subspan(static_cast<size_t>(index) * kLevelsPerRow));
  return row;
}

}  // namespace sg
