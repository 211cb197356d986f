/*
 * Shows the online-time tasks, each with its rewards, the claims left today and a button or
 * countdown that fits its timer. A row reads the timer's state from the task manager at each
 * refresh, so starting a timer, reaching its end or receiving a reply leads to a refresh of the
 * list. A finished task is claimed directly or, if it needs a video, through the advertisement
 * manager. TaskTimeNode owns the listening and passes itself to its rows, so they can ask for that
 * refresh.
 */
#include "app/views/alert/task/TaskTimeNode.h"

#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/VideoRoad.h"
#include "app/models/task/TaskManager.h"
#include "app/uikit/Countdown.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/text/NumberText.h"
#include "app/views/alert/task/TaskList.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr double kSecondsPerMinute = 60;

TaskManager& tasks() {
  return gMgr->getTaskManager();
}

/// One reward of an online-time task: its icon and how much it is worth just now.
class TaskOnlineRewardCell : public Node {
 public:
  TaskOnlineRewardCell(const OnlineTask& task, const RewardItem& item) {
    setContentSize(addChild(loadLayout("ccs/app/alert/node_task_online_reward_cell"))->getContentSize());
    // A reward without an id keeps the icon of the layout.
    if (item.id) view<Sprite>("taskOnlineRewardIcon")->setSpriteFrame("#" + getItemIcon(*item.id));
    view<Label>("labRw")->setString(amountOf(task, item));
  }

 private:
  // Money goes through the currency format. Gold ignores the count in the reward and asks the
  // manager for the task's present worth; other rewards show their own count.
  static std::string amountOf(const OnlineTask& task, const RewardItem& item) {
    if (item.id == ItemId::kAmount) return getCurrencyStr(static_cast<int64_t>(item.count));
    return getNumberStr(item.id == ItemId::kGold ? tasks().getOnlineTaskGold(task) : item.count);
  }
};

/// The strip of a task's rewards, one row that scrolls sideways when they don't fit.
class TaskOnlineRewardNode : public Node {
 public:
  TaskOnlineRewardNode(Size size, const OnlineTask& task) : task_(task) {
    setContentSize(size);
    // Leaves equal margins around one cell and its gap: a strip 200 wide gives (200 - 60 - 4) / 2
    // = 68 on each side.
    const float side = (size.width - kRewardSize.width - kGap) / 2;
    auto* strip = add<GridViewLayer>(
        GridViewOptions{.viewSize = size,
                        .row = 1,
                        .cellSize = kRewardSize,
                        .cellPaddingSize = {kGap, kGap},
                        .viewPadding = {.left = side, .top = kEndMargin, .right = side, .bottom = kEndMargin},
                        .isFillLeftRight = true,
                        .autoEnableScroll = true,
                        .onceUpdateCellCount = kCellsPerFrame,
                        .gridCellAtIndex = [this](int index) {
                          // The grid counts its cells from 1, the vector from 0.
                          return create<TaskOnlineRewardCell>(task_, task_.rewardList[index - 1]);
                        }});
    strip->setCellNumber(static_cast<int>(task_.rewardList.size()));
    strip->reloadView();
  }

 private:
  static constexpr Size kRewardSize{60, 28};
  static constexpr float kGap = 4;
  static constexpr float kEndMargin = 5;
  static constexpr int kCellsPerFrame = 10;

  // A copy, because the grid's callback reads it through `this` and must not depend on the
  // constructor's argument living on.
  const OnlineTask task_;
};

/// The row of one task, which goes round from idle through running to ready.
class OnlineTaskCell : public Node {
 public:
  OnlineTaskCell(const OnlineTask& task, TaskTimeNode& list) : task_(task), list_(list) {
    setName(fmt::format("onlineTask{}", task.taskId));
    setContentSize(addChild(loadLayout("ccs/app/alert/node_task_online_cell"))->getContentSize());
    view<Sprite>("imgIcon")->setSpriteFrame(fmt::format("#alert_task_{:02}.png", task.taskId));
    view<RichLabel>("labDesc")->setString(cutMarkup(task.desc));
    view<Label>("labOnlineTime")
        ->setString(getShortestStr(static_cast<double>(task.time) / kSecondsPerMinute) + "分钟");
    view<Widget>("btnResearch")->setClickHandler([this] { startResearchClicked(); });
    view<Widget>("btnGet")->setClickHandler([this] { getActiveClicked(); });
    view<Widget>("btnAD")->setClickHandler([this] { gotoADClicked(); });
    refreshView();
  }

  // The three timer states exclude one another, so the row offers one thing at a time: start,
  // countdown, or claim. A ready task shows either the plain claim button or the video button,
  // never both.
  void refreshView() {
    showRewards();
    showClaimsLeft();
    const TimerState state = tasks().online().getTimerState(task_.taskId);
    const bool offersVideo = state == TimerState::kReady && task_.needAd;
    view("btnResearch")->setVisible(state == TimerState::kIdle);
    view("labCountdown")->setVisible(state == TimerState::kRunning);
    view("btnGet")->setVisible(state == TimerState::kReady && !offersVideo);
    view("btnAD")->setVisible(offersVideo);
    // At every build of the row, not once for the list.
    if (offersVideo) reportOfferShown(kAdPosOnlineTaskAward, task_.taskId);
    if (state == TimerState::kRunning) countDown();
  }

 private:
  void showRewards() {
    Node* holder = view("rewardList");
    // The strip is thrown away and built anew, since the worth of gold is worked out when a reward
    // cell is made. Without the removal, strips would pile up in the holder.
    holder->removeAllChildren();
    holder->add<TaskOnlineRewardNode>(holder->getContentSize(), task_);
  }

  void showClaimsLeft() {
    const auto left = tasks().online().getClaimsLeft(task_);
    auto* label = view<Label>("labDailyTotal");
    label->setVisible(left.has_value());
    // An empty optional compares as less than any number and as unequal to 0. So a task without a
    // daily limit hides the label and keeps its buttons enabled, while 0 claims left shows 0 and
    // disables both buttons.
    if (left >= 0) label->setString(fmt::format("今日剩余：{}次", *left));
    for (const char* button : {"btnResearch", "btnAD"}) view<Widget>(button)->setEnabled(left != 0);
  }

  // Needs a running timer, since the end time is dereferenced without a check; refreshView calls
  // it in that state alone.
  void countDown() {
    startCountdown(*view<Label>("labCountdown"), *tasks().online().getOnlineTaskEndTime(task_.taskId), "{}",
                   [this] {
                     // Tells the rest of the app first: the task popup listens for this message
                     // and lights the tab's red point. The list is then refreshed so that the row
                     // can move from countdown to claim.
                     sendMsg(kUpdateTaskRedPoint);
                     view<Label>("labCountdown")->setString("");
                     list_.reloadView();
                   });
  }

  void startResearchClicked() {
    tasks().startOnlineTask(task_.taskId);
    // The list refreshes right after the start, without waiting for a message.
    list_.reloadView();
  }

  void getActiveClicked() {
    // A reward paid on the device is settled by the manager without the request below. For the
    // others, the reply to the request refreshes the list.
    if (task_.isPaidOnDevice()) return tasks().claimOnlineTaskGold(task_.taskId);
    tasks().requestRcOnlineTaskReward(task_.taskId);
  }

  /// The video's reward goes to the claim, whose reply redraws the list.
  void gotoADClicked() {
    gMgr->getAdManager().road().showVideoAd(kAdPosOnlineTaskAward, {.taskId = task_.taskId}, 0);
  }

  const OnlineTask task_;
  TaskTimeNode& list_;
};

}  // namespace

TaskTimeNode::TaskTimeNode(Size size) {
  setContentSize(size);
}

// Makes one row per task. The row builder keeps a reference to the task data and reads it whenever
// it makes a row, so the data must stay in place as long as the list can build rows.
void TaskTimeNode::init() {
  const auto& rows = tasks().online().getOnlineTaskDatas();
  list_ = addTaskList(*this, static_cast<int>(rows.size()),
                      [this, &rows](int index) { return create<OnlineTaskCell>(rows[index - 1], *this); });
}

// Covers both ways to a reward: the reply to a claim and the callback after a video.
void TaskTimeNode::initEventListener() {
  regMsg(kResponseRcOnlineTaskReward, &TaskTimeNode::reloadView);
  regMsg(kOnlineTaskAdCallback, &TaskTimeNode::reloadView);
}

// Refreshes the rows that init set up; the number of rows does not change here.
void TaskTimeNode::reloadView() {
  list_->refreshCells<OnlineTaskCell>();
}

}  // namespace sg
