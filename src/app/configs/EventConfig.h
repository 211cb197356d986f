#pragma once

#include <array>
#include <string_view>

#include "common/EventBus.h"
#include "launch/bridge/NetworkStatus.h"

namespace sg {

class AlertLayerBase;

struct NetworkChange {
  NetworkStatus status;
};

struct PushedAlert {
  AlertLayerBase* layer;
};

// The events that cross the whole application. All others are declared beside their sender.
inline constexpr Event<> EVENT_CHANGE_DAY{"kDidChangeDay"};
/// The game goes to the background.
inline constexpr Event<> EVENT_PAUSE_TABLE_SEAT{"didPauseTableSeat"};
/// The game is back from a short stay in the background.
inline constexpr Event<> APP_ENTER_FOREGROUND_EVENT{"APP_ENTER_FOREGROUND_EVENT"};

inline constexpr Event<NetworkChange> EVENT_NETWORK_STATUS_CHANGE{"didChangeNetworkStatus"};

inline constexpr Event<PushedAlert> EVENT_UI_DID_PUSH_ALERT{"didPushAlert"};
inline constexpr Event<> EVENT_UI_CLOSE_ALL_ALERT{"didCloseAllAlert"};
// The events meant for the views, the models and the controllers, by name. No event is sorted into them yet.
inline constexpr std::array<std::string_view, 0> EVENT_FOR_VIEW{};
inline constexpr std::array<std::string_view, 0> EVENT_FOR_MODEL{};
inline constexpr std::array<std::string_view, 0> EVENT_FOR_CTRL{};

/// Asks the home screen to work out its red points again.
inline constexpr Event<> kEventRefreshRedPoint{"event_refresh_redpoint"};
/// Balances were changed without a reply of their own (the test panel does so): the home screen shows them
/// again.
inline constexpr Event<> kEventResChange{"event_res_change"};
/// Guns were put on the board without the home screen (the test panel does so): it draws every seat again.
inline constexpr Event<> kEventAddGun{"event_add_gun"};

}  // namespace sg
