/*
 * Runs the red packets, which differ only in the `Envelope` they hand to the shared popup: layout,
 * id, video and the reply to wait for. A tap on "btnOpen" stops the pulse and starts the video,
 * and the reply to the claim carries the amount that `showOpened()` displays. If the button is
 * given back, the pulse starts again. The stage packet adds a target whose fight starts when the
 * popup closes.
 */
#include <string>
#include <utility>

#include "app/models/red/RedRewards.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/AudioManager.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/red/StageFightTarget.h"
#include "engine/anim/Actions.h"

namespace sg {
namespace {

// On Android the close button stays hidden for three seconds and then appears faint.
constexpr double kAndroidCloseDelay = 3;
constexpr int kAndroidCloseOpacity = 25;

struct Envelope {
  std::string layout;
  AlertId id;
  VideoOffer video;
  /// The reply to the claim that follows the video.
  Event<Reply<RedPayout>> reply;
};

/// A sealed red packet that opens for one video.
class EnvelopeAlertLayer : public AlertLayerBase {
 public:
  explicit EnvelopeAlertLayer(Envelope envelope)
      : AlertLayerBase({.layout = envelope.layout, .id = envelope.id}), envelope_(std::move(envelope)) {}

 private:
  void initLayout() override {
    onClick("btnOpen", [this] { openOnClicked(); });
    onClick("btnOK", [this] { close(); });
    startPulse();
    if (gAppMiddleMgr->getTargetPlatform() == Platform::Android) holdBackCloseButton();
    offer_.announce(envelope_.video.position);
  }

  void startPulse() {
    // Starting twice would otherwise leave two pulses pulling at the seal's scale.
    stopPulse();
    // One beat takes 0.4 seconds: 0.2 up to 1.1 and 0.2 back to 1.
    view("nodeSeal")->runAction(repeatForever(sequence(scaleTo(0.2, 1.1F), scaleTo(0.2, 1))));
  }

  /// The seal stays at the size where its pulse had taken it.
  void stopPulse() { view("nodeSeal")->stopAllActions(); }

  void holdBackCloseButton() {
    Node* button = view("btnClose");
    button->setVisible(false);
    button->setOpacity(kAndroidCloseOpacity);
    performWithDelay([button] { button->setVisible(true); }, kAndroidCloseDelay);
  }

  void openOnClicked() {
    // A video that cannot start gives the pulse back.
    stopPulse();
    // The packet opens on the reply, not at the end of the video, because the amount is known only
    // then.
    offer_.watchVideo(envelope_.video, envelope_.reply,
                      [this](const Reply<RedPayout>& reply) { showOpened(reply.data->addAmount); });
  }

  void showOpened(int64_t fen) {
    view("nodeUnopen")->setVisible(false);
    view("nodeOpened")->setVisible(true);
    setText("labRmb", getCurrencyStr(fen));
    // Ends whatever still animates the label, so that nothing else works against the drop from
    // five times its size to normal in 0.3 seconds.
    view("labRmb")->stopAllActions();
    view("labRmb")->setScale(5);
    view("labRmb")->runAction(ease(scaleTo(0.3, 1), easing::out(0.3F)));
    gAudioMgr->playSound("got_item");
  }

  Envelope envelope_;
  // Without a network the seal stays shut and still until the popup is opened again.
  Offer offer_{*this,
               {.controls = {"btnOpen"},
                .onGivenBack = [this] { startPulse(); },
                .withoutNetwork = WithoutNetwork::kKeepsVideoOff}};
};

class HongzuanRegisterAlertLayer : public EnvelopeAlertLayer {
 public:
  HongzuanRegisterAlertLayer()
      : EnvelopeAlertLayer({.layout = "ccs/app/alert/layer_hongzuan_register",
                            .id = AlertId::kRegisterHongzuan,
                            .video = {kAdRegisterRD},
                            .reply = kResponseRecvRegRw}) {}
};

class HongzuanLvupAlertLayer : public EnvelopeAlertLayer {
 public:
  explicit HongzuanLvupAlertLayer(int level)
      : EnvelopeAlertLayer({.layout = "ccs/app/alert/layer_hongzuan_lvup",
                            .id = AlertId::kNewGunAmount,
                            .video = {kAdPosNewGunAmount, {.level = level}},
                            .reply = kResponseRecLevelReward}) {}
};

// Leads on to the stage's fight. The target comes after construction through
// `setStageFightTarget()`; without one, closing only hides the popup.
class HongzuanStageAlertLayer : public EnvelopeAlertLayer {
 public:
  explicit HongzuanStageAlertLayer(int stageId)
      : EnvelopeAlertLayer({.layout = "ccs/app/alert/layer_hongzuan_stage",
                            .id = AlertId::kStageAmount,
                            .video = {kAdStagePass, {.stageId = stageId}},
                            .reply = kResponseRecStageReward}) {}

  void setFightTarget(Node& target) { fightTarget_ = &target; }

  /// Every way out comes here: its buttons, the back key, and the closing of all popups.
  void close() override {
    // A second call while the popup is already hiding would start the fight again.
    if (getHiding()) return;
    // The weak reference does not keep the target alive. If it has gone, or is no
    // `StageFightTarget`, the cast gives null and no fight starts.
    if (auto* target = dynamic_cast<StageFightTarget*>(fightTarget_.get())) target->startStageFight();
    hide();
  }

 private:
  WeakNode<> fightTarget_;
};

}  // namespace

AlertLayerBase* RedPopups::showRegisterHongzuanAlert() {
  return root_.open<HongzuanRegisterAlertLayer>();
}

std::shared_ptr<AlertLayerBase> RedPopups::makeRegisterHongzuanAlert() {
  return create<HongzuanRegisterAlertLayer>();
}

AlertLayerBase* RedPopups::showNewPetHongzuanAlert(int level) {
  return root_.open<HongzuanLvupAlertLayer>(level);
}

AlertLayerBase* RedPopups::showStageAmountAlert(int stageId) {
  // One stage packet at a time: while one is up, a further request gets null, so callers have to
  // check the result.
  if (root_.getAlertLayerWithId(AlertId::kStageAmount)) return nullptr;
  // Pushed and shown by hand, since the push has to carry the `lowZ` flag.
  AlertLayerBase* popup = root_.pushAlertLayer(create<HongzuanStageAlertLayer>(stageId), /*lowZ=*/true);
  if (popup) popup->show();
  return popup;
}

std::shared_ptr<AlertLayerBase> RedPopups::makeStageAmountAlert(int stageId) {
  return create<HongzuanStageAlertLayer>(stageId);
}

void setStageFightTarget(AlertLayerBase& popup, Node& target) {
  // The cast lets callers pass any popup; one of another kind is left as it is.
  if (auto* stagePopup = dynamic_cast<HongzuanStageAlertLayer*>(&popup)) stagePopup->setFightTarget(target);
}

}  // namespace sg
