/*
 * Shows a single sum of red-packet money with a sound, and closes on the OK button. The amount
 * comes from the first item of the list and is fixed when the popup is made.
 */
#include "app/utils/AudioManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/reward/RewardPopups.h"

namespace sg {
namespace {

/// Shows the red-packet money that the player has received.
class GotAmountAlertLayer : public AlertLayerBase {
 public:
  explicit GotAmountAlertLayer(int64_t fen)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_got_amount"}), fen_(fen) {}

 private:
  void initLayout() override {
    onClick("btnOK", [this] { close(); });
    setText("labRmb", getCurrencyStr(fen_));
    view("labRmb")->scaleAndReverse();
    gAudioMgr->playSound("got_item");
  }

  int64_t fen_;
};

}  // namespace

AlertLayerBase* RewardPopups::showGotAmountAlert(const std::vector<RewardItem>& items) {
  // An empty list opens nothing and returns null, so callers must check the result before using
  // it. Items after the first are ignored.
  return items.empty() ? nullptr : root_.push<GotAmountAlertLayer>(static_cast<int64_t>(items.front().count));
}

}  // namespace sg
