// The names of the elements the free-chips page adds to the stages, declared once for the feature and its looks.
#pragma once

namespace brightdraw::bonus::page {

// Gives the names under which build_free_chips_page adds the page's elements to the lobby and the
// tables, and by which the reward code finds them again. The strings are lookup keys, so their
// unusual spellings, such as the triple o in "faceboookshare_freechips", must be kept exactly
// wherever a name is used.
inline constexpr const char* kFreeChips = "free_chips";
inline constexpr const char* kGetFreechipsPage = "get_freechips_page";
inline constexpr const char* kGetFreechipsClose = "get_freechips_close";
inline constexpr const char* kShareGame = "shareGame";
inline constexpr const char* kInvaiting = "invaiting";
inline constexpr const char* kV4vcButton = "v4vc_button";
inline constexpr const char* kFbDisconnect = "fbDisconnect";
inline constexpr const char* kLogoutTemp = "logout_temp";
inline constexpr const char* kFaceboookshareFreechips = "faceboookshare_freechips";
inline constexpr const char* kCoinsForClaimForShare = "coins_for_claim_for_share";
inline constexpr const char* kClaim1 = "claim_1";
inline constexpr const char* kNoFaceboookshareFreechips = "no_faceboookshare_freechips";
inline constexpr const char* kOkAgree = "ok_agree";
inline constexpr const char* kFaceboookinviteFreechips = "faceboookinvite_freechips";
inline constexpr const char* kRewardTxt = "reward_txt";
inline constexpr const char* kCoinsForClaimForInvite = "coins_for_claim_for_invite";
inline constexpr const char* kClaim2 = "claim_2";
inline constexpr const char* kVideoFreechips = "video_freechips";
inline constexpr const char* kCoinsForClaimForVideo = "coins_for_claim_for_video";
// Sits inside video_freechips; its tap handler is attached when that panel pops up and detached by
// the claim.
inline constexpr const char* kClaim6 = "claim_6";

}  // namespace brightdraw::bonus::page
