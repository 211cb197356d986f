#pragma once

#include <string_view>
#include <vector>

#include "app/utils/bridge/BridgeEvents.h"
#include "launch/bridge/NativeEvent.h"

namespace sg {

/// Posts the application's event for a report of native code. A key that has none is dropped.
void postNativeEvent(const launch::NativeEvent& event);

/// Reads the nine fields that native code hands to "Pay_callBack".
PayResult parsePayResult(std::string_view text);

/// The numbers among the pieces between commas.
std::vector<int> parseNumberList(std::string_view text);

}  // namespace sg
