#pragma once

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/models/advertisement/AdAward.h"
#include "app/utils/MsgManager.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace sg {

class AlertLayerBase;
class Widget;

/// What a view does when the video road turns a video down at once, because the game is not connected: the
/// road has toasted, and no event of the video will follow.
enum class WithoutNetwork {
  /// The controls come back, as after a video that came to nothing.
  kGivesBack,
  /// The video's button stays off until the view goes; the other controls come back, without `onGivenBack`.
  kKeepsVideoOff,
  /// The offer stays under way with every control off until the view goes.
  kStaysPending,
};

struct OfferOptions {
  /// The view's widgets that are disabled while an offer is under way. "btnClose" takes the back key along.
  /// The first is the video's button, unless the video names its own `control`.
  std::vector<std::string> controls{};
  /// Called once the controls are back after an offer that came to nothing.
  std::function<void()> onGivenBack{};
  /// A request that the server refused leaves its own control disabled for good; the other controls come
  /// back. The refusal has been told to the player already.
  bool keepsRefusedControlOff = false;
  WithoutNetwork withoutNetwork = WithoutNetwork::kGivesBack;
};

struct VideoOffer {
  PositionId position{};
  AdAward award{};
  /// Tells apart the offers of one position, for analytics.
  int subId = 0;
  /// One more control to lock, such as the button of a list's row.
  Widget* control = nullptr;
};

/// Sees a view's offers through, one at a time: videos, and requests that need none. It locks the view's
/// controls meanwhile and gives them back however the offer ends (a video turned down for want of a network
/// ends as `WithoutNetwork` says), so the view handles only success:
///
///     Offer offer_{*this, {.controls = {"btnVideo"}}};
///
///     offer_.announce(kAdPosAutoMerge);
///     onClick("btnVideo", [this] { offer_.watchVideo({kAdPosAutoMerge}, [this] { close(); }); });
///
/// The controls are back before a handler runs, and it may disable them again. Each operation answers false
/// when nothing began.
class Offer {
 public:
  /// Hears a successful reply.
  template <class Reply>
  using OnReply = std::type_identity_t<std::function<void(const Reply&)>>;

  explicit Offer(Node& view, OfferOptions options = {}) : view_(view), options_(std::move(options)) {}

  /// Tells analytics that the video is on offer; only the first call for each counts.
  void announce(PositionId position, int subId = 0);
  bool isUnderWay() const { return isUnderWay_; }

  /// `onPaid` runs when the reward has been paid, or its claim sent.
  bool watchVideo(VideoOffer video, std::function<void()> onPaid = {});

  /// For a reward that the server pays: the offer lasts until `reply`, whose payload has `ok()`.
  template <class Reply>
  bool watchVideo(VideoOffer video, Event<Reply> reply, OnReply<Reply> onPaid = {}) {
    return beginVideo(std::move(video), [this, reply, onPaid] { awaitReply(reply, onPaid); });
  }

  /// For a purchase or a claim without a video. `send` answers whether its request went out.
  template <class Reply>
  bool request(const std::function<bool()>& send, Event<Reply> reply, OnReply<Reply> onDone = {},
               Widget* control = nullptr) {
    if (isUnderWay_ || !send()) return false;
    lock(control);
    keepOffOnRefusal(options_.keepsRefusedControlOff ? control : nullptr);
    awaitReply(reply, std::move(onDone));
    return true;
  }

 private:
  template <class Reply>
  void awaitReply(Event<Reply> event, OnReply<Reply> onSuccess) {
    giveBackOnDrop();
    waitPatiently();
    listener_.regMsg(event, [this, onSuccess](const Reply& reply) {
      if (!reply.ok()) return giveBackRefused();
      finish();
      if (onSuccess) onSuccess(reply);
    });
  }

  bool beginVideo(VideoOffer video, std::function<void()> onPaid);
  void turnedDownWithoutNetwork(Widget* videoControl);
  void giveBackOnDrop();
  void waitPatiently();
  void giveBackWayOut();
  void giveBack();
  void finish();
  void keepOffOnRefusal(Widget* control);
  void giveBackRefused();
  void lock(Widget* control);
  void disable(Widget* control);
  void lockBackKey();
  void unlock();

  Node& view_;
  OfferOptions options_;
  MsgListener listener_;
  bool isUnderWay_ = false;
  /// Only those that were enabled before.
  std::vector<WeakNode<Widget>> lockedControls_;
  /// The control of the request under way that its refusal leaves disabled.
  WeakNode<Widget> keptOffOnRefusal_;
  /// The view, while its back key is locked.
  AlertLayerBase* lockedPopup_ = nullptr;
  Timer patience_;
  std::set<std::pair<PositionId, int>> announced_;
};

}  // namespace sg
