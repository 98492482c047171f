// Painters of the casino look shared by the screens: felt, gold-framed panels, glossy buttons,
// stars, rays, chips and coins. Each fills a whole raster; the looks choose sizes and colours.
#pragma once

#include "frontend/raster.h"

namespace brightdraw::frontend {

struct ButtonColours {
  Rgba top;
  Rgba bottom;
};

namespace colours {
inline const ButtonColours kRed{rgb(0xf2454a), rgb(0x8e0b12)};
inline const ButtonColours kGreen{rgb(0x4fd16a), rgb(0x0f6b27)};
inline const ButtonColours kBlue{rgb(0x4f93f2), rgb(0x0d3a8e)};
inline const ButtonColours kPurple{rgb(0xb46cf0), rgb(0x4b1480)};
inline const ButtonColours kGold{rgb(0xffe58a), rgb(0xb27a12)};
inline const ButtonColours kGrey{rgb(0x9aa3ad), rgb(0x3b434c)};
inline const ButtonColours kOrange{rgb(0xffb347), rgb(0xc2560c)};
}  // namespace colours

// Metallic gold down the height y0..y1.
Rgba gold_shade(float y, float y0, float y1);

// Table felt: a lit centre fading to dark edges, with a fine weave.
void paint_felt(Raster& r, Rgba centre, Rgba edge);
// A panel with a gold rim and a dark inner gradient; `radius` in pixels.
void paint_panel(Raster& r, Rgba inner_top, Rgba inner_bottom, float radius, float rim);
// A rounded glossy button body with a gold rim (no label).
void paint_button(Raster& r, const ButtonColours& c, bool round = false);
// A five-pointed star filling the raster, gold with a dark edge.
void paint_star(Raster& r, Rgba light, Rgba deep);
// Light rays from the centre; `turn` rotates them (0..1 of one ray spacing).
void paint_rays(Raster& r, Rgba colour, int rays, float turn);
// A casino chip seen from above.
void paint_chip(Raster& r, Rgba body, Rgba stripes);
// A gold coin, `squash` 0..1 for a spinning coin seen edge-on.
void paint_coin(Raster& r, float squash);
// A soft round glow.
void paint_glow(Raster& r, Rgba colour);

}  // namespace brightdraw::frontend
