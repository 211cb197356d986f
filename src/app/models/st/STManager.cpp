/*
 * Turns game happenings into analytics events. Each report joins its values into one label with
 * label() and hands it to addEvent() with an event id. Values carry no names, so their position is
 * what tells them apart, and the order in a label must stay fixed. Fields are parted by
 * semicolons, while compound fields such as an ad or a team use commas and hyphens inside. The
 * getters at the end read the scene, the platform bridge, the login and the socket.
 */
#include "app/models/st/STManager.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/configs/BuildConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/network/SocketClient.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

using enum StEventId;

constexpr int kGuideWithExtra = 22;
constexpr int kWifi = 1;

// An empty value still takes its place, so the fields after it do not shift: a, an empty value and
// c give "a;;c".
std::string label(std::initializer_list<StValue> values, std::string_view separator = ";") {
  std::vector<std::string> texts;
  for (const StValue& value : values) texts.push_back(value.text);
  return join(texts, separator);
}

/// Counting from 1.
StValue field(std::string_view msg, size_t number) {
  // For "a##b", number 2 gives "b" and number 3 an empty value. The number must be at least 1,
  // since 0 would index before the first field.
  const auto fields = split(msg, "##");
  return number <= fields.size() ? StValue(fields[number - 1]) : StValue();
}

std::string fullIdentity(const StAdInfo& ad) {
  return label({ad.id, ad.positionId, ad.adType, ad.adNo}, ",");
}

// Leaves out the ad type that fullIdentity() has as its third part, so the ad number moves up to
// third place.
std::string buttonIdentity(const StAdInfo& ad) {
  return label({ad.id, ad.positionId, ad.adNo}, ",");
}

// The second property replaces the first when there is one: level 5 with properties 2 and 7 gives
// "5-7", and without the second "5-2".
std::string strongestForm(const StPet& pet) {
  return label({pet.level, pet.property2.value_or(pet.property)}, "-");
}

// Here the second property is added, not substituted, and only in modes 2 and 3: level 5 with
// properties 2 and 7 gives "5-2-7" there and "5-2" in other modes. Pets are parted by commas, and
// a pet without a second property keeps the short form in every mode.
std::string team(std::span<const StPet> pets, int mode) {
  const bool hasSecondProperties = mode == 2 || mode == 3;
  std::vector<std::string> texts;
  for (const StPet& pet : pets) {
    texts.push_back(label({pet.level, pet.property}, "-"));
    if (hasSecondProperties && pet.property2) texts.back() += "-" + pet.property2->text;
  }
  return join(texts, ",");
}

}  // namespace

STManager& ManagerRegistry::getSTManager() {
  return getManager<STManager>();
}

void STManager::stLELoadingTime(Value seconds) {
  addEvent(kLELoadingTime, label({seconds}));
}

void STManager::stLENetworkError(Value reason) {
  addEvent(kLENetworkError, label({getApnTypeName(), getSceneName(), reason}));
}

// Free text goes through changeString(), as a semicolon in it would split the field. With the
// error log switched off the event is still sent, with the scene name and an empty text.
void STManager::stLEClientError(std::string_view text) {
  addEvent(kLEClientError,
           label({getSceneName(), gParamsManager->isErrLogOpen() ? StValue(changeString(text)) : StValue()}));
}

void STManager::stLETamperGuard(Value what) {
  addEvent(kLETamperGuard, label({what}));
}

// The extra value is sent only for guide kGuideWithExtra; for other guides it is dropped even if
// given.
void STManager::stLEGameGuide(int guideId, Value state, const std::optional<StValue>& extra) {
  addEvent(kLEGameGuide,
           guideId == kGuideWithExtra && extra ? label({guideId, state, *extra}) : label({guideId, state}));
}

void STManager::stLEStartGameGuide(Value step, Value state) {
  addEvent(kLEStartGameGuide, label({step, state}));
}

void STManager::stLEFightingGuide(Value step, Value state, const StPet& own, const StPet& enemy) {
  addEvent(kLEFightingGuide, label({step, state, strongestForm(own), strongestForm(enemy)}));
}

// A win is sent as 1 and a loss as 2, not as 0.
void STManager::stLEFightEndGuide(Value step, bool won) {
  addEvent(kLEFightEndGuide, label({step, won ? 1 : 2}));
}

// kLEUnnumbered is shared by reports of guides, authorization, durations and ads, so the id alone
// does not tell them apart.
void STManager::stLEGuideShowed(Value line) {
  addEvent(kLEUnnumbered, label({line}));
}

void STManager::stLEGuideFinished(Value line, Value info) {
  addEvent(kLEUnnumbered, label({line, info}));
}

void STManager::stLEHomeButtonClicked(Value caption) {
  addEvent(kLEHomeButtonClicked, label({caption}));
}

void STManager::stLEMailClicked(Value type, Value status) {
  addEvent(kLEMailClicked, label({type, status}));
}

// LocalSignManager passes 1 or 3 as the kind for a draw and 2 for a day's reward; a reward claimed
// for day 4 gives "2;4".
void STManager::stLEGetSignRewardSuccess(Value kind, Value day) {
  addEvent(kLEGetSignRewardSuccess, label({kind, day}));
}

void STManager::stLETaskReward(Value kind, Value value) {
  addEvent(kLETaskCompleted, label({kind, value}));
}

void STManager::stLEShareGameAlertClicked(Value value) {
  addEvent(kLEShareGameAlertClicked, label({value}));
}

void STManager::stLETopPetLevelUp(Value level, Value stage, Value shots) {
  addEvent(kLETopPetLevelUp, label({level, stage, shots}));
}

// Both gold values are rounded down before they become text, so 12.9 counts as 12.
void STManager::stLECollectPet(Value id, Value level, double gold, double total) {
  addEvent(kLECollectPet, label({id, level, std::floor(gold), std::floor(total)}));
}

void STManager::stLEChgDiamond(Value reason, Value change, Value balance) {
  addEvent(kLEChgDiamond, label({reason, change, balance}));
}

// Sends the id alone, without a label.
void STManager::stLEGotDiamond() {
  addEvent(kLEUnnumbered);
}

// The mode is the first field and also sets how both teams are written, so a reader of the label
// needs it to split the pets.
void STManager::stLEFightStart(int mode, Value stage, std::span<const StPet> own,
                               std::span<const StPet> enemies) {
  addEvent(kLEFightStart, label({mode, stage, team(own, mode), team(enemies, mode)}));
}

void STManager::stLEFightRetAlertClicked(Value mode, Value result, Value button) {
  addEvent(kLEFightRetAlertClicked, label({mode, result, button}));
}

void STManager::stLEHongzuanAlertClicked(Value text) {
  addEvent(kLEHongzuanAlertClicked, label({text}));
}

void STManager::stLENewPetHongzuanRecv(Value level, Value amount, Value state) {
  addEvent(kLENewPetHongzuanRecv, label({level, amount, state}));
}

void STManager::stLEWxCashoutAlertClicked(Value text) {
  addEvent(kLEWxCashoutAlertClicked, label({text}));
}

void STManager::stLEAliCashoutAlertClicked(Value text) {
  addEvent(kLEAliCashoutAlertClicked, label({text}));
}

void STManager::stLEHongzuanInvenstAlertClicked(Value button, Value detail) {
  addEvent(kLEHongzuanInvenstAlertClicked, label({button, detail}));
}

void STManager::stLEHongzuanDrawAlertClicked(Value button, Value first, Value second, Value third) {
  addEvent(kLEHongzuanDrawAlertClicked, label({button, first, second, third}));
}

void STManager::stLEHongzuanRichAlertClicked(Value button, Value first, Value second, Value third) {
  addEvent(kLEHongzuanRichAlertClicked, label({button, first, second, third}));
}

void STManager::stLEAuthorizeBegan(Value type) {
  addEvent(kLEUnnumbered, label({type}));
}

void STManager::stLEAuthorizeFinished(Value type) {
  addEvent(kLEUnnumbered, label({type}));
}

void STManager::stLESceneDuration(Value name, Value seconds) {
  addEvent(kLEUnnumbered, label({name, seconds}));
}

// Adds the scene that is running at the time of the report, which stLESceneDuration() does not.
void STManager::stAlertDuration(Value name, Value seconds) {
  addEvent(kLEUnnumbered, label({name, seconds, getSceneName()}));
}

void STManager::stLERmbFuncActived(Value funnelId, Value step, Value message, Value sdkId) {
  addEvent(kLERmbFuncActived, label({funnelId, step, message, sdkId}));
}

// The message is a "##" list, of which fields 1, 2 and 6 are used. A shorter message leaves its
// missing fields empty, and the gold stays in fourth place.
void STManager::stLEAdShow(const StAdInfo& ad, std::string_view msg) {
  addEvent(kLEUnnumbered,
           label({fullIdentity(ad), field(msg, 1), field(msg, 2), ad.awardGold, field(msg, 6)}));
}

// The order differs from stLEAdShow(): the extra value and message field 3 come before fields 1
// and 2, which makes the gold sixth.
void STManager::stLEAdClicked(const StAdInfo& ad, std::string_view msg, Value extra) {
  addEvent(kLEUnnumbered, label({fullIdentity(ad), extra, field(msg, 3), field(msg, 1), field(msg, 2),
                                 ad.awardGold, field(msg, 6)}));
}

void STManager::stLEHomeMenuAdShowed(const StAdInfo& ad) {
  addEvent(kLEUnnumbered, label({ad.id, ad.positionId, ad.adType}, ","));
}

void STManager::stLEAdVideoBtnShowed(const StAdInfo& ad) {
  addEvent(kLEUnnumbered, label({buttonIdentity(ad)}));
}

// Starts with the same identity as stLEAdVideoBtnShowed(), so clicks can be matched with showings.
void STManager::stLEAdVideoBtnClicked(const StAdInfo& ad, Value text) {
  addEvent(kLEUnnumbered, label({buttonIdentity(ad), text}));
}

void STManager::stLEAdVidePlayEnd(const StAdInfo& ad) {
  addEvent(kLEUnnumbered, label({ad.id, ad.name, ad.limit}, ","));
}

void STManager::stLEAdLoadFail(Value adId, Value reason) {
  addEvent(kLEUnnumbered, label({adId, reason}));
}

// Release builds keep none of these messages. In other builds each call adds one entry, headed by
// the ad id and stamped with the current time.
void STManager::setSDKMsg(Value stage, Value code, Value adId, Value sdkId) {
  if (kIsRelease) return;
  sdkMsg_.push_back({adId.text, fmt::format("c = {}, sdkId = {}, t = {} ({})", code.text, sdkId.text,
                                            XKTime::GetCurrentTime(), stage.text)});
}

// Swaps each unfit character for one asterisk, so the length stays the same: "a;b,c" becomes
// "a*b*c". The unfit characters are all ASCII, which never occurs inside a multi-byte UTF-8
// character, so Chinese text comes through whole.
std::string STManager::changeString(std::string_view text) {
  constexpr std::string_view kUnfit = ";,$\"\n\r\t";
  std::string cleaned(text);
  std::ranges::replace_if(
      cleaned, [&](char c) { return kUnfit.find(c) != std::string_view::npos; }, '*');
  return cleaned;
}

// No scene may be running yet, for instance during startup, and the label then still gets a name.
std::string STManager::getSceneName() {
  const Scene* scene = gDirector->getRunningScene();
  return scene ? scene->getClassName() : "UNKNOWN";
}

std::string STManager::getApnTypeName() {
  return gAppMiddleMgr->getApnTypeName();
}

std::string STManager::getOperatorName() {
  return gAppMiddleMgr->getOperatorName();
}

std::string STManager::getDeviceInfo() {
  return gAppMiddleMgr->device_getDeviceInfo();
}

bool STManager::getWifi() {
  return gAppMiddleMgr->device_getApnType() == kWifi;
}

bool STManager::getDidLogin() {
  return gMgr->getLoginManager().getIsLogin();
}

// An optional that holds false is itself true in a condition, so callers must test the value
// inside and treat empty as a third case.
std::optional<bool> STManager::getIsGoodNet() {
  return gSocketClient->getNetDelayStatus();
}

}  // namespace sg
