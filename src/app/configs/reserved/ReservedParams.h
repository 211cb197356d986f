/*
 * Declares constants that pair a configuration key with the value to fall back on, first the
 * switches and then the texts. The two pair types come from UmengConfig.h, whose parameters live
 * in the same namespace, so a constant's name must be unique across both headers. The constants
 * only describe parameters; no lookup happens here.
 */
#pragma once

#include "app/configs/UmengConfig.h"

namespace sg {

// Parameters that the operator's console offers for all its games, and that this one does not read.
inline constexpr BoolParam kConfigActivityOpen{"activityOpen", true};
// The capitals at the end of these four keys are part of the key. A lookup that respects case does
// not find activityOpenDhzx.
inline constexpr BoolParam kConfigActivityOpenDHZX{"activityOpenDHZX", true};
inline constexpr BoolParam kConfigActivityOpenTHDLB{"activityOpenTHDLB", true};
inline constexpr BoolParam kConfigActivityOpenWJDC{"activityOpenWJDC", true};
inline constexpr BoolParam kConfigActivityOpenXSDLB{"activityOpenXSDLB", true};
// Modes 2, 3 and 4 each have a pair of switches, IsNeedAb and IsUseA. The defaults are not
// uniform: aiMode4IsUseA is true where its two siblings are false, so the rows cannot be generated
// from the mode number alone.
inline constexpr BoolParam kConfigAiMode2IsNeedAb{"aiMode2IsNeedAb", false};
inline constexpr BoolParam kConfigAiMode2IsUseA{"aiMode2IsUseA", false};
inline constexpr BoolParam kConfigAiMode3IsNeedAb{"aiMode3IsNeedAb", false};
inline constexpr BoolParam kConfigAiMode3IsUseA{"aiMode3IsUseA", false};
inline constexpr BoolParam kConfigAiMode4IsNeedAb{"aiMode4IsNeedAb", false};
inline constexpr BoolParam kConfigAiMode4IsUseA{"aiMode4IsUseA", true};
// The key shortens Authorize to auth, as authYoukeOpen and authYoukeType do. The key authorizeName
// in UmengConfig.h keeps the full word.
inline constexpr BoolParam kConfigAuthorizeYoukeEnablePay{"authYoukeEnablePay", false};
inline constexpr BoolParam kConfigAuthorizeYoukeOpen{"authYoukeOpen", true};
inline constexpr BoolParam kConfigAwardAdOpen{"awardAdOpen", true};
inline constexpr BoolParam kConfigBagCouponOpen{"bagCouponOpen", true};
inline constexpr BoolParam kConfigBindPhoneOpen{"bindPhoneOpen", true};
// The key is spelled Effct, like the constant. It is matched as text, so its spelling has to agree
// with the configuration letter for letter.
inline constexpr BoolParam kConfigCertificationEffctPay{"certificationEffctPay", true};
inline constexpr BoolParam kConfigCertificationNeedInPay{"certificationNeedInPay", false};
inline constexpr BoolParam kConfigCertificationOpen{"certificationOpen", true};
// The key has a small a in auto, while the constant has a capital one. Copying the constant's
// capitals into the key would make a different key.
inline constexpr BoolParam kConfigCertificationAutoShowInHome{"certificationautoShowInHome", false};
inline constexpr BoolParam kConfigChangeAccountOpen{"changeAccountOpen", true};
inline constexpr BoolParam kConfigChangeHeadOpen{"changeHeadOpen", true};
inline constexpr BoolParam kConfigChangeNicknameOpen{"changeNicknameOpen", true};
inline constexpr BoolParam kConfigChangePasswordOpen{"changePasswordOpen", true};
inline constexpr BoolParam kConfigGameToastOpen{"gameToastOpen", true};
inline constexpr BoolParam kConfigGoldenEggsOpen{"goldenEggsOpen", true};
inline constexpr BoolParam kConfigGoodsOtherInfoOpen{"goodsOtherInfoOpen", true};
inline constexpr BoolParam kConfigHomeExitButtonOpen{"homeExitButtonOpen", true};
inline constexpr BoolParam kConfigHomeIsNeedAb{"homeIsNeedAb", false};
inline constexpr BoolParam kConfigHomeIsShowSingleHall{"homeIsShowSingleHall", false};
inline constexpr BoolParam kConfigIsNeedShowVersion{"isNeedShowVersion", false};
inline constexpr BoolParam kConfigLocalPushOpen{"localPushOpen", true};
// Here too the capitals differ: the key is minigamesOpen, with a small g.
inline constexpr BoolParam kConfigMiniGamesOpen{"minigamesOpen", true};
inline constexpr BoolParam kConfigOnlinePlayerOpen{"onlinePlayerOpen", true};
inline constexpr BoolParam kConfigPackageOpenAd{"packageOpenAd", true};
// Some package switches have a number in the constant and a word in the key: 19, 22, 18, 34 and
// 07. For 37 and 39 the key holds the number as well, so searching the configuration for a package
// number finds only those two.
inline constexpr BoolParam kConfigPackage19Open{"packageOpenDailyFirstRecharege", true};
inline constexpr BoolParam kConfigPackageOpenFirstRecharege{"packageOpenFirstRecharege", true};
inline constexpr BoolParam kConfigPackageOpenHuiGui{"packageOpenHuiGui", true};
inline constexpr BoolParam kConfigPackage37Open{"packageOpenPackage37", true};
inline constexpr BoolParam kConfigPackage39Open{"packageOpenPackage39", true};
inline constexpr BoolParam kConfigPackage22Open{"packageOpenPeakness", true};
inline constexpr BoolParam kConfigPackageOpenPoChan{"packageOpenPoChan", true};
inline constexpr BoolParam kConfigPackage18Open{"packageOpenUnlimitGolde", true};
inline constexpr BoolParam kConfigPackage34Open{"packageOpenXingYun", true};
inline constexpr BoolParam kConfigPackage07Open{"packageOpenZhuanYun", true};
inline constexpr BoolParam kConfigPayIsNeedStoreConfirm{"payIsNeedStoreConfirm", true};
inline constexpr BoolParam kConfigPayIsShowIcon{"payIsShowIcon", true};
inline constexpr BoolParam kConfigPayIsUseButtonMode{"payIsUseButtonMode", true};
inline constexpr BoolParam kConfigPayOpen{"payOpen", true};
inline constexpr BoolParam kConfigPicActionOpen{"picActionOpen", false};
inline constexpr BoolParam kConfigQianyiOpen{"qianyiOpen", false};
inline constexpr BoolParam kConfigRecommendDiscardOpen{"recommendDiscardOpen", true};
inline constexpr BoolParam kConfigShareIsHasLink{"shareIsHasLink", false};
inline constexpr BoolParam kConfigShareOpenQC{"shareOpenQC", false};
inline constexpr BoolParam kConfigShareOpenQQ{"shareOpenQQ", false};
inline constexpr BoolParam kConfigShareOpenWX{"shareOpenWX", false};
inline constexpr BoolParam kConfigShowFightPetInfo{"showFightPetInfo", false};
inline constexpr BoolParam kConfigSignNewbieOpen{"signNewbieOpen", true};
inline constexpr BoolParam kConfigSmsIsNeedConfirm{"smsIsNeedConfirm", false};
// The one constant here without Config in its name, so a search for kConfig passes over it.
inline constexpr BoolParam kSocialCenterOpen{"socialCenterOpen", false};
inline constexpr BoolParam kConfigTeQuanOpen{"teQuanOpen", false};
inline constexpr BoolParam kConfigVipLevelPackageOpen{"vipLevelPackageOpen", true};
inline constexpr BoolParam kConfigYhfOpen{"yhfOpen", true};

// From here the defaults are text, even where they look like numbers. A reader has to parse "1"
// before it can calculate or compare by size.
inline constexpr TextParam kConfigActivityDHZXId{"activityDHZXId", "1"};
inline constexpr TextParam kConfigActivityPopupMode{"activityPopupMode", "1"};
// Mode 1 is a text value, unlike modes 2 to 4 above, which are pairs of switches.
inline constexpr TextParam kConfigAiMode1{"aiMode1", "1"};
inline constexpr TextParam kConfigAuthorizeYoukeType{"authYoukeType", "1"};
inline constexpr TextParam kConfigHomeShowHallId{"homeShowHallId", "0"};
inline constexpr TextParam kConfigPayCancelTitle{"payCancelTitle", ""};
// The three spaces between the two characters belong to the default and widen the title; trimming
// the ends would not remove them.
inline constexpr TextParam kConfigPayConfirmTitle{"payConfirmTitle", "购   买"};
inline constexpr TextParam kConfigPayDefaultType{"payDefaultType", ""};
// Both limits default to the text "-1", and payQuickMinRmb to "6". Compared as text, "10" sorts
// before "6", so limits like these have to be compared as numbers.
inline constexpr TextParam kConfigPayMaxRmb{"payMaxRmb", "-1"};
inline constexpr TextParam kConfigPayMinRmb{"payMinRmb", "-1"};
inline constexpr TextParam kConfigPayOtherIcon{"payOtherIcon", ""};
inline constexpr TextParam kConfigPayOtherIconSmall{"payOtherIconSmall", ""};
inline constexpr TextParam kConfigPayOtherName{"payOtherName", ""};
inline constexpr TextParam kConfigPayQuickMinRmb{"payQuickMinRmb", "6"};
// A printf-style pattern that takes a double: 6.0 gives 6.00元. An int passed for %.2f is undefined
// behaviour in the printf family, so a whole amount needs converting first.
inline constexpr TextParam kConfigPayRmbFormat{"payRmbFormat", "%.2f元"};
// payTypeList is also the beginning of the next two keys, so the three are told apart only when
// the whole key is compared.
inline constexpr TextParam kConfigPayTypeList{"payTypeList", ""};
inline constexpr TextParam kConfigPayTypeListShenHe{"payTypeListShenHe", ""};
inline constexpr TextParam kConfigPayTypeListSupport{"payTypeListSupport", ""};
inline constexpr TextParam kConfigPayWechat{"payWechat", "1"};
inline constexpr TextParam kConfigSmsAccessKey{"smsAccessKey", "朴蔓游戏"};

}  // namespace sg
