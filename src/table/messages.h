// The texts of the table's message line `comments`.
#pragma once

namespace brightdraw::table::message {

inline constexpr const char* kPlaceYourBet = "PLACE YOUR BET";
inline constexpr const char* kInsufficientBalance = "INSUFFICIENT BALANCE";
inline constexpr const char* kGoodLuck = "GOOD LUCK !!!";
inline constexpr const char* kSorry = "SORRY TRY NEXT TIME";
inline constexpr const char* kYouWin = "CONGRATULATIONS YOU WIN!!!";
inline constexpr const char* kBetOrDeal = "YOU CAN EITHER MAKE 'BET' OR 'DEAL'";

}  // namespace brightdraw::table::message
