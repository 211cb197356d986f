/*
 * Runs one offer at a time for a view: it locks the controls, listens for the outcome and releases
 * everything again through `finish`. A video passes through `beginVideo`, whose paid ending either
 * finishes the offer or goes on to await the server's reply. `isUnderWay_` bars a second offer
 * meanwhile, and the list of locked controls records exactly what has to be enabled again.
 */
#include "app/uikit/alert/Offer.h"

#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/network/NetEvents.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

/// A server may never answer a claim. After so long the player may leave its popup, though not claim again.
constexpr double kPatience = 10;

}  // namespace

void Offer::announce(PositionId position, int subId) {
  if (announced_.emplace(position, subId).second) reportOfferShown(position, subId);
}

bool Offer::watchVideo(VideoOffer video, std::function<void()> onPaid) {
  return beginVideo(std::move(video), [this, onPaid = std::move(onPaid)] {
    finish();
    if (onPaid) onPaid();
  });
}

bool Offer::beginVideo(VideoOffer video, std::function<void()> onPaid) {
  if (isUnderWay_) return false;
  lock(video.control);
  // Forgets the control of an earlier request, so that a refused claim for this video does not
  // disable it.
  keepOffOnRefusal(nullptr);
  const PositionId position = video.position;
  // Heard before the video is asked for, since a network that is not ready says so at once.
  listener_.regMsg(kEventMgrAdShowed, [this, position](const AdFailure& failure) {
    if (failure.positionId == position) giveBack();
  });
  listener_.regMsg(kEventMgrAdClosed,
                   [this, position, control = WeakNode(video.control), onPaid](const AdClosed& closed) {
                     if (closed.positionId != position) return;
                     if (!closed.isPaid) return giveBack();
                     listener_.unregAllMsg();
                     // A lost connection may have unlocked the controls while the video ran, so
                     // they are locked again. Those still locked are skipped by `disable` and not
                     // listed twice.
                     lock(control.get());
                     onPaid();
                   });
  // The network may never report back. If it does, the video still counts.
  listener_.regMsg(EVENT_SOCKET_CLOSE, [this] { unlock(); });

  Widget* videoControl = video.control;
  if (!videoControl && !options_.controls.empty())
    videoControl = view_.view<Widget>(options_.controls.front());
  if (gMgr->getAdManager().road().showVideoAd(position, std::move(video.award), video.subId)) return true;
  // A failure reported during the call has already given the controls back and cleared the flag;
  // this keeps `onGivenBack` from running twice.
  if (isUnderWay_) turnedDownWithoutNetwork(videoControl);
  return false;
}

void Offer::turnedDownWithoutNetwork(Widget* videoControl) {
  listener_.unregAllMsg();
  switch (options_.withoutNetwork) {
    case WithoutNetwork::kGivesBack: giveBack(); break;
    case WithoutNetwork::kKeepsVideoOff:
      // `finish` enables all locked controls, so the video's button has to be disabled after it.
      finish();
      if (videoControl) videoControl->setEnabled(false);
      break;
    case WithoutNetwork::kStaysPending: break;
  }
}

void Offer::giveBackOnDrop() {
  listener_.regMsg(kEventRequestDropped, [this] { giveBack(); });
}

void Offer::waitPatiently() {
  patience_ = gScheduler->after(kPatience, [this] { giveBackWayOut(); });
}

void Offer::giveBackWayOut() {
  // Only the close button leaves the list; the others stay locked and the offer stays under way
  // until a reply or a drop.
  std::erase_if(lockedControls_, [](const WeakNode<Widget>& control) {
    if (!control || control->getName() != "btnClose") return false;
    control->setEnabled(true);
    return true;
  });
  if (AlertLayerBase* popup = std::exchange(lockedPopup_, nullptr)) popup->setEnableBackKeyToClose(true);
}

void Offer::giveBack() {
  finish();
  if (options_.onGivenBack) options_.onGivenBack();
}

void Offer::keepOffOnRefusal(Widget* control) {
  keptOffOnRefusal_ = control;
}

void Offer::giveBackRefused() {
  // Taken out before `giveBack`, because `onGivenBack` may begin a new request that sets this
  // field anew.
  const WeakNode<Widget> keptOff = std::exchange(keptOffOnRefusal_, {});
  giveBack();
  if (keptOff) keptOff->setEnabled(false);
}

void Offer::finish() {
  patience_ = {};
  listener_.unregAllMsg();
  unlock();
}

void Offer::lock(Widget* control) {
  isUnderWay_ = true;
  disable(control);
  for (const std::string& name : options_.controls) {
    disable(view_.view<Widget>(name));
    if (name == "btnClose") lockBackKey();
  }
}

void Offer::disable(Widget* control) {
  // A control that was already off is not recorded, so `unlock` will not switch it on.
  if (!control || !control->isEnabled()) return;
  control->setEnabled(false);
  lockedControls_.emplace_back(control);
}

void Offer::lockBackKey() {
  auto* popup = dynamic_cast<AlertLayerBase*>(&view_);
  // Likewise a popup whose back key was already off is not remembered, and keeps it off.
  if (!popup || !popup->getEnableBackKeyToClose()) return;
  popup->setEnableBackKeyToClose(false);
  lockedPopup_ = popup;
}

void Offer::unlock() {
  isUnderWay_ = false;
  for (const WeakNode<Widget>& control : std::exchange(lockedControls_, {})) {
    if (control) control->setEnabled(true);
  }
  if (AlertLayerBase* popup = std::exchange(lockedPopup_, nullptr)) popup->setEnableBackKeyToClose(true);
}

}  // namespace sg
