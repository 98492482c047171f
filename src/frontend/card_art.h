// The card pictures, painted in code: the 52 faces, the joker (53), the backs 54, 55, 56 and 58,
// and the hold marker.
//
// Suit of each block of 13 codes: 1-13 spades, 14-26 hearts, 27-39 clubs, 40-52 diamonds, so the
// blocks alternate black, red, black, red; the four-colour deck inks clubs green and diamonds blue, so
// that no two suits share a colour. Backs: 54 blue (Deuces Wild and the double-up card),
// 55 red (Jacks or Better), 56 purple (Jokers Wild), 58 navy and gold (the Deuces Wild table's
// cards before the first deal).
#pragma once

#include <string>

#include "frontend/raster.h"
#include "frontend/text.h"

namespace brightdraw::frontend {

enum class Suit { Spades, Hearts, Clubs, Diamonds };
enum class DeckColours { Two, Four };

inline constexpr int kJokerFace = 53;
inline constexpr int kBlueBack = 54;
inline constexpr int kRedBack = 55;
inline constexpr int kPurpleBack = 56;
inline constexpr int kNavyBack = 58;

[[nodiscard]] constexpr Suit suit_of(int code) { return static_cast<Suit>((code - 1) / 13); }
[[nodiscard]] constexpr bool is_red(Suit s) { return s == Suit::Hearts || s == Suit::Diamonds; }
// "A", "2" ... "10", "J", "Q", "K" (the rank is code mod 13, the king 0).
[[nodiscard]] std::string rank_label(int code);
// The ink of a suit on a white card.
[[nodiscard]] Rgba suit_ink(Suit s, DeckColours deck);

// Signed distance of a suit symbol of height `size` centred at `c`.
[[nodiscard]] float suit_distance(Suit s, Vec2 p, Vec2 c, float size);
void paint_suit(Raster& r, Suit s, Vec2 c, float size, Rgba colour);

// How far a face's corner index (the rank over a small suit; the joker's letters) reaches from the
// card's top left corner, in pixels of a card `w` x `h`. The pictures keep out of it.
struct IndexExtent {
  float right = 0;
  float bottom = 0;
};
[[nodiscard]] IndexExtent index_extent(TextRenderer& text, int face, float w, float h);

// Paints face `face` (1 to 58) over the whole raster, a card of 5:7 proportions. `wild` adds the
// WILD mark of a machine's wild cards (the joker always carries it).
void paint_card(Raster& r, TextRenderer& text, int face, DeckColours deck, bool wild = false);
// The art cache's key of a face in a deck's colours and with or without the wild mark ("card:12",
// "card:12:4c", "card:2:wild"); the backs and the joker look the same in both.
[[nodiscard]] std::string face_key(const char* kind, int face, DeckColours deck, bool wild = false);
// The hold marker: a "HELD" badge, painted over the whole raster.
void paint_hold_marker(Raster& r, TextRenderer& text);

// Paints a text mask into the raster with its top-left at (x, y).
void paint_text(Raster& r, TextRenderer& text, Face face, int pixel_size, const std::string& s, float x, float y,
                Rgba colour, bool rotate180 = false);
// The same, centred on (cx, cy).
void paint_text_centred(Raster& r, TextRenderer& text, Face face, int pixel_size, const std::string& s, float cx,
                        float cy, Rgba colour);

}  // namespace brightdraw::frontend
