#include "app/views/alert/invite/ShareFriendNode.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/invite/ShareManager.h"
#include "app/network/NetEvents.h"
#include "app/utils/AssetNames.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/Characters.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr Size kCellSize{520, 142};
constexpr int64_t kListLifetime = 60;
/// The next page is asked for so many invitees before the end.
constexpr int kLookAhead = 3;
constexpr char kDateFormat[] = "%Y年%m月%d日";

/// What the last cell says: that the last page failed, that more are coming, that the long list is at its
/// end, or nothing.
std::string_view footerText(const FriendDatas& friends, const std::optional<std::string>& failure) {
  if (failure) return *failure;
  if (friends.hasMore) return "正在加载更多好友...";
  return friends.datas.size() > FriendDatas::kPageSize ? "已经到底啦^_^" : "";
}

class ShareFriendCell : public TableViewCell {
 public:
  ShareFriendCell() : root_(addChild(loadLayout("ccs/app/alert/node_share_friend"))) {}

  void showFriend(const InviteChild& child) {
    arrange(true, kCellSize.height);
    view<Label>("labName")->setString(cutName(child.name));
    view<Label>("labInviteTime")->setString(XKTime::GetTimeString(kDateFormat, child.inviteTp));
    view<Label>("labLoginTime")->setString(XKTime::GetTimeString(kDateFormat, child.loginTp));
    view<Label>("labLevel")->setString("级别：" + std::to_string(child.level));
    const int gun = std::clamp(child.level, 1, gMgr->getGameManager().catalog().getMaxGunLevel());
    view<Sprite>("imgSprite")->setSpriteFrame("#" + getGunName(gun));
  }

  void showFooter(const FriendDatas& friends, const std::optional<std::string>& failure, float height) {
    arrange(false, height);
    view<Label>("labTips")->setString(footerText(friends, failure));
  }

 private:
  void arrange(bool isFriend, float height) {
    view("pnlData")->setVisible(isFriend);
    view("labTips")->setVisible(!isFriend);
    // A footer without height hangs below the list, where pulling past the end shows it.
    root_->setPositionY(height - kCellSize.height);
  }

  Node* root_;
};

}  // namespace

ShareFriendNode::ShareFriendNode(Size size) {
  setContentSize(size);
  addChild(loadLayout("ccs/app/alert/node_share_no_friend"))->setPosition(size.center());
  view("labEmpty")->setVisible(false);
  table_ = add<TableView>(TableViewOptions{
      .viewSize = size,
      .numberOfCellsInTableView = [this] { return numberOfCellsInTableView(); },
      .cellSizeForTable = [this](int index) { return cellSizeForTable(index); },
      .tableCellAtIndex = [this](TableView&, int index) { return tableCellAtIndex(index); }});
}

void ShareFriendNode::initEventListener() {
  regMsg(kResponseGetFriends, [this](const Reply<>& reply) {
    reply.ok() ? reloadView() : showFailure(fmt::format("好友数据获取失败(code={})", reply.code));
  });
  regMsg(kEventRequestDropped, [this](const DroppedRequest& request) {
    if (request.name == "FetchInviteChildList") showFailure("好友数据获取失败，请稍后再试");
  });
}

/// Until the tab is shown again, which asks again, the list asks for no more pages by itself.
void ShareFriendNode::showFailure(std::string text) {
  failure_ = std::move(text);
  table_->reloadData();
}

void ShareFriendNode::reloadView() {
  failure_.reset();
  ShareManager& share = gMgr->getShareManager();
  const auto asked = share.getLastGetFriendsTime();
  if (asked && XKTime::GetCurrentTime() - *asked > kListLifetime) share.requestGetFriends();

  friends_ = share.getFriendDatas().value_or(FriendDatas{});
  view("labEmpty")->setVisible(friends_.datas.empty() && !friends_.hasMore);
  table_->reloadData();
}

Size ShareFriendNode::cellSizeForTable(int index) const {
  // Once the list is whole, its last cell shows only to a pull past the end.
  return index == friendCount() && !friends_.hasMore ? Size{kCellSize.width, 0} : kCellSize;
}

std::shared_ptr<TableViewCell> ShareFriendNode::tableCellAtIndex(int index) {
  auto cell = table_->dequeueCell<ShareFriendCell>();
  if (!cell) cell = create<ShareFriendCell>();
  if (index < friendCount()) {
    cell->showFriend(friends_.datas[index]);
  } else {
    cell->showFooter(friends_, failure_, cellSizeForTable(index).height);
  }
  if (friends_.hasMore && !failure_ && index == std::max(friendCount() - kLookAhead, 0)) {
    gMgr->getShareManager().requestGetFriends(friends_.endIdx + 1);
  }
  return cell;
}

}  // namespace sg
