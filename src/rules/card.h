// Card codes shared by the three machines: 1 to 52 in four suit blocks of 13, 53 the joker.
// The rules only ever compare blocks and ranks; `Card` carries a code with its rank, suit and text.
#pragma once

#include <array>
#include <string>

namespace brightdraw::rules {

inline constexpr int kJoker = 53;

// Ranks are code mod 13, so the king is 0 and sorts before the ace.
inline constexpr int kKing = 0;
inline constexpr int kAce = 1;
inline constexpr int kDeuce = 2;
inline constexpr int kTen = 10;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;

// Rank renumbering used where a straight runs up to the ace.
inline constexpr int kKingHigh = 13;
inline constexpr int kAceHigh = 14;

inline constexpr std::array<int, 4> kBlockBounds{13, 26, 39, 52};

constexpr int rank_of(int code) { return code % 13; }

// Suit block 1 to 4: the first bound the code does not exceed. The joker lies in no block (0).
constexpr int block_of(int code) {
  for (int block = 0; block < static_cast<int>(kBlockBounds.size()); ++block) {
    if (code <= kBlockBounds[block]) return block + 1;
  }
  return 0;
}

constexpr bool is_joker(int code) { return code == kJoker; }

// One card of a hand, by its code. The suit is the code's block (1 to 4; 0 for the joker); which
// symbol a block shows is artwork, the text uses the desktop's: spades, hearts, clubs, diamonds.
class Card {
 public:
  constexpr explicit Card(int code) : code_(code) {}

  [[nodiscard]] constexpr int code() const { return code_; }
  [[nodiscard]] constexpr int rank() const { return rank_of(code_); }
  [[nodiscard]] constexpr int suit() const { return block_of(code_); }
  [[nodiscard]] constexpr bool joker() const { return is_joker(code_); }
  // "A♠", "10♥", "K♦", "Joker".
  [[nodiscard]] std::string text() const;

  friend constexpr bool operator==(Card, Card) = default;

 private:
  int code_;
};

// Ten, jack, queen, king or ace: the ranks of a royal flush.
constexpr bool is_royal_rank(int rank) {
  return rank == kTen || rank == kJack || rank == kQueen || rank == kKing || rank == kAce;
}

}  // namespace brightdraw::rules
