/*
 * Gives the names of a message protocol as compile-time string views, in three blocks: requests,
 * one event, and pushes. The constants' prefixes REQUEST_, EVENT_ and ON_ tell the blocks apart;
 * in the strings themselves only the pushes are marked, by a leading on_. The views point at
 * string literals, so they stay valid for the whole run and may be stored without copying the
 * text. Nothing here sends, registers or dispatches a message.
 */
#pragma once

#include <string_view>

namespace sg {

// The names of the operator's older game protocol: its requests, one event and the pushes that its servers
// sent unasked. This game sends none of these requests, and only the listeners of app/network/publish refer
// to any of the pushes.

inline constexpr std::string_view REQUEST_USER_LOGIN = "usr_login";
// Login, registration and the token request start with usr_, while the requests for user data
// start with user_. Lower-casing the constant's name would give user_register, which is a
// different message name, so the string has to be taken from the constant.
inline constexpr std::string_view REQUEST_USER_REGISTER = "usr_register";
inline constexpr std::string_view REQUEST_USER_INFO = "user_info";
inline constexpr std::string_view REQUEST_USER_SELF_INFO = "user_self_info";
// The string shares no word with the constant. In a log of messages the text to look for is
// usr_auth_token, not connect_entry.
inline constexpr std::string_view REQUEST_CONNECT_ENTRY = "usr_auth_token";
inline constexpr std::string_view REQUEST_USER_GET_RELIEF_INFO = "user_get_relief_info";
inline constexpr std::string_view REQUEST_USER_GET_RELIEF_AWARD = "user_get_relief_award";
// This pair ends in _new, and only the second string contains get_, so neither can be built from
// the other by swapping info for award.
inline constexpr std::string_view REQUEST_USER_SIGN_INFO_NEW = "user_sign_info_new";
inline constexpr std::string_view REQUEST_USER_GET_SIGN_AWARD_NEW = "user_get_sign_award_new";
inline constexpr std::string_view REQUEST_USER_SETTING_PASSWORD = "user_setting_password";
inline constexpr std::string_view REQUEST_USER_SETTING_INFO = "user_setting_info";
inline constexpr std::string_view REQUEST_RESOURCE_UPLOAD_REVIEW_IMAGE = "resource_upload_review_image";
inline constexpr std::string_view REQUEST_USER_VIP_LEVEL_PACKAGE_GET_INFO = "user_vip_level_package_get_info";
inline constexpr std::string_view REQUEST_USER_VIP_LEVEL_PACKAGE_AWARD = "user_vip_level_package_award";
// This string begins with the whole of the next one, user_get_newbie_gift. Equality of string
// views compares the length as well as the characters and keeps the two apart; a test for the
// prefix user_get_newbie_gift would accept both. The same holds for package_common_trigger and
// package_common_trigger_ex.
inline constexpr std::string_view REQUEST_USER_GET_NEWBIE_GIFT_INFO = "user_get_newbie_gift_info";
inline constexpr std::string_view REQUEST_USER_GET_NEWBIE_GIFT = "user_get_newbie_gift";
inline constexpr std::string_view REQUEST_USER_GET_MARQUEE_INFO = "user_get_marquee_info";
inline constexpr std::string_view REQUEST_USER_GET_NOTICE_INFO = "user_get_notice_info";
inline constexpr std::string_view REQUEST_USER_QUESTION = "user_question";
inline constexpr std::string_view REQUEST_USER_EXCHANGE_CODE = "user_exchange_code";
inline constexpr std::string_view REQUEST_USER_GET_ACTIVITY_AWARD = "user_get_activity_award";
inline constexpr std::string_view REQUEST_USER_GET_ACTIVITY_LIST = "user_get_activity_list";
// From here to the template request the strings start with activity_tcp_, while the two activity
// requests just above start with user_get_activity_. Selecting activity messages by their first
// word therefore finds only part of them.
inline constexpr std::string_view REQUEST_ACTIVITY_TCP_GET_RECHARGE_CARNIVAL_INFO =
    "activity_tcp_get_recharge_carnival_info";
inline constexpr std::string_view REQUEST_ACTIVITY_TCP_GET_RECHARGE_CARNIVAL_AWARD =
    "activity_tcp_get_recharge_carnival_award";
inline constexpr std::string_view REQUEST_ACTIVITY_TCP_GET_MONEY_POOL_INFO =
    "activity_tcp_get_money_pool_info";
inline constexpr std::string_view REQUEST_ACTIVITY_TCP_GET_MONEY_POOL_RANK =
    "activity_tcp_get_money_pool_rank";
inline constexpr std::string_view REQUEST_ACTIVITY_TCP_GET_DIAMOND_GOLD_INFO =
    "activity_tcp_get_diamond_gold_info";
inline constexpr std::string_view REQUEST_ACTIVITY_TCP_DIAMOND_TO_GOLD = "activity_tcp_diamond_to_gold";
inline constexpr std::string_view REQUEST_ACTIVITY_TCP_GET_TEMPLATE_INFO_EX =
    "activity_tcp_get_template_info_ex";
// The next two strings differ by the single word time in the middle, so a mix-up of the constants
// compiles without complaint and shows only in the name that is sent.
inline constexpr std::string_view REQUEST_BACKPACK_SALE_ITEM = "backpack_sale_item";
inline constexpr std::string_view REQUEST_BACKPACK_SALE_TIME_ITEM = "backpack_sale_time_item";
inline constexpr std::string_view REQUEST_BACKPACK_GET_INFO = "backpack_get_info";
inline constexpr std::string_view REQUEST_BACKPACK_MERGE_FRAGMENT = "backpack_merge_fragment";
// uninstall_equip contains install_equip, just as coupon_unlock_order further down contains
// lock_order. A substring search for the first form finds both, so only a comparison of the whole
// string tells an action from its reverse.
inline constexpr std::string_view REQUEST_BACKPACK_INSTALL_EQUIP = "backpack_install_equip";
inline constexpr std::string_view REQUEST_BACKPACK_UNINSTALL_EQUIP = "backpack_uninstall_equip";
inline constexpr std::string_view REQUEST_BACKPACK_GET_EQUIP_INFO = "backpack_get_equip_info";
inline constexpr std::string_view REQUEST_BACKPACK_ADD_ITEMS = "backpack_add_items";
inline constexpr std::string_view REQUEST_BACKPACK_USE_ITEM = "backpack_use_item";
inline constexpr std::string_view REQUEST_BACKPACK_EXCHANGE_HUAFEI = "backpack_exchange_huafei";
inline constexpr std::string_view REQUEST_BACKPACK_EXCHANGE_REAL = "backpack_exchange_real";
inline constexpr std::string_view REQUEST_BACKPACK_GET_CONFIG = "backpack_get_config";
inline constexpr std::string_view REQUEST_BACKPACK_COUPON_LOCK_ORDER = "backpack_coupon_lock_order";
inline constexpr std::string_view REQUEST_BACKPACK_COUPON_UNLOCK_ORDER = "backpack_coupon_unlock_order";
inline constexpr std::string_view REQUEST_USER_GET_TASK_INFO = "user_get_task_info";
inline constexpr std::string_view REQUEST_USER_GET_TASK_AWARD = "user_get_task_award";
inline constexpr std::string_view REQUEST_USER_GET_ALL_TASK_AWARD = "user_get_all_task_award";
inline constexpr std::string_view REQUEST_USER_GET_ACHIEVEMENT_INFO = "user_get_achievement_info";
inline constexpr std::string_view REQUEST_USER_GET_ACHIEVEMENT_AWARD = "user_get_achievement_award";
inline constexpr std::string_view REQUEST_SHOPPING_GET_ORDER = "shopping_get_order";
inline constexpr std::string_view REQUEST_SHOPPING_BUY_GOODS = "shopping_buy_goods";
inline constexpr std::string_view REQUEST_SHOPPING_GET_PAY_RECORD = "shopping_get_pay_record";
inline constexpr std::string_view REQUEST_SHOPPING_GET_LUCK_AWARD = "shopping_get_luck_award";
inline constexpr std::string_view REQUEST_SHOPPING_GET_LUCK_COUNT = "shopping_get_luck_count";
inline constexpr std::string_view REQUEST_MESSAGE_GET_NUM = "message_get_num";
inline constexpr std::string_view REQUEST_MESSAGE_GET_SYS = "message_get_sys";
inline constexpr std::string_view REQUEST_MESSAGE_SEND_SYS = "message_send_sys";
inline constexpr std::string_view REQUEST_MESSAGE_GET_AWARD = "message_get_award";
inline constexpr std::string_view REQUEST_MESSAGE_GET_ALL_AWARD = "message_get_all_award";
// The _v3 belongs to the name: event_client_event alone is not in this list, and the counting
// request below has no version in its string.
inline constexpr std::string_view REQUEST_EVENT_CLIENT_EVENT_V3 = "event_client_event_v3";
inline constexpr std::string_view REQUEST_EVENT_CLIENT_EVENT_COUNT = "event_client_event_count";
inline constexpr std::string_view REQUEST_SEAT_GET_TREASURE = "seat_get_treasure";
inline constexpr std::string_view REQUEST_SEAT_OPEN_TREASURE = "seat_open_treasure";
// The one request string without an underscore. Code that takes the text before the first
// underscore as the message's module gets npos from find('_') here and must handle that case.
inline constexpr std::string_view REQUEST_NET_HEADBEAT = "keepalive";
inline constexpr std::string_view REQUEST_SEAT_ACTION = "seat_action";
inline constexpr std::string_view REQUEST_SEAT_HOST = "seat_host";
inline constexpr std::string_view REQUEST_SEAT_NOHOST = "seat_nohost";
inline constexpr std::string_view REQUEST_SEAT_LACK = "seat_lack";
inline constexpr std::string_view REQUEST_SEAT_CONFIRM_LOSE = "seat_confirm_lose";
// Enter, change and ready carry _new in the request, but the pushes on_seat_enter and
// on_seat_ready do not. Putting on_ before seat_enter_new gives on_seat_enter_new, which is no
// name in this list.
inline constexpr std::string_view REQUEST_SEAT_ENTER_NEW = "seat_enter_new";
inline constexpr std::string_view REQUEST_SEAT_CHANGE_NEW = "seat_change_new";
inline constexpr std::string_view REQUEST_SEAT_GET_CONFIG = "seat_get_config";
inline constexpr std::string_view REQUEST_SEAT_RESTORE = "seat_restore";
inline constexpr std::string_view REQUEST_SEAT_FORCE_LEAVE = "seat_force_leave";
inline constexpr std::string_view REQUEST_SEAT_LEAVE = "seat_leave";
inline constexpr std::string_view REQUEST_SEAT_READY_NEW = "seat_ready_new";
inline constexpr std::string_view REQUEST_SEAT_CHAT = "seat_chat";
inline constexpr std::string_view REQUEST_SEAT_WEAK_SETTLE = "seat_weak_settle";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_PROFILE = "rankmatch_get_profile";
inline constexpr std::string_view REQUEST_RANKMATCH_SIGN_UP = "rankmatch_sign_up";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_INFO_CONFIG = "rankmatch_get_info_config";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG = "rankmatch_get_model_list_config";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG = "rankmatch_get_round_list_config";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_RANK_CONFIG = "rankmatch_get_rank_config";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_RANK_LIST = "rankmatch_get_rank_list";
// This constant and the next hold the same string, friend_detail_info. By name alone the two
// requests cannot be told apart, and as case keys or entries of one map they collide: a std::map
// would keep a single entry for both.
inline constexpr std::string_view REQUEST_RANKMATCH_GET_PLAYER_DETAIL = "friend_detail_info";
inline constexpr std::string_view REQUEST_RANK_GET_PLAYER_DETAIL = "friend_detail_info";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_ROOM_CONFIG = "rankmatch_get_room_config";
inline constexpr std::string_view REQUEST_PACKAGE_GET_CONDITIONS = "package_get_conditions";
inline constexpr std::string_view REQUEST_PACKAGE_HUIGUI_GET_INFO = "package_huigui_get_info";
inline constexpr std::string_view REQUEST_PACKAGE_HUIGUI_GET_SIGN_AWARD = "package_huigui_get_sign_award";
inline constexpr std::string_view REQUEST_PACKAGE_COMMON_TRIGGER = "package_common_trigger";
inline constexpr std::string_view REQUEST_PACKAGE_COMMON_TRIGGER_EX = "package_common_trigger_ex";
inline constexpr std::string_view REQUEST_PACKAGE_COMMON_GET_INFO = "package_common_get_info";
inline constexpr std::string_view REQUEST_PACKAGE_REFUSE = "package_refuse";
inline constexpr std::string_view REQUEST_USER_GET_RED_INFO = "user_get_red_info";
inline constexpr std::string_view REQUEST_SURPASS_GET_INFO = "surpass_get_info";
inline constexpr std::string_view REQUEST_SURPASS_SIGN_UP = "surpass_sign_up";
inline constexpr std::string_view REQUEST_SURPASS_CLEAR = "surpass_clear";
inline constexpr std::string_view REQUEST_SURPASS_CHECK = "surpass_check";
// The string has the same spelling as the constant, activie. A match depends on the exact letters,
// so a change to the constant's name must leave the string alone.
inline constexpr std::string_view REQUEST_SURPASS_SET_ACTIVIE_DAY = "surpass_set_activie_day";

// The string starts with seat_, as the seat requests do, and lacks the on_ of the pushes. A
// dispatcher that recognises unrequested messages by on_ would not pick this one out.
inline constexpr std::string_view EVENT_RESPONSE_HALL_ONLINE_NUM = "seat_hall_online_number";

inline constexpr std::string_view ON_SEAT_LAST_ACTION = "on_seat_last_action";
inline constexpr std::string_view ON_SEAT_START = "on_seat_start";
// Host, nohost, lack, confirm_lose, leave, force_leave and chat are each the request's string with
// on_ in front: seat_host gives on_seat_host. The other seat pushes have no such counterpart among
// the requests, so the pairing cannot be computed for all of them.
inline constexpr std::string_view ON_SEAT_HOST = "on_seat_host";
inline constexpr std::string_view ON_SEAT_NOHOST = "on_seat_nohost";
inline constexpr std::string_view ON_SEAT_LACK = "on_seat_lack";
inline constexpr std::string_view ON_SEAT_CONFIRM_LOSE = "on_seat_confirm_lose";
inline constexpr std::string_view ON_SEAT_READY = "on_seat_ready";
inline constexpr std::string_view ON_SEAT_SETTLE = "on_seat_settle";
inline constexpr std::string_view ON_SEAT_REAL_TIME_SETTLE = "on_seat_real_time_settle";
inline constexpr std::string_view ON_SEAT_ENTER = "on_seat_enter";
inline constexpr std::string_view ON_SEAT_LEAVE = "on_seat_leave";
inline constexpr std::string_view ON_SEAT_FORCE_LEAVE = "on_seat_force_leave";
inline constexpr std::string_view ON_SEAT_FLOW = "on_seat_flow";
inline constexpr std::string_view ON_SEAT_CHAT = "on_seat_chat";
// Achievement, task and VIP pushes start with on_usr_, while the pushes for level, items, gold and
// others start with on_user_. A filter on on_user_ misses these three.
inline constexpr std::string_view ON_USR_ACHIEVEMENT = "on_usr_achievement";
inline constexpr std::string_view ON_USR_TASK = "on_usr_task";
// Shop pushes say shop where the requests say shopping: on_shop_luck_award stands beside
// shopping_get_luck_award.
inline constexpr std::string_view ON_SHOP_ORDER = "on_shop_order";
inline constexpr std::string_view ON_SYS_MARQUEE_INFO = "on_sys_marquee_info";
// The string stops at vip; POINT_CHANGE is in the constant only. A handler keyed by
// on_usr_vip_point_change would match nothing here.
inline constexpr std::string_view ON_USR_VIP_POINT_CHANGE = "on_usr_vip";
inline constexpr std::string_view ON_USER_LEVELUP = "on_user_levelup";
inline constexpr std::string_view ON_TITLE = "on_title";
inline constexpr std::string_view ON_SHOP_LUCK_AWARD = "on_shop_luck_award";
inline constexpr std::string_view ON_ACTIVITY_ADD = "on_activity_add";
inline constexpr std::string_view ON_USER_ITEMS = "on_user_items";
inline constexpr std::string_view ON_USER_GOLD = "on_user_gold";
inline constexpr std::string_view ON_RANKMATCH_PROFILE_UPDATE = "on_rankmatch_profile_update";
inline constexpr std::string_view ON_PACKAGE_ZHUANYUN_ACHIEVE = "on_package_zhuanyun_achieve";
inline constexpr std::string_view ON_PACKAGE_CHARGE_RELAY_UPDATE_STATUS =
    "on_package_charge_relay_update_status";
inline constexpr std::string_view ON_USER_SYSTEM_INFO = "on_user_system_info";
inline constexpr std::string_view ON_USER_ICON_CHANGE = "on_user_icon_change";
inline constexpr std::string_view ON_USER_INFO = "on_user_info";
inline constexpr std::string_view ON_RECHARGE_CARNIVAL_STATUS = "on_recharge_carnival_status";
inline constexpr std::string_view ON_MONEY_POOL_RANK_UPDATE = "on_money_pool_rank_update";
inline constexpr std::string_view ON_USER_RED_RECHARGE = "on_user_red_recharge";
inline constexpr std::string_view ON_SURPASS_INFO = "on_surpass_info";
// The digits read 02022 in the constant and in the string alike. Dropping the leading 0 gives a
// name that does not equal this one.
inline constexpr std::string_view ON_USER_SIGN02022_STATUS = "on_user_sign02022_status";

}  // namespace sg
