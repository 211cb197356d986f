/*
 * Checks a diamond price against the player's balance and sends the purchase as a negative change.
 * A short balance ends in a toast, with no request. One way in goes straight to the user manager,
 * the other through an offer, which takes the reply.
 */
#include "app/views/alert/boosts/DiamondOffer.h"

#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/views/ToastRootLayer.h"

namespace sg {

bool hasDiamonds(int64_t price) {
  return gMgr->getUserManager().getUserDiamond() >= price;
}

bool payInDiamonds(PositionId reason, int64_t price, DiamondDeal deal) {
  if (!hasDiamonds(price)) {
    toastRoot().addToast("钻石不足");
    return false;
  }
  return gMgr->getUserManager().requestChangeDiamond(reason, -price, std::move(deal));
}

void buyForDiamonds(Offer& offer, const DiamondPurchase& purchase, Offer::OnReply<DiamondChange> onBought) {
  if (!hasDiamonds(purchase.price)) return toastRoot().addToast("钻石不足");
  UserManager& user = gMgr->getUserManager();
  const auto send = [&user, &purchase] {
    return user.requestChangeDiamond(purchase.reason, -purchase.price, purchase.deal);
  };
  if (offer.isUnderWay()) {
    // Another row's change is out. The user manager refuses this one and tells the player so.
    if (user.isChangingDiamond()) send();
    // With no diamond change out, something else holds the offer, such as a video, and the click
    // passes silently.
    return;
  }
  offer.request(send, kResponseChangeDiamond, std::move(onBought), purchase.control);
}

}  // namespace sg
