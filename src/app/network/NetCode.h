#pragma once

/// Result codes as response handlers see them: the wire's 0 has become `OK`.
namespace sg::NetCode {

inline constexpr int OK = 200;
inline constexpr int UNKNOWN = 400;
inline constexpr int REQUEST_NOT_FOUND = 404;
inline constexpr int TOKEN_AUTH_FAIL = 500;
inline constexpr int TOKEN_TIMEOUT = 501;
inline constexpr int PARAMTER_ERROR = 502;

inline constexpr int AUTH_EXPIRED = 2;
inline constexpr int LOGIN_REFUSED = 40;
inline constexpr int UNKNOWN_ACCOUNT = 44;
inline constexpr int LOGGED_IN_ELSEWHERE = 52;
/// The request layer toasts this one itself, so handlers don't.
inline constexpr int NETWORK_TROUBLE = 300;
/// The client's own: "FetchData" succeeded but named no player.
inline constexpr int NO_PLAYER_DATA = 301;
/// The client's own: a diamond change whose reply was lost, and which the server's balance shows it did not
/// make.
inline constexpr int NOT_TAKEN = 302;
/// The client's own: a success whose data are not of its message's shape, such as a list that is missing or
/// is no list, or a reply to a fetch that cannot be read at all. Handlers take it as any other refusal.
inline constexpr int MISSHAPEN = 299;

namespace SIGN_ROULETTE {
inline constexpr int DATA_LOSE = 15001;
inline constexpr int DRAW_ALREADY = 15002;
inline constexpr int AWARD_ALREADY = 15003;
}  // namespace SIGN_ROULETTE

}  // namespace sg::NetCode
