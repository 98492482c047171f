// The pictures of the court cards and of the joker, drawn as figures: the king (a tall crown, a
// beard, a sceptre), the queen (a tiara, long hair, a rose) and the jack (a feathered cap, a
// halberd), each dressed in the colour of the suit worn on the chest, in a frame that keeps clear of
// the card's corner index and of the top right corner, where the tables lay their marks; and the
// joker's jester, under the joker's letters.
#pragma once

#include "frontend/card_art.h"
#include "frontend/raster.h"

namespace brightdraw::frontend {

enum class Court { Jack, Queen, King };

// `index` is the card's corner index, which the picture leaves bare.
void paint_court(Raster& r, Court court, Suit suit, DeckColours deck, IndexExtent index);
void paint_jester(Raster& r, IndexExtent index);

}  // namespace brightdraw::frontend
