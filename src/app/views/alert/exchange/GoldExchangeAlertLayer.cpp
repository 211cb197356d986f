/*
 * Sells gold for diamonds in a popup, one draw or ten at a time. A press settles the multiples
 * here and sends their sum as one deal, while the draws wait in `pending_` for the diamond reply.
 * A success moves them to `revealing_`, from which a timer adds rows to the list; a refusal drops
 * them. The amounts are therefore fixed before the first row appears, and the reveal is display
 * alone.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/market/ShopManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/AudioManager.h"
#include "app/utils/RandomDraws.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/exchange/ExchangePopups.h"
#include "app/views/alert/help/HelpPopups.h"
#include "app/views/public/ImgValueNode.h"
#include "engine/anim/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr int64_t kDrawPrice = 10;
constexpr double kRevealGap = 0.4;
// Weights by multiple, not percentages: they sum to 81, so 3 has 17 chances in 81 and 10 has 5 in
// 81.
const std::map<int, int> kMultipleWeights{{3, 17}, {4, 15}, {5, 12}, {6, 10},
                                          {7, 9},  {8, 7},  {9, 6},  {10, 5}};
constexpr Color kShortColor{244, 0, 0};

struct ExchangeDraw {
  bool isTotal = false;
  int rate = 1;
  int64_t diamond = kDrawPrice;
  double gold = 0;
};

int drawMultiple() {
  return getRandomWithWeightMap(kMultipleWeights).value_or(1);
}

/// Exchanges diamonds for gold once or ten times at a go, and lists each draw as it is revealed.
class GoldExchangeAlertLayer : public AlertLayerBase {
 public:
  GoldExchangeAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_gold_exchange",
                        .id = AlertId::kFeederInfo,
                        .closeSound = "click3"}),
        exchangeValue_(
            gMgr->getShopManager().getGoldExchangeConfig(gMgr->getGameManager().board().getTopGunLevel())) {}

  // The reveal stops first, so that its timer adds no more rows while the popup goes.
  void close() override {
    stopAllActions();
    AlertLayerBase::close();
  }

 private:
  void initLayout() override {
    setText("labExchange", getNumberStr(exchangeValue_));
    onClick("btnHelp", [] { alertRoot().help().showHelpAlert(5); });
    for (const auto& [name, count] : {std::pair{"pnl1", 1}, std::pair{"pnl2", 10}}) {
      view(name)->view<Widget>("btnExchange")->setClickHandler([this, count = count] { exchange(count); });
    }
    refreshCells();
  }

  void initEventListener() override {
    regMsg(kResponseChangeDiamond, [this](const DiamondChange& change) {
      // Diamonds change for other reasons too, and those replies must not touch the draws or the
      // button here.
      if (change.positionId != kDiamondExgGold) return;
      if (change.ok()) {
        revealing_ = std::move(pending_);
        view("pnlScroll")->setVisible(true);
        revealNext();
      }
      // Needed after a refusal, whose draws must not be revealed, and after the move, which leaves
      // the vector's content unspecified.
      pending_.clear();
      refreshCells();
      if (button_) button_->setEnabled(true);
    });
  }

  void refreshCells() {
    const int64_t diamonds = gMgr->getUserManager().getUserDiamond();
    for (const auto& [name, count] : {std::pair{"pnl1", 1}, std::pair{"pnl2", 10}}) {
      Node* cell = view(name);
      const int64_t price = kDrawPrice * count;
      // With 95 diamonds the price of 10 keeps its colour and the price of 100 turns red; having
      // exactly the price counts as enough.
      ImgValueNode(*cell).setValue(std::to_string(price),
                                   {.color = diamonds < price ? std::optional(kShortColor) : std::nullopt});
      // Ten draws promise twelve times the value: at least one has a multiple and the lowest is 3,
      // so nine plain draws and one triple give 9 + 3 = 12. A change to the lowest multiple or to
      // the guarantee changes this number.
      cell->view<Label>("labValue")
          ->setString(getNumberStr(count == 1 ? exchangeValue_ : 12 * exchangeValue_));
      cell->view("nodeRich")->setVisible(true);
      cell->view("nodeFree")->setVisible(false);
      cell->view("labTFree")->setVisible(false);
      cell->view<Label>("labTime")->setString("");
    }
  }

  // A single draw has a 10% chance of double; in a ten, each draw has a 30% chance of a multiple
  // from 3 to 10. A ten also gets its sum as an eleventh entry, which must be left out when the
  // draws are added up.
  std::vector<ExchangeDraw> drawExchanges(int count) const {
    std::vector<ExchangeDraw> draws(static_cast<size_t>(count));
    for (ExchangeDraw& draw : draws) {
      if (count == 1 && gRandom->integer(1, 100) <= 10) draw.rate = 2;
      if (count == 10 && gRandom->integer(1, 100) <= 30) draw.rate = drawMultiple();
    }
    // If all ten stayed at 1, one of them, picked at random, gets a multiple after all.
    if (count == 10 && std::ranges::all_of(draws, [](const ExchangeDraw& draw) { return draw.rate == 1; })) {
      draws.at(static_cast<size_t>(gRandom->integer(0, count - 1))).rate = drawMultiple();
    }
    // The sum starts from 0 diamonds because the default is the price of a draw, which would make
    // it 110 instead of 100.
    ExchangeDraw total{.isTotal = true, .diamond = 0};
    for (ExchangeDraw& draw : draws) {
      draw.gold = exchangeValue_ * draw.rate;
      total.diamond += draw.diamond;
      total.gold += draw.gold;
    }
    if (count == 10) draws.push_back(total);
    return draws;
  }

  // Rows still unrevealed from the last exchange are listed at once, before a new reply replaces
  // `revealing_`.
  void exchange(int count) {
    while (showedIndex_ < revealing_.size()) insertRow(revealing_.at(showedIndex_++));
    // A timer left over from that reveal would run beside the one that the next reply starts.
    stopAllActions();

    // The exchange that is out keeps its draws and its button, which its reply gives back.
    auto& user = gMgr->getUserManager();
    if (user.isChangingDiamond()) return app->addToastByConfigId(ToastId::kChangeDiamondRequesting);
    pending_ = drawExchanges(count);
    button_ = view(count == 1 ? "pnl1" : "pnl2")->view<Widget>("btnExchange");

    DiamondDeal deal{.gold = 0};
    int64_t diamonds = 0;
    for (const ExchangeDraw& draw : pending_) {
      if (draw.isTotal) continue;
      diamonds += draw.diamond;
      *deal.gold += draw.gold;
      deal.itemList.push_back(
          {.id = ItemId::kGold, .count = draw.gold, .rate = static_cast<double>(draw.rate)});
    }
    // Only a reply gives the button back.
    button_->setEnabled(false);
    user.requestChangeDiamond(kDiamondExgGold, -diamonds, deal);
  }

  void revealNext() {
    showedIndex_ = 0;
    revealOne();
  }

  // Adds one row and schedules itself again after the gap, until the index reaches the end; an
  // empty list ends it at once.
  void revealOne() {
    if (showedIndex_ >= revealing_.size()) return;
    gAudioMgr->playSound("click3");
    insertRow(revealing_.at(showedIndex_++));
    runAction(sequence(delay(kRevealGap), call([this] { revealOne(); })));
  }

  // Puts the row on top, so the sum, which comes last, stands above its ten draws. The list is
  // refilled from `rows_` each time.
  void insertRow(const ExchangeDraw& draw) {
    NodePtr row;
    if (draw.isTotal) {
      row = loadLayout("ccs/app/alert/node_exchange_his_total");
      // The stripes start from white again after a sum. Single exchanges have no sum, so theirs
      // run on from one to the next.
      listIndex_ = 0;
    } else {
      row = loadLayout(draw.diamond == 0 ? "ccs/app/alert/node_exchange_his_freecell"
                                         : "ccs/app/alert/node_exchange_his_cell");
      row->view<Label>("labRate")->setString(draw.rate > 1 ? " " + std::to_string(draw.rate) + "倍" : "");
      row->view("imgBg")->setColor(listIndex_++ % 2 == 0 ? Color{255, 255, 255} : Color{200, 230, 255});
    }
    row->view<Label>("labGold")->setString(getNumberStr(draw.gold));
    rows_.insert(rows_.begin(), row);
    auto* list = view<ListView>("listView");
    list->removeAllItems();
    for (const NodePtr& each : rows_) list->pushBackItem(each);
  }

  // Gold for one draw at a multiple of 1, fixed at construction from the top gun level.
  double exchangeValue_;
  std::vector<ExchangeDraw> pending_;
  std::vector<ExchangeDraw> revealing_;
  size_t showedIndex_ = 0;
  int listIndex_ = 0;
  std::vector<NodePtr> rows_;
  Widget* button_ = nullptr;
};

}  // namespace

AlertLayerBase* ExchangePopups::showGoldExchangeAlert() {
  // One such popup at a time: a second call gets null, which callers must expect.
  if (root_.getAlertLayerWithId(AlertId::kFeederInfo)) return nullptr;
  return root_.open<GoldExchangeAlertLayer>();
}

}  // namespace sg
