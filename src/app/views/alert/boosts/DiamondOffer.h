#pragma once

#include <cstdint>

#include "app/configs/AdPositionIdConfig.h"
#include "app/models/user/DiamondChange.h"
#include "app/uikit/alert/Offer.h"
#include "engine/base/Color.h"

namespace sg {

/// The colour of a price that the player's diamonds don't reach.
inline constexpr Color kUnaffordableColor = Color::rgb(0xe50000);

struct DiamondPurchase {
  PositionId reason{};
  int64_t price = 0;
  DiamondDeal deal{};
  /// One more control to lock until the reply.
  Widget* control = nullptr;
};

bool hasDiamonds(int64_t price);

/// For a button that stays enabled meanwhile: asks the server for the purchase, or tells the player that
/// diamonds are lacking. While another change is out, the user manager refuses this one aloud. Answers
/// whether the request went out.
bool payInDiamonds(PositionId reason, int64_t price, DiamondDeal deal = {});

/// Asks the server for the purchase, or tells the player that diamonds are lacking. The user manager delivers
/// what was bought, so `onBought` only has to show it. While the offer's own change is out, the user manager
/// refuses another aloud.
void buyForDiamonds(Offer& offer, const DiamondPurchase& purchase,
                    Offer::OnReply<DiamondChange> onBought = {});

}  // namespace sg
