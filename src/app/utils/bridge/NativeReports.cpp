/*
 * Translates reports from native code into the application's typed events and posts them on the
 * bus. postNativeEvent() picks the event by the report's key: advertisement keys go to a search
 * over kinds and steps, others to a chain of comparisons, and reports that need their code alone
 * to a table. Fields are numbered from 1. The two parsers at the end turn native texts into a list
 * of numbers and a payment result.
 */
#include "app/utils/bridge/NativeReports.h"

#include <utility>

#include <fmt/format.h>

#include "app/utils/MsgManager.h"
#include "app/utils/Utils.h"
#include "engine/base/Strings.h"

namespace sg {
namespace {

using launch::NativeEvent;
using launch::NativeFields;

constexpr int kSuccess = 200;
constexpr int kPlatformLogin = 3;

constexpr std::pair<std::string_view, Event<BridgeCode>> kCodeReports[] = {
    {"recorder.recordStart", kMiddleSpeechRecordStart},
    {"on.qq_invite_result", kMiddleQqShareResult},
    {"on.wx_invite_result", kMiddleWxShareResult},
    {"on.share_result", kMiddlePyqShareResult},
};

// Each name is joined with a word of kAdSteps, so "native" and "Loaded" make the key
// "ad.nativeLoaded".
constexpr std::pair<std::string_view, AdType> kAdKinds[] = {
    {"native", AdType::kNative}, {"interstitial", AdType::kInterstitial},
    {"banner", AdType::kBanner}, {"nativeExpress", AdType::kNativeExpress},
    {"video", AdType::kVideo},
};

struct AdStep {
  std::string_view word;
  Event<AdEventMsg> event;
  bool isVideoOnly = false;
};

constexpr AdStep kAdSteps[] = {
    {"Loaded", kMiddleAdLoaded}, {"Showed", kMiddleAdShowed},         {"Clicked", kMiddleAdClicked},
    {"Closed", kMiddleAdClosed}, {"PlayEnd", kMiddleAdPlayEnd, true}, {"Rewarded", kMiddleAdRewarded, true},
};

// Splits the message itself at "##" and does not use event.fields: "12##5##2##timeout" from a
// video gives position 12, task 5, sdk 2 and the error "timeout". Other kinds take the position
// alone.
AdEventMsg readAdEvent(AdType type, const NativeEvent& event) {
  const NativeFields fields(event.msg, "##");
  AdEventMsg ad{.adType = type, .code = event.code, .msg = event.msg, .positionId = fields.integer(1)};
  if (type != AdType::kVideo) return ad;

  // A shorter message such as "12##5" sets all three numbers to 0, the position read above
  // included, and leaves error empty.
  if (fields.size() < 3) {
    ad.positionId = ad.taskId = ad.sdkId = 0;
  } else {
    ad.taskId = fields.integer(2);
    ad.sdkId = fields.integer(3);
    ad.error = fields.find(4);
  }
  return ad;
}

// The whole key must match, so "ad.nativeExpressLoaded" is not taken for a native one, and
// "ad.bannerRewarded" is dropped.
void postAdEvent(const NativeEvent& event) {
  for (const auto& [kind, type] : kAdKinds) {
    for (const AdStep& step : kAdSteps) {
      if (step.isVideoOnly && type != AdType::kVideo) continue;
      if (event.key == fmt::format("ad.{}{}", kind, step.word)) sendMsg(step.event, readAdEvent(type, event));
    }
  }
}

// The message is a path when the code is 200 and an error text otherwise, so just one of the two
// is set.
PickedImage readPickedImage(const NativeEvent& event) {
  PickedImage image{.info = event.fields.find(4)};
  (event.code == kSuccess ? image.filePath : image.errorMsg) = event.msg;
  return image;
}

}  // namespace

void postNativeEvent(const NativeEvent& event) {
  const auto& [key, code, msg, fields] = event;
  if (key.starts_with("ad.")) {
    postAdEvent(event);
  } else if (key == "app.exit") {
    utils::exit();
  } else if (key == "app.authorizeFinished") {
    sendMsg(kMiddleAuthFinished,
            {code, {.loginType = kPlatformLogin, .ticket = fields.find(3), .platform = fields.find(4)}});
  } else if (key == "app.authorizeSwitchAccountFinished") {
    sendMsg(kMiddleAuthSwitchAccountFinished, {code, msg, fields.integer(4)});
  } else if (key == "app.authorizeExit") {
    sendMsg(kMiddleAuthExit, {code, msg, fields.integer(4)});
  } else if (key == "app.socialCenter") {
    sendMsg(kMiddleGoToSocialCenter, {code, msg});
  } else if (key == "app.cashBind") {
    sendMsg(kMiddleCashBindFinished, {code, msg});
  } else if (key == "recorder.recordFinish") {
    sendMsg(kMiddleSpeechRecordFinish, {code, fields.text(3), fields.text(4), fields.text(5)});
  } else if (key == "profile.uplaodHead") {  // Native code spells it so.
    sendMsg(kMiddleImagePickerResult, readPickedImage(event));
  }
  // None of these keys occurs in the chain above, so a report is not posted twice.
  for (const auto& [codeKey, codeEvent] : kCodeReports) {
    if (key == codeKey) sendMsg(codeEvent, {code});
  }
}

// Pieces that are not integers are skipped: "3,x,7" gives 3 and 7.
std::vector<int> parseNumberList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : split(text, ",")) {
    if (const auto number = parseInteger(piece)) numbers.push_back(static_cast<int>(*number));
  }
  return numbers;
}

// A number that is absent or unreadable becomes 0. The uid is parsed from its text because its
// field has 64 bits.
PayResult parsePayResult(std::string_view text) {
  const NativeFields fields(text);
  return {.code = fields.integer(1).value_or(0),
          .actMsg = fields.text(2),
          .uid = parseInteger(fields.text(3)).value_or(0),
          .gid = fields.integer(4).value_or(0),
          .price = fields.integer(5).value_or(0),
          .payType = fields.integer(6).value_or(0),
          .orderId = fields.text(7),
          .errorMsg = fields.text(8),
          .errorCode = fields.integer(9).value_or(0)};
}

}  // namespace sg
