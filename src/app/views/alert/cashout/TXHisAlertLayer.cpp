/*
 * Fetches the player's withdrawal orders and shows them in a grid of one column. The layout step
 * makes the grid with a callback that reads orders_; the request goes out after the entering
 * transition, and its reply fills orders_, sets the cell count and redraws. The label labEmpty
 * carries the message for an empty history, a refused fetch and a dropped request alike. The free
 * functions turn a single order into the texts, colours and buttons of its cell.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedManager.h"
#include "app/network/NetEvents.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/cashout/CopyCode.h"
#include "common/GameCalendar.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

// Counted in bytes: an id of 20 is shown whole, and one of 21 becomes its first 20 followed by
// three dots.
constexpr size_t kLongestShownId = 20;
constexpr Color kSuccessColor{0, 157, 37};
constexpr Color kTroubleColor{244, 0, 0};

// A status without a case of its own leaves the switch and reads as under review.
std::string_view statusText(OrderStatus status) {
  switch (status) {
    case OrderStatus::kSucceeded: return "提现成功";
    case OrderStatus::kFailed: return "提现失败";
    case OrderStatus::kRefused: return "拒绝提现";
  }
  return "审核中";
}

// Both 0 and NetCode::OK mean that there is nothing to report; another code follows the date in
// brackets.
std::string timeText(const CashoutOrder& order) {
  const bool hasTrouble = order.statusCode != 0 && order.statusCode != NetCode::OK;
  return dateString(order.tp) + (hasTrouble ? fmt::format("({})", order.statusCode) : "");
}

// A red-packet code is shown whole; an order number is cut to what fits the cell.
std::string orderText(const CashoutOrder& order) {
  if (order.isCode || order.id.size() <= kLongestShownId) {
    return order.isCode ? order.code : order.id;
  }
  return fmt::format("{}...", std::string_view(order.id).substr(0, kLongestShownId));
}

NodePtr createOrderCell(const CashoutOrder& order) {
  NodePtr cell = loadLayout("ccs/app/alert/node_txhis_cell");
  cell->view<Label>("labRmb")->setString(getYuanStr(order.amount) + "元");
  cell->view<Label>("labTime")->setString(timeText(order));
  cell->view<Label>("labTitle")->setString(order.isCode ? "红包码 : " : "订单号 : ");
  cell->view<Label>("labOrder")->setString(orderText(order));

  auto* status = cell->view<Label>("labStatus");
  // A red-packet code has the copy button in place of a status, so exactly one of the two is
  // visible.
  status->setVisible(!order.isCode);
  status->setString(statusText(order.status));
  // Whatever has not succeeded gets the trouble colour, an order still under review included.
  status->setTextColor(order.status == OrderStatus::kSucceeded ? kSuccessColor : kTroubleColor);

  auto* copy = cell->view<Widget>("btnCopy");
  copy->setVisible(order.isCode);
  // The handler keeps its own copy of the code, since a later reply replaces the orders that the
  // cell was made from.
  copy->setClickHandler([code = order.code] { copyCode(code); });
  return cell;
}

/// Lists the player's withdrawals, newest first.
class TXHisAlertLayer : public AlertLayerBase {
 public:
  TXHisAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_txhis_alert", .refreshesRedPoints = true}) {}

 private:
  void initLayout() override {
    Node* panel = view("pnlScrollView");
    list_ = panel->add<GridViewLayer>(GridViewOptions{.viewSize = panel->getContentSize(),
                                                      .column = 1,
                                                      .cellSize = {580, 98},
                                                      .cellPaddingSize = {4, 4},
                                                      .gridCellAtIndex = [this](int index) {
                                                        // The grid counts cells from 1 and the vector from
                                                        // 0, so cell 1 shows the first order. An index past
                                                        // the end makes at() throw.
                                                        return createOrderCell(
                                                            orders_.at(static_cast<size_t>(index) - 1));
                                                      }});
  }

  void initEventListener() override {
    regMsg(kResponseRedPacketOrders, &TXHisAlertLayer::showOrders);
    regMsg(kEventRequestDropped, [this](const DroppedRequest& request) {
      // The event also reports other requests, so the name decides whether it concerns this list.
      if (request.name == "FetchWithdrawOrders") setText("labEmpty", "获取提现记录失败，请稍后再试");
    });
  }

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    gMgr->getRedManager().cashout().requestRedPacketOrders();
  }

  void showOrders(const Reply<CashoutHistory>& reply) {
    // The list asked for is not coming: the line says so rather than that it is on its way.
    if (!reply.ok()) return setText("labEmpty", fmt::format("获取提现记录失败(code={})", reply.code));

    orders_ = reply.data->orders;
    // Orders with equal times keep the sequence in which the server sent them.
    std::ranges::stable_sort(orders_, std::greater{}, &CashoutOrder::tp);
    setText("labEmpty", orders_.empty() ? "提现记录为空~" : "");
    // The count has to follow the new orders_ and precede the redraw, because the grid's callback
    // indexes orders_ by it.
    list_->setCellNumber(static_cast<int>(orders_.size()));
    list_->reloadView();
  }

  // Made by initLayout inside pnlScrollView, and null until then.
  GridViewLayer* list_ = nullptr;
  std::vector<CashoutOrder> orders_;
};

}  // namespace

AlertLayerBase* CashoutPopups::showTXHisAlert() {
  return root_.push<TXHisAlertLayer>();
}

}  // namespace sg
