// The card pictures, painted in code: the 52 faces, the joker (53), the back faces 54, 55 and 56,
// the entry face 58 and the hold marker.
//
// Suit of each block of 13 codes: 1-13 spades, 14-26 hearts, 27-39 clubs, 40-52 diamonds, so the
// blocks alternate black, red, black, red; the four-colour deck inks clubs green and diamonds blue, so
// that no two suits share a colour. Backs: 54 blue (Deuces Wild and the double-up card),
// 55 red (Jacks or Better), 56 purple (Jokers Wild). Face 58 is the Deuces Wild entry face.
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
inline constexpr int kDeucesEntryFace = 58;

[[nodiscard]] constexpr Suit suit_of(int code) { return static_cast<Suit>((code - 1) / 13); }
[[nodiscard]] constexpr bool is_red(Suit s) { return s == Suit::Hearts || s == Suit::Diamonds; }
// "A", "2" ... "10", "J", "Q", "K" (the rank is code mod 13, the king 0).
[[nodiscard]] std::string rank_label(int code);
// The ink of a suit on a white card.
[[nodiscard]] Rgba suit_ink(Suit s, DeckColours deck);

// Signed distance of a suit symbol of height `size` centred at `c`.
[[nodiscard]] float suit_distance(Suit s, Vec2 p, Vec2 c, float size);
void paint_suit(Raster& r, Suit s, Vec2 c, float size, Rgba colour);

// Paints face `face` (1 to 58) over the whole raster, a card of 5:7 proportions.
void paint_card(Raster& r, TextRenderer& text, int face, DeckColours deck);
// The art cache's key of a face in a deck's colours ("card:12", "card:12:4c"); the backs and the
// joker look the same in both.
[[nodiscard]] std::string face_key(const char* kind, int face, DeckColours deck);
// The hold marker: a "HELD" badge, painted over the whole raster.
void paint_hold_marker(Raster& r, TextRenderer& text);

// Paints a text mask into the raster with its top-left at (x, y).
void paint_text(Raster& r, TextRenderer& text, Face face, int pixel_size, const std::string& s, float x, float y,
                Rgba colour, bool rotate180 = false);
// The same, centred on (cx, cy).
void paint_text_centred(Raster& r, TextRenderer& text, Face face, int pixel_size, const std::string& s, float cx,
                        float cy, Rgba colour);

}  // namespace brightdraw::frontend
