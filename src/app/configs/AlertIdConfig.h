#pragma once

namespace sg {

/// A popup's identity on the alert stack. For a plain message it is also the row of "alert_config".
enum class AlertId {
  kExit1 = 1,
  kNetworkError = 6,
  kSaveProfile = 7,
  kGoldNotEnough = 9,
  kDiamondNotEnough = 10,
  kPetRecycle = 11,
  kCanRecycle1 = 12,
  kCanRecycle2 = 13,
  kOfflineScore = 14,
  kGoldRelieve = 15,
  kResetTrial = 16,
  kSyyUpConform = 17,
  kCgyUpConform1 = 18,
  kCgyUpConform2 = 19,
  kHatcheryUpConform = 20,
  kLoginRefuse = 21,
  kShareGame = 22,
  kLoginBlockNotice = 23,
  kCallService = 24,
  kGuestLoginHint = 25,
  /// The session is gone. The second is for channels that offer no play without a login.
  kLoginAgain = 26,
  kLoginAgainNoSingle = 27,
  kDailyTask = 40,
  kAttest = 41,
  kTrainList = 42,
  kStageAmount = 43,
  kGotNewPet = 50,
  kFeederInfo = 51,
  kStockmanInfo = 52,
  kHatcheryInfo = 53,
  kDailySign = 54,
  kGotItems = 55,
  kHongzuan = 56,
  kHongzuanDraw = 57,
  kHongzuanInvest = 58,
  kHongzuanRich = 59,
  kNewGunAmount = 60,
  kRegisterHongzuan = 61,
  kSupperLvUp = 62,
  kAdAlertLayer = 98,
  kADDidClosedWarming = 99,
};

}  // namespace sg
