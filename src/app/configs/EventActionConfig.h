/*
 * Defines the actions that a notice's button can carry and a check for whether a number is one of
 * them. An EventAction pairs such an id with the link that one of the actions needs, and
 * isExistActionById() tells known ids from the rest.
 */
#pragma once

#include <string>

namespace sg {

/// What the button of a notice can ask for. The numbers come from the server.
enum class EventActionId {
  // The values have gaps and must stay as they are, since a renumbered entry would no longer match
  // what the server sends.
  kShowHomeScene = 1,
  kQuickStart = 2,
  kShowSingleHall = 6,
  kShowBagScene = 10,
  kShowStoreScene = 11,
  kShowDetailedInfoAlertLayer = 12,
  kShowFeedbackAlertLayer = 14,
  kShowContactAlertLayer = 15,
  kCheckUpdate = 17,
  kShowMessageAlertLayer = 19,
  kShowNoticeAlertLayer = 20,
  kShowQuickPayAlertLayer = 21,
  kShowPackagePayAlertLayer = 22,
  kShowADPayAlertLayer = 23,
  kShowHomeOnlineRoomListScene = 26,
  kShowChooseZqModeScene = 29,
  kShowVipAlertLayer = 30,
  kShowTitleAlertLayer = 31,
  kShowTaskAlertLayer = 32,
  kShowMatchrankAlertLayer = 34,
  kOpenWebLink = 35,
  kShowMiniGameScene = 36,
};

struct EventAction {
  // Starts as 0, which is none of the listed actions, so an EventAction that was never filled in
  // fails isExistActionById().
  EventActionId id{};
  /// For `kOpenWebLink`.
  std::string link;
};

// An enum class can hold a number that has no enumerator, for instance after a cast: 6 is found in
// the list and gives true, 7 gives false.
constexpr bool isExistActionById(EventActionId id) {
  using enum EventActionId;
  // This list repeats the enum by hand. An action added above but not here would be reported as
  // unknown.
  for (const EventActionId known : {kShowHomeScene,
                                    kQuickStart,
                                    kShowSingleHall,
                                    kShowBagScene,
                                    kShowStoreScene,
                                    kShowDetailedInfoAlertLayer,
                                    kShowFeedbackAlertLayer,
                                    kShowContactAlertLayer,
                                    kCheckUpdate,
                                    kShowMessageAlertLayer,
                                    kShowNoticeAlertLayer,
                                    kShowQuickPayAlertLayer,
                                    kShowPackagePayAlertLayer,
                                    kShowADPayAlertLayer,
                                    kShowHomeOnlineRoomListScene,
                                    kShowChooseZqModeScene,
                                    kShowVipAlertLayer,
                                    kShowTitleAlertLayer,
                                    kShowTaskAlertLayer,
                                    kShowMatchrankAlertLayer,
                                    kOpenWebLink,
                                    kShowMiniGameScene}) {
    if (id == known) return true;
  }
  return false;
}

}  // namespace sg
