// Hands with known indices on each machine, codes in slot order, classified through card_mod_arr
// exactly as the table builds it.
#include <gtest/gtest.h>

#include <array>
#include <span>

#include "rules/machine_rules.h"

namespace brightdraw::rules {
namespace {

// The codes lie in slot order, and the index is the one-based row of that machine's pay table,
// with 0 for no win. The text in cards serves only to name the hand when a check fails.
struct Example {
  std::array<int, 5> codes;
  int index;
  const char* cards;
};

// EXPECT_EQ lets the loop go on after a wrong index, so one run reports every failing hand, each
// named by its trace.
void expect_indices(GameVariant variant, std::span<const Example> examples) {
  const MachineRules& machine = machine_rules(variant);
  for (const Example& example : examples) {
    SCOPED_TRACE(example.cards);
    EXPECT_EQ(classify(machine, example.codes), example.index);
  }
}

TEST(WorkedExamples, JacksOrBetter) {
  // Codes run through four blocks of thirteen, ace first: 40 is 3 * 13 + 1, the ace of block 4, so
  // {40, 49, 50, 51, 52} is a royal flush although its ace comes first. Near misses pin the edges:
  // king, ace, 2, 3, 4 of one block is no sequence and drops to a flush at 5, while jack, queen,
  // king, ace, 2 of mixed blocks drops to 0. A pair of jacks gives 9, a pair of tens 0.
  constexpr Example kExamples[] = {
      {{10, 11, 12, 13, 1}, 1, "ten to ace of block 1"},
      {{40, 49, 50, 51, 52}, 1, "ace, ten, jack, queen, king of block 4, in another order"},
      {{14, 15, 16, 17, 18}, 2, "ace to five of block 2"},
      {{9, 10, 11, 12, 13}, 2, "nine to king of block 1"},
      {{13, 1, 2, 3, 4}, 5, "king, ace, 2, 3, 4 of block 1"},
      {{7, 20, 33, 46, 13}, 3, "four sevens and a king"},
      {{12, 25, 38, 4, 17}, 4, "three queens and two fours"},
      {{13, 26, 39, 3, 16}, 4, "three kings and two threes"},
      {{28, 31, 35, 37, 39}, 5, "2, 5, 9, jack, king of block 3"},
      {{10, 24, 38, 52, 1}, 6, "ten, jack, queen, king, ace of mixed blocks"},
      {{1, 15, 29, 43, 5}, 6, "ace, 2, 3, 4, 5 of mixed blocks"},
      {{11, 25, 39, 1, 15}, 0, "jack, queen, king, ace, 2 of mixed blocks"},
      {{8, 21, 34, 13, 2}, 7, "three eights, a king and a two"},
      {{4, 17, 9, 22, 1}, 8, "two fours, two nines and an ace"},
      {{13, 26, 12, 25, 3}, 8, "two kings, two queens and a three"},
      {{11, 24, 5, 19, 35}, 9, "two jacks, a five, a six and a nine"},
      {{1, 14, 2, 16, 30}, 9, "two aces, a two, a three and a four"},
      {{10, 23, 13, 12, 2}, 0, "two tens, a king, a queen and a two"},
      {{13, 25, 37, 4, 16}, 0, "king, queen, jack, four, three of mixed blocks"},
      // Three jacks are three high pairs, yet the chain has stopped at three of a kind.
      {{11, 24, 37, 3, 5}, 7, "three jacks, a three and a five"},
      {{11, 24, 12, 25, 3}, 8, "two jacks, two queens and a three"},
  };
  expect_indices(GameVariant::JacksOrBetter, kExamples);
}

TEST(WorkedExamples, JokersWild) {
  // Code 53 is the joker, and the best row it can reach wins. With two pairs it makes a full house
  // at 6, with one pair three of a kind at 9, and with four aces five of a kind at 3. Beside
  // unpaired cards it pairs the highest, so a king or an ace gives 11 but a queen gives 0. With 2,
  // 3, 4, 7 it cannot make a straight, because 2 to 7 spans six ranks and five cards cover only
  // five.
  constexpr Example kExamples[] = {
      {{10, 11, 12, 13, 1}, 1, "ten to ace of block 1"},
      {{53, 10, 11, 12, 13}, 2, "joker, ten to king of block 1"},
      {{50, 51, 52, 40, 53}, 2, "jack, queen, king, ace of block 4, joker"},
      {{7, 20, 33, 46, 53}, 3, "four sevens, joker"},
      {{53, 12, 25, 38, 51}, 3, "joker, four queens"},
      {{53, 5, 6, 7, 8}, 4, "joker, five to eight of block 1"},
      {{31, 32, 34, 35, 53}, 4, "5, 6, 8, 9 of block 3, joker"},
      {{53, 1, 2, 3, 4}, 4, "joker, ace to four of block 1"},
      {{1, 14, 27, 12, 53}, 5, "three aces, a queen, joker"},
      {{4, 17, 9, 22, 53}, 6, "two fours, two nines, joker"},
      {{12, 25, 9, 22, 53}, 6, "two queens, two nines, joker"},
      {{53, 28, 31, 35, 37}, 7, "joker, 2, 5, 9, jack of block 3"},
      {{11, 25, 39, 40, 53}, 8, "jack, queen, king, ace of mixed blocks, joker"},
      {{1, 15, 29, 43, 53}, 8, "ace, 2, 3, 4 of mixed blocks, joker"},
      {{14, 2, 3, 4, 53}, 8, "ace of block 2, 2, 3, 4 of block 1, joker"},
      {{3, 16, 5, 19, 53}, 9, "two threes, a five, a six, joker"},
      {{13, 26, 4, 17, 2}, 10, "two kings, two fours, a two"},
      {{53, 13, 17, 32, 48}, 11, "joker, king, 4, 6, 9 of mixed blocks"},
      {{13, 26, 4, 6, 9}, 11, "two kings, 4, 6, 9"},
      {{12, 25, 4, 6, 9}, 0, "two queens, 4, 6, 9"},
      {{53, 12, 17, 32, 48}, 0, "joker, queen, 4, 6, 9 of mixed blocks"},
      {{53, 2, 16, 30, 7}, 0, "joker, 2, 3, 4, 7 of mixed blocks"},
      {{53, 1, 17, 32, 48}, 11, "joker, ace, 4, 6, 9 of mixed blocks"},
      {{53, 1, 14, 27, 40}, 3, "joker, four aces"},
  };
  expect_indices(GameVariant::JokersWild, kExamples);
}

TEST(WorkedExamples, DeucesWild) {
  // The deuces are codes 2, 15, 28 and 41. Three of them with 31 and 33, the 5 and 7 of block 3,
  // make a straight flush at 5; with the 9 and 4 of block 1 they cannot, since those lie five
  // ranks apart, and four of a kind at 6 comes ahead of the flush at 8. A deuce may also stand for
  // its own rank, as in ace to five of block 1. Two natural pairs, or a pair of kings, give 0
  // because this pay table has no row below three of a kind.
  constexpr Example kExamples[] = {
      {{10, 11, 12, 13, 1}, 1, "ten to ace of block 1"},
      {{2, 15, 28, 41, 7}, 2, "four deuces, a seven"},
      {{2, 10, 11, 12, 13}, 3, "deuce, ten to king of block 1"},
      {{15, 28, 1, 12, 13}, 3, "two deuces, ace, queen, king of block 1"},
      {{2, 15, 28, 1, 13}, 3, "three deuces, ace and king of block 1"},
      {{2, 15, 9, 22, 35}, 4, "two deuces, three nines"},
      {{2, 5, 6, 7, 8}, 5, "deuce, five to eight of block 1"},
      {{15, 28, 5, 6, 8}, 5, "two deuces, 5, 6, 8 of block 1"},
      {{2, 15, 28, 31, 33}, 5, "three deuces, 5 and 7 of block 3"},
      {{2, 9, 22, 35, 4}, 6, "deuce, three nines, a four"},
      {{2, 15, 9, 22, 4}, 6, "two deuces, two nines, a four"},
      {{2, 15, 28, 9, 4}, 6, "three deuces, nine and four of block 1"},
      {{2, 9, 22, 4, 17}, 7, "deuce, two nines, two fours"},
      {{7, 20, 33, 4, 17}, 7, "three sevens, two fours"},
      {{2, 27, 31, 35, 37}, 8, "deuce, ace, 5, 9, jack of block 3"},
      {{15, 28, 31, 35, 37}, 8, "two deuces, 5, 9, jack of block 3"},
      {{2, 18, 32, 46, 9}, 9, "deuce, 5, 6, 7, 9 of mixed blocks"},
      {{2, 11, 25, 39, 40}, 9, "deuce, jack, queen, king, ace of mixed blocks"},
      {{2, 1, 16, 30, 44}, 9, "deuce, ace, 3, 4, 5 of mixed blocks"},
      {{15, 28, 5, 19, 34}, 9, "two deuces, 5, 6, 8 of mixed blocks"},
      {{15, 28, 3, 18, 33}, 9, "two deuces, 3, 5, 7 of mixed blocks"},
      {{2, 9, 22, 4, 32}, 10, "deuce, two nines, 4, 6"},
      {{15, 28, 3, 21, 39}, 10, "two deuces, 3, 8, king of mixed blocks"},
      {{8, 21, 34, 4, 6}, 10, "three eights, 4, 6"},
      {{9, 22, 4, 17, 6}, 0, "two nines, two fours, a six"},
      {{2, 9, 17, 32, 51}, 0, "deuce, 9, 4, 6, queen of mixed blocks"},
      {{13, 26, 4, 6, 9}, 0, "two kings, 4, 6, 9"},
      {{2, 1, 3, 4, 5}, 5, "deuce, ace, 3, 4, 5 of block 1"},
  };
  expect_indices(GameVariant::DeucesWild, kExamples);
}

}  // namespace
}  // namespace brightdraw::rules
