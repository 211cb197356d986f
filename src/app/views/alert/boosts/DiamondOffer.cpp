#include "app/views/alert/boosts/DiamondOffer.h"

#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/views/ToastRootLayer.h"

namespace sg {

bool hasDiamonds(int64_t price) {
  return gMgr->getUserManager().getUserDiamond() >= price;
}

void buyForDiamonds(Offer& offer, const DiamondPurchase& purchase, Offer::OnReply<DiamondChange> onBought) {
  if (!hasDiamonds(purchase.price)) return toastRoot().addToast("钻石不足");
  const auto send = [&purchase] {
    return gMgr->getUserManager().requestChangeDiamond(purchase.reason, -purchase.price, purchase.deal);
  };
  offer.request(send, kResponseChangeDiamond, std::move(onBought), purchase.control);
}

}  // namespace sg
