/*
 * Runs the popup that trades a video for the contents of the red-packet box. The stock lives in
 * the box model, and `reloadView` draws it again after either reply, when a countdown ends and
 * when the offer gives the button back. Fresh data is requested once the entrance transition is
 * over, so the drawing made in `initLayout` shows what the model has by then.
 */
#include <optional>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedManager.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/red/RdStockDisplay.h"
#include "app/views/alert/red/RedPopups.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

/// In fen.
constexpr int64_t kPromisedMaximum = 500;

RdBox& box() {
  return gMgr->getRedManager().box();
}

/// Opens the red-packet box for a video. The home screen shows what was in it.
class HongzuanBoxAlertLayer : public AlertLayerBase {
 public:
  HongzuanBoxAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_hongzuan_box"}) {}

 private:
  void initLayout() override {
    // The display and `btnVideo_` must both be set before the first `reloadView`, which uses them
    // unchecked.
    display_.emplace(*this, [this] { reloadView(); });
    setText("labMaxCount", getCurrencyStr(kPromisedMaximum));
    btnVideo_ = onClick("btnVideo", [this] {
      offer_.watchVideo({kAdRdBox}, kResponseRecRdBoxRw, [this](const auto&) { reloadView(); });
    });
    reloadView();
  }

  void initEventListener() override {
    regMsg(kResponseGetRdBoxData, &HongzuanBoxAlertLayer::reloadView);
    regMsg(kResponseRecRdBoxRw, &HongzuanBoxAlertLayer::reloadView);
  }

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    box().requestGetRdBoxData();
  }

  void reloadView() {
    // Stands in for the stock when the model returns null, so that `show` still has something to
    // draw.
    RdBoxData ended;
    RdBoxData* data = box().getRdBoxData();
    const bool isReady = display_->show(data ? *data : ended) == RdStockState::kAvailable;
    // A redraw can come while a video is under way; the second test keeps it from turning the
    // button back on.
    btnVideo_->setEnabled(isReady && !offer_.isUnderWay());
    if (isReady) offer_.announce(kAdRdBox);
  }

  std::optional<RdStockDisplay> display_;
  Widget* btnVideo_ = nullptr;
  // Without a network the button waits for a redraw that finds the box ready.
  Offer offer_{*this,
               {.controls = {"btnVideo"},
                .onGivenBack = [this] { reloadView(); },
                .withoutNetwork = WithoutNetwork::kKeepsVideoOff}};
};

}  // namespace

AlertLayerBase* RedPopups::showHongzuanBoxAlert() {
  return root_.open<HongzuanBoxAlertLayer>();
}

}  // namespace sg
