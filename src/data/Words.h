// String ids of the words that popups share.
#pragma once

namespace word {

inline constexpr int kOk = 10;
inline constexpr int kYes = 11;
inline constexpr int kNo = 12;
inline constexpr int kCancel = 13;
inline constexpr int kGetItFree = 50780007;
inline constexpr int kExitGame = 99000000;
inline constexpr int kExitQuestion = 99000001;
inline constexpr int kNetworkFailed = 99000020;
inline constexpr int kRetry = 99000980;
inline constexpr int kIgnore = 99000981;
inline constexpr int kNetworkTitle = 99000991;

}  // namespace word
