// The arrangements of the screens a front-end may choose: the layout tables' own on a wide screen,
// the same with finger-sized buttons on a phone held sideways, and an upright one (a taller than
// wide design area) for a phone held upright. Only the front-end chooses; the game never knows.
#pragma once

namespace brightdraw::frontend {

enum class Arrangement { Wide, Sideways, Upright };

// The design area the screens are laid out in, in design units.
struct DesignArea {
  double width = 1280;
  double height = 720;
};

inline constexpr DesignArea kWideArea{1280, 720};
inline constexpr DesignArea kUprightArea{720, 1280};

constexpr DesignArea design_area(Arrangement a) { return a == Arrangement::Upright ? kUprightArea : kWideArea; }

// On a phone (sideways or upright) the design area is drawn at about 0.54 CSS pixels a unit, so a
// finger's 44 CSS pixels take 82 units and a readable 11 CSS pixels of text 20.5 units (21 leaves room
// for the rounding of a text's size to whole pixels).
inline constexpr double kFingerUnits = 82;
inline constexpr float kLeastPhoneText = 21.f;

constexpr bool on_phone(Arrangement a) { return a != Arrangement::Wide; }

// The least text size a look may draw at in the arrangement (0: any).
constexpr float least_text(Arrangement a) { return on_phone(a) ? kLeastPhoneText : 0.f; }

// Below this many CSS pixels of height a wide design area's buttons are smaller than a finger.
inline constexpr double kSidewaysBelowCssHeight = 540;

// The page's choice for a canvas of `css_width` x `css_height` CSS pixels: upright when it is
// taller than wide, sideways when it is wide but short, else the wide arrangement.
constexpr Arrangement arrangement_for(double css_width, double css_height) {
  if (css_height > css_width) return Arrangement::Upright;
  return css_height < kSidewaysBelowCssHeight ? Arrangement::Sideways : Arrangement::Wide;
}

}  // namespace brightdraw::frontend
