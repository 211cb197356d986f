/*
 * Draws the activity's task rows and fill bar from the model and passes a full amount to the
 * wallet dialog. A fetch reply, a granted reward and a cash-out reply all end in reloadView, which
 * builds the amount, the rows and the countdown anew instead of patching them. The layer itself
 * remembers only whether a fetch has been answered, which finished tasks it has reported, and the
 * withdrawal that waits for the wallet's data.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/configs/AdPositionIdConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedManager.h"
#include "app/models/st/STManager.h"
#include "app/network/NetCode.h"
#include "app/uikit/Countdown.h"
#include "app/utils/AppBase.h"
#include "app/utils/text/Characters.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/cashout/WalletDialogOpener.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ListView.h"

namespace sg {
namespace {

WumkActivity& activity() {
  return gMgr->getRedManager().activity();
}

// Once this holds, the history button takes the place of the two pay buttons, and the rows lose
// their claim buttons.
bool isWithdrawn() {
  return activity().getWumkSecondRdState() > 0;
}

/// The no-threshold activity: its tasks fill an amount, which is withdrawn whole once it reaches the cap.
class HongzuanWumkexAlert : public AlertLayerBase {
 public:
  HongzuanWumkexAlert()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_wmkhb_new_alert", .refreshesRedPoints = true}) {}

 private:
  void initLayout() override {
    onClick("Button_1", [this] { withdraw(VuskWay::kVuskAuthWX); });
    onClick("Button_2", [this] { withdraw(VuskWay::kVuskAuthZFB); });
    onClick("btnTXHis", [] { alertRoot().cashout().showTXHisAlert(); });
    reloadView();
  }

  void initEventListener() override {
    regMsg(kResponseFetchWumkSecondTask, [this](const Reply<>& reply) {
      // A failed reply counts as well. The flag is set before reloadView, because the countdown
      // started there reads it when it ends.
      hasData_ = true;
      // The model says nothing of a failed fetch, and the tasks show what it had before.
      if (!reply.ok() && reply.code != NetCode::NETWORK_TROUBLE) {
        app->addToast(fmt::format("活动数据获取失败(code={})", reply.code));
      }
      reloadView();
    });
    regMsg(kResponseGetWumkSecondReward, &HongzuanWumkexAlert::handleReward);
    regMsg(kResponseVuskCashInfo, [this](const Reply<>& reply) { walletDialog_.didAskPlatform(reply); });
    for (const auto event : {kResponseWxCashout, kResponseAliCashout, kResponseVuskCashout200}) {
      regMsg(event, &HongzuanWumkexAlert::reloadView);
    }
  }

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    activity().requestFetchWumkSecondModelTaskPro();
  }

  void reloadView() {
    showAmount();
    view("btnTXHis")->setVisible(isWithdrawn());
    view("Button_1")->setVisible(!isWithdrawn());
    view("Button_2")->setVisible(!isWithdrawn());
    showTasks();
    // Started again on each reload, since a fetch may have brought another end time.
    startCountdown(*view<Label>("lab_remtime"), activity().getEndTimeOfActivity(), "活动剩余时间：{}",
                   [this] {
                     // An end reached before the first reply is passed over; the reply's
                     // reloadView starts the countdown again and so gives it another chance to
                     // close the popup.
                     if (!hasData_) return;
                     sendMsg(kEventWumkFinish);
                     close();
                   });
  }

  // Without a cap from the model both figures are 0, and the test for a positive amount keeps the
  // division from running on a cap of 0. With a cap of 2000 fen, an amount of 15 comes to 0
  // percent and is raised to 1, so that a started bar shows; an amount of 2500 is cut to 2000 and
  // gives 100.
  void showAmount() {
    const int64_t cap = activity().getWumkSecondRdMaxTX().value_or(0);
    const int64_t amount = std::clamp<int64_t>(activity().getWumkSecondRdAmount(), 0, cap);
    const int64_t percent = amount > 0 ? std::max<int64_t>(amount * 100 / cap, 1) : 0;
    view<FillBar>("LoadingBar_ce")->setPercent(static_cast<float>(percent));
    setText("Text_value", getYuanStr(amount) + "/" + getYuanStr(cap));
  }

  void showTasks() {
    auto tasks = activity().loadWumkSecondRdConfi();
    std::ranges::sort(tasks, {}, &WumkTask::group);

    auto* list = view<ListView>("ListView_task");
    list->removeAllItems();
    for (const WumkTask& task : tasks) list->pushBackItem(createRow(task));
  }

  NodePtr createRow(const WumkTask& task) {
    // Capping the progress makes equality enough to mean done: 7 finished with a condition of 5
    // shows as 5/5.
    const int progress = std::min(activity().getSelfFinishNumInSecondModel(task.group), task.condition);
    const bool isDone = progress == task.condition;
    if (isDone) announce(task);

    // Panel_item serves as the template, and each clone is renamed after its group and made
    // visible whatever the template's own state.
    NodePtr row = view("Panel_item")->clone();
    row->setName(fmt::format("task{}", static_cast<int>(task.group)));
    row->setVisible(true);
    // Each X in the description gives way to the condition, so "Play X rounds" with a condition of
    // 5 and a progress of 3 reads "Play 5 rounds(3/5)".
    const std::string goal = replaceAll(cutLine(task.desc), "X", std::to_string(task.condition));
    row->view<Label>("Text_1")->setString(fmt::format("{}({}/{})", goal, progress, task.condition));
    row->view("Text_3")->setVisible(false);

    auto* button = row->view<Widget>("Button_Get");
    button->setEnabled(isDone);
    button->setVisible(!isWithdrawn());
    // Captures the group by value, because the task belongs to the local list in showTasks and is
    // gone by the time of a tap.
    button->setClickHandler([group = task.group] { activity().requestGetWumkTaskReward(group); });
    return row;
  }

  // Rows are rebuilt on each reload, so the set limits the report to one for each group and level
  // while this popup lives. A further level of the same group is reported again.
  void announce(const WumkTask& task) {
    if (!announced_.emplace(task.group, task.lv).second) return;
    gXKSTMgr->stLERmbFuncActived(
        fmt::format("{}_{}_{}", static_cast<int>(kRdFuncWdAmount), static_cast<int>(task.group), task.lv), 1);
  }

  void handleReward(const Reply<WumkReward>& reply) {
    if (!reply.ok()) return app->addToast("领取失败");

    const RedPayout payout{.addAmount = reply.data->addAmount};
    // The popup may be null, in which case only its label is skipped and the view still reloads.
    if (AlertLayerBase* popup = alertRoot().rewards().showGotAmountAlert(payout.items())) {
      popup->view<Label>("labWhere")->setString("已存入活动红包");
    }
    reloadView();
  }

  void withdraw(VuskWay way) {
    const auto cap = activity().getWumkSecondRdMaxTX();
    // An absent cap is refused here rather than read as 0, which an amount of 0 would already
    // reach. What is withdrawn is the cap, even if the amount has gone past it.
    if (!cap || activity().getWumkSecondRdAmount() < *cap) return app->addToast("红包金额不足");
    walletDialog_.open({.optId = kActivityOptId, .amount = *cap, .way = way});
  }

  /// Until the server has spoken, an end time that has passed may be out of date.
  bool hasData_ = false;
  std::set<std::pair<WumkGroup, int>> announced_;
  // The suffix is added to the statistics label that the opener reports.
  WalletDialogOpener walletDialog_{"-无门槛-第二版"};
};

}  // namespace

AlertLayerBase* CashoutPopups::showHongzuanWumkexAlert() {
  return root_.open<HongzuanWumkexAlert>();
}

std::shared_ptr<AlertLayerBase> CashoutPopups::makeHongzuanWumkexAlert() {
  return create<HongzuanWumkexAlert>();
}

}  // namespace sg
