// The game's kinds of lettering. A look picks the kind by what the text is and gives it a size (in
// design pixels, already scaled to its box) and, where it is not the kind's usual one, a colour.
#pragma once

#include "frontend/canvas.h"

namespace brightdraw::frontend::text_style {

inline TextStyle of(Face face, bool shadow, float size, Rgba colour, Align align) {
  TextStyle style;
  style.face = face;
  style.size = size;
  style.colour = colour;
  style.align = align;
  style.shadow = shadow;
  return style;
}

// Titles, prizes and big amounts: serif capitals in gold, lifted off the art by a shadow.
inline TextStyle heading(float size, Rgba colour = rgb(0xffd75e)) {
  return of(Face::SerifBold, true, size, colour, Align::Centre);
}
// Serif letters printed on a plate (a logo on gold): no shadow.
inline TextStyle engraved(float size, Rgba colour) { return of(Face::SerifBold, false, size, colour, Align::Centre); }
// Button labels and values over artwork.
inline TextStyle label(float size, Rgba colour = rgb(0xffffff)) {
  return of(Face::SansBold, true, size, colour, Align::Centre);
}
// Bold words on a flat ground: values in display boxes, labels on pills.
inline TextStyle plain(float size, Rgba colour = rgb(0xffffff)) {
  return of(Face::SansBold, false, size, colour, Align::Centre);
}
// Captions, notes and hints: narrow letters that fit a lot in a line.
inline TextStyle caption(float size, Rgba colour = rgb(0xffffff), Align align = Align::Centre) {
  return of(Face::CondensedBold, false, size, colour, align);
}
// The same over busy artwork.
inline TextStyle raised_caption(float size, Rgba colour = rgb(0xffffff)) {
  return of(Face::CondensedBold, true, size, colour, Align::Centre);
}
// Sentences.
inline TextStyle body(float size, Rgba colour = rgb(0xffffff)) {
  return of(Face::Sans, false, size, colour, Align::Centre);
}
// Text set in columns (the help text, counters): every character as wide as the next.
inline TextStyle fixed(Face face, float size, Rgba colour = rgb(0xffffff), Align align = Align::Centre) {
  return of(face, false, size, colour, align);
}

}  // namespace brightdraw::frontend::text_style
