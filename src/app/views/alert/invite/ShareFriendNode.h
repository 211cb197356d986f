#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/models/invite/InviteData.h"
#include "app/uikit/ViewBase.h"

namespace sg {

class TableView;
class TableViewCell;

/// The invitation popup's list of invitees, which asks for the next page as its end comes into sight.
class ShareFriendNode : public NodeBase {
 public:
  explicit ShareFriendNode(Size size);

  void reloadView();

 private:
  void initEventListener() override;

  int friendCount() const { return static_cast<int>(friends_.datas.size()); }
  /// The last cell is the list's footer.
  int numberOfCellsInTableView() const { return friendCount() + 1; }
  Size cellSizeForTable(int index) const;
  std::shared_ptr<TableViewCell> tableCellAtIndex(int index);
  void showFailure(std::string text);

  FriendDatas friends_;
  /// What the footer says after a page has failed.
  std::optional<std::string> failure_;
  TableView* table_;
};

}  // namespace sg
