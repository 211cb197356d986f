#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/EventBus.h"

// What the bridge posts on the application's bus. Wherever there is a code, 200 is success.
namespace sg {

struct BridgeResult {
  int code = 0;
  std::string msg;
};

/// A report that carries its code alone.
struct BridgeCode {
  int code = 0;
};

struct AuthTicket {
  int authType = 1;
  /// 3 marks a ticket that the authorisation server must verify.
  int loginType = 0;
  std::optional<std::string> ticket;
  std::optional<std::string> platform;
};

struct AuthResult {
  int code = 0;
  AuthTicket data;
};

struct AccountChange {
  int code = 0;
  std::string msg;
  std::optional<int> authorizeType;
};

inline constexpr Event<AuthResult> kMiddleAuthFinished{"e_middle_auth_finished"};
inline constexpr Event<AccountChange> kMiddleAuthSwitchAccountFinished{
    "e_middle_auth_switch_account_finished"};
inline constexpr Event<AccountChange> kMiddleAuthExit{"e_middle_auth_exit"};
inline constexpr Event<BridgeResult> kMiddleGoToSocialCenter{"e_middle_go_to_social_center"};

struct CashBindResult {
  int code = 0;
  /// JSON text: `way` and `str`, and `error` after a failure.
  std::string data;
};

inline constexpr Event<CashBindResult> kMiddleCashBindFinished{"e_middle_cash_bind_finished"};

enum class AdType { kNative = 1, kInterstitial, kBanner, kNativeExpress, kVideo, kAll = 99 };

struct AdEventMsg {
  AdType adType = AdType::kVideo;
  int code = 0;
  std::string msg;
  std::optional<int> positionId;
  // For rewarded videos only.
  std::optional<int> taskId;
  std::optional<int> sdkId;
  std::optional<std::string> error;
  /// The reward came without any video.
  bool directReward = false;
};

inline constexpr Event<AdEventMsg> kMiddleAdLoaded{"e_middle_ad_loaded"};
inline constexpr Event<AdEventMsg> kMiddleAdShowed{"e_middle_ad_showed"};
inline constexpr Event<AdEventMsg> kMiddleAdClicked{"e_middle_ad_clicked"};
inline constexpr Event<AdEventMsg> kMiddleAdClosed{"e_middle_ad_closed"};
inline constexpr Event<AdEventMsg> kMiddleAdPlayEnd{"e_middle_ad_play_end"};
inline constexpr Event<AdEventMsg> kMiddleAdRewarded{"e_middle_ad_rewarded"};

/// The codes are 200 "success", 201 "error", 202 "cancel" and 203 "pending"; the two texts carry the word.
struct PayResult {
  int code = 0;
  std::string actMsg;
  int64_t uid = 0;
  int gid = 0;
  int price = 0;
  int payType = 0;
  std::string orderId;
  std::string errorMsg;
  int errorCode = 0;
};

inline constexpr Event<PayResult> kMiddleDidPay{"e_middle_did_pay"};

struct PickedImage {
  std::optional<std::string> filePath;
  std::optional<std::string> errorMsg;
  std::optional<std::string> info;
};

inline constexpr Event<PickedImage> kMiddleImagePickerResult{"e_middle_image_picker_result"};

struct SpeechRecording {
  int code = 0;
  std::string time;
  std::string result;
  std::string recordPath;
};

inline constexpr Event<BridgeCode> kMiddleSpeechRecordStart{"e_middle_speech_record_start"};
inline constexpr Event<SpeechRecording> kMiddleSpeechRecordFinish{"e_middle_speech_record_finish"};

/// 404 when the app to share with is missing.
inline constexpr Event<BridgeCode> kMiddleQqShareResult{"e_middle_qq_share_result"};
inline constexpr Event<BridgeCode> kMiddleWxShareResult{"e_middle_wx_share_result"};
inline constexpr Event<BridgeCode> kMiddlePyqShareResult{"e_middle_pyq_share_result"};

inline constexpr Event<BridgeResult> kMiddleMoveChess{"e_middle_move_chess"};
inline constexpr Event<BridgeResult> kMiddleRemindChess{"e_middle_remind_chess"};

// Only the desktop posts these, so nobody may wait for them.
inline constexpr Event<BridgeResult> kMiddlePushSetAlias{"e_middle_push_set_alias_result"};
inline constexpr Event<BridgeResult> kMiddlePushAddAlias{"e_middle_push_add_alias_result"};
inline constexpr Event<BridgeResult> kMiddlePushDeleteAlias{"e_middle_push_delete_alias_result"};
inline constexpr Event<BridgeResult> kMiddlePushGetTags{"e_middle_push_get_tags_result"};
inline constexpr Event<BridgeResult> kMiddlePushAddTags{"e_middle_push_add_tags_result"};
inline constexpr Event<BridgeResult> kMiddlePushDeleteTags{"e_middle_push_delete_tags_result"};
inline constexpr Event<BridgeResult> kMiddlePushGetWeightedTags{"e_middle_push_get_weighted_tags_result"};
inline constexpr Event<BridgeResult> kMiddlePushAddWeightedTags{"e_middle_push_add_weighted_tags_result"};
inline constexpr Event<BridgeResult> kMiddlePushDeleteWeightedTags{
    "e_middle_push_delete_weighted_tags_result"};

struct CallBackData {
  std::optional<std::string> data;
};

// Nothing in the game posts these yet; the debug panel's device, sharing and payment pages echo them.
inline constexpr Event<CallBackData> kCallBackEvent{"kEventCallBack"};
inline constexpr Event<CallBackData> kPayCallBackEvent{"kPayCallBack"};

}  // namespace sg
