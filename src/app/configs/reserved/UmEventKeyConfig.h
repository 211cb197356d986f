/*
 * Gives event keys as character arrays, grouped by the number before the first underscore. The
 * part after it tells the events of a group apart, and a few keys have a third level. The keys are
 * plain data: nothing here reports an event or ties a key to the control that would trigger it.
 */
#pragma once

namespace sg {

// Keys of the native analytics service, numbered by screen. The game reports to its own log server instead.
inline constexpr char kSTStartGameTimeConsuming[] = "1_1";
// These are arrays, not string views. Each converts to a terminated const char*, but == on two of
// them compares addresses, so text has to be compared with strcmp or through a string_view. sizeof
// counts the terminator: it is 4 for "1_2".
inline constexpr char kSTAuthorizeSingleClickCount[] = "1_2";
inline constexpr char kSTAuthorizeOnlineClickCount[] = "1_3";
// The only key here without a number. Code that splits a key into a group and an event number
// cannot parse it.
inline constexpr char kSTLoadingTime[] = "loading_time";
// This group uses the word hall instead of a number, and its events are not in numeric order: 1,
// 15, 6, 8, 9, 19, 4. Look through the whole group before giving a number to another event.
inline constexpr char kSTHallHeadClicked[] = "hall_1";
inline constexpr char kSTClickedKefuOfHomeMenu[] = "hall_15";
inline constexpr char kSTHallMessageClicked[] = "hall_6";
inline constexpr char kSTHallBagClicked[] = "hall_8";
inline constexpr char kSTHallStoreClicked[] = "hall_9";
inline constexpr char kSTClickedTitleOfHomeMenu[] = "hall_19";
inline constexpr char kSTHallSettingClicked[] = "hall_4";

inline constexpr char kSTGameQuickClicked[] = "2_1";
inline constexpr char kSTClickedRoomCellOfRoomList[] = "2_2";
inline constexpr char kSTClickedHallOfRoomList[] = "2_3";

inline constexpr char kSTProfileEditHeadClicked[] = "17_1";
inline constexpr char kSTProfileCameraClicked[] = "17_2";
inline constexpr char kSTProfileLocalImageClicked[] = "17_3";
inline constexpr char kSTChangeHeadIconWay[] = "17_4";
inline constexpr char kSTProfileSwitchAccountClicked[] = "17_5";
// The account switch has a third level: 17_11 is the dialog being shown, and 17_11_1 to 17_11_3
// are what follows from it. Cancel is 1 and confirm is 2, the reverse of the password dialog
// below, where confirm (17_8) comes before cancel (17_9).
inline constexpr char kSTSwitchAccountShow[] = "17_11";
inline constexpr char kSTSwitchAccountConfirmClicked[] = "17_11_2";
inline constexpr char kSTSwitchAccountCancelClicked[] = "17_11_1";
inline constexpr char kSTSwitchAccountResult[] = "17_11_3";
// The numbering returns to 17_6 here, since the 17_11 family is placed next to the click that it
// belongs to, 17_5.
inline constexpr char kSTProfileChangePasswordClicked[] = "17_6";
inline constexpr char kSTChangePasswordShow[] = "17_7";
inline constexpr char kSTChangePasswordConfirmClicked[] = "17_8";
inline constexpr char kSTChangePasswordCancelClicked[] = "17_9";
inline constexpr char kSTChangePasswordResult[] = "17_10";

inline constexpr char kSTSettingTabClicked[] = "18_1";
inline constexpr char kSTSettingSwitchBgMusic[] = "18_2";
inline constexpr char kSTSettingSwitchSound[] = "18_3";
inline constexpr char kSTSettingSwitchChat[] = "18_4";
inline constexpr char kSTSettingSwitchSingleClick[] = "18_5";

inline constexpr char kSTClickedGetPointOfVip[] = "19_1";
inline constexpr char kSTClickedLevelInfoSwitchOfVip[] = "19_2";
inline constexpr char kSTClickedGetPointEnterStoreOfVip[] = "19_3";
inline constexpr char kSTClickedGetPointEnterBagOfVip[] = "19_4";

inline constexpr char kSTClickedSubmitOpinionOfKefu[] = "20_1";
inline constexpr char kSTClickedPhoneOfKefu[] = "20_2";
inline constexpr char kSTClickedCancelOfKefu[] = "20_3";
// The call dialog has keys of its own for being shown, confirmed and cancelled. The cancel key
// 20_3 above is a separate event from 20_6.
inline constexpr char kSTCallServiceShow[] = "20_4";
inline constexpr char kSTCallServiceConfirmClicked[] = "20_5";
inline constexpr char kSTCallServiceCancelClicked[] = "20_6";

inline constexpr char kSTTaskGoClicked[] = "21_1";
inline constexpr char kSTTaskAwardClicked[] = "21_2";
inline constexpr char kSTTaskAwardAllTaskClicked[] = "21_3";
inline constexpr char kSTTaskFinished[] = "21_4";
inline constexpr char kSTAchieveGoClicked[] = "21_5";

inline constexpr char kSTClickedTabOfTitle[] = "22_1";
inline constexpr char kSTClickedChangeOfTitle[] = "22_2";
inline constexpr char kSTClickedUnloadOfTitle[] = "22_3";
inline constexpr char kSTTitleDone[] = "22_4";

// The numbers of this group run from 23_1 to 23_21 without a gap. 23_1 is also the beginning of
// 23_10 to 23_19, so a filter by prefix would count those events as tab clicks; compare the whole
// key.
inline constexpr char kSTBagTabClicked[] = "23_1";
inline constexpr char kSTBagStoreClicked[] = "23_2";
inline constexpr char kSTClickedMergeOfItemDetailed[] = "23_3";
inline constexpr char kSTMergeConfirmClicked[] = "23_4";
inline constexpr char kSTMergeCancelClicked[] = "23_5";
inline constexpr char kSTMergeShow[] = "23_6";
// Success and failure have separate keys rather than one key with a result, here for merging and
// at 23_13 and 23_14 for selling. The equipment change below uses a single result key instead.
inline constexpr char kSTMergeItemSucc[] = "23_7";
inline constexpr char kSTMergeItemFial[] = "23_8";
inline constexpr char kSTBagMerge[] = "23_9";
// Selling takes two steps with a key each: 23_10 for the click in the item's details, then 23_11
// or 23_12 for the answer in the alert.
inline constexpr char kSTClickedSaleOfItemDetailed[] = "23_10";
inline constexpr char kSTClickedSaleOfItemSaleAlert[] = "23_11";
inline constexpr char kSTClickedCancelOfItemSaleAlert[] = "23_12";
inline constexpr char kSTItemSaleSucc[] = "23_13";
inline constexpr char kSTItemSaleFial[] = "23_14";
inline constexpr char kSTClickedEquipOfItemDetailed[] = "23_15";
inline constexpr char kSTBagEquipClicked[] = "23_16";
inline constexpr char kSTClickedPlusOfBagEquip[] = "23_17";
inline constexpr char kSTClickedPlusOfTableEquip[] = "23_18";
inline constexpr char kSTChangeEquipResult[] = "23_19";
inline constexpr char kSTBagChangeEquip[] = "23_20";
inline constexpr char kSTUnloadEquipOfScene[] = "23_21";

// The bare group name stands for the first event, 24_1, and not for the group as a whole.
inline constexpr char kSTStore[] = "24_1";
inline constexpr char kSTStoreGoodsClicked[] = "24_2";
inline constexpr char kSTDiamondBuyShow[] = "24_3";
inline constexpr char kSTDiamondBuyBTNClicked[] = "24_4";

inline constexpr char kSTNoticeConfirmClicked[] = "25_1";
// The network error has one key for being shown and one for each of two choices, so 25_2 can be
// set against the sum of 25_3 and 25_4.
inline constexpr char kSTNetErrorShow[] = "25_2";
inline constexpr char kSTNetErrorSingleClicked[] = "25_3";
inline constexpr char kSTNetErrorLoginClicked[] = "25_4";
inline constexpr char kSTLoadMiniResResult[] = "25_5";
// The three answers to the overdue alert follow, but the list has no key for the alert being
// shown.
inline constexpr char kSTClickedEnterBagOfEquipOverdueAlert[] = "25_6";
inline constexpr char kSTClickedEnterStroeOfEquipOverdueAlert[] = "25_7";
inline constexpr char kSTClickedCloseOfEquipOverdueAlert[] = "25_8";

inline constexpr char kSTGameMoreClicked[] = "26_1";
inline constexpr char kSTGameChatClicked[] = "26_2";
inline constexpr char kSTClickedTabOfTableFace[] = "26_3";
inline constexpr char kSTChatCommon[] = "26_4";
// The constant has UM after kST, unlike its neighbours, so a search for kSTClicked does not find
// it.
inline constexpr char kSTUMClickedSendOfTableChat[] = "26_5";
inline constexpr char kSTChatEMO[] = "26_6";
inline constexpr char kSTGameWaitWinClicked[] = "26_7";
inline constexpr char kSTGameSettleClicked[] = "26_8";
inline constexpr char kSTGameEquipClicked[] = "26_9";
inline constexpr char kSTGameBoxClicked[] = "26_10";
inline constexpr char kSTShareClicked[] = "26_11";
inline constexpr char kSTGameContinueClicked[] = "26_12";
inline constexpr char kSTClickedPlaySettleInfoCell[] = "26_13";
inline constexpr char kSTGameDownRoom[] = "26_14";
inline constexpr char kSTGameUpRoom[] = "26_15";
inline constexpr char kSTGameBroke[] = "26_16";
inline constexpr char kSTGameConfirmLose[] = "26_17";
// The last four keys name separate cases of one kind of event, so a total for BeChowWin is the sum
// of 26_18 to 26_21. The highest number used in this group is 21.
inline constexpr char kSTTwoModelBeChowWin[] = "26_18";
inline constexpr char kSTDazongBeChowWin[] = "26_19";
inline constexpr char kSTXLCHBeChowWin[] = "26_20";
inline constexpr char kSTFKXZBeChowWin[] = "26_21";

}  // namespace sg
