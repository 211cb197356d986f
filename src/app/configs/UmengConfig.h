#pragma once

#include <string_view>

namespace sg {

/// A value that the operator can set in the package's configuration, with its built-in default.
template <class T>
struct OnlineParam {
  std::string_view key;
  T fallback;
};
using BoolParam = OnlineParam<bool>;
using TextParam = OnlineParam<std::string_view>;

inline constexpr BoolParam kConfigShowTestAd{"showTestAd", false};
inline constexpr BoolParam kConfigAdOpen{"adOpen", true};
inline constexpr BoolParam kConfigGuideOpen{"guideOpen", true};
inline constexpr BoolParam kConfigMarqueeOpen{"marqueeOpen", true};
inline constexpr BoolParam kConfigPrivacyPolicyOpen{"privacyPolicyOpen", false};
/// Play without a login is offered when the network fails.
inline constexpr BoolParam kConfigSingleOpen{"singleOpen", true};
inline constexpr BoolParam kConfigTutorialOpen{"tutorialOpen", false};
/// Store-review mode.
inline constexpr BoolParam kConfigShenHeOpen{"shenHeOpen", false};
inline constexpr TextParam kConfigAuthorizeName{"authorizeName", "账号"};
/// The customer-service number. Its default comes from the settings file.
inline constexpr TextParam kConfigServiceCall{"serviceCall", ""};

}  // namespace sg
