// The four-colour deck's switch on the tables.
#include "table/deck_colour_switch.h"

#include "app/named_handler.h"
#include "table/table_screen.h"

namespace brightdraw::table {

namespace handler {
constexpr app::NamedHandler<void (DeckColourSwitch::*)()> toggle_colours{"four_colour_switch_fun",
                                                                         &DeckColourSwitch::toggle_colours};
}  // namespace handler

bool four_colour_deck(app::GameContext& game) { return SettingSwitch(game, kFourColourSetting).on(); }

void DeckColourSwitch::build_stage(engine::Stage& stage) {
  // On the felt under the first card, left of the level bar.
  SettingSwitch::add(stage, kFourColourSetting, engine::Point{130, 505}, 170, 40);
}

void DeckColourSwitch::setup_table() {
  switch_.show(table_.stage());
  app::attach(table_.stage().get(kFourColourSwitch).on_tap, *this, handler::toggle_colours);
}

void DeckColourSwitch::toggle_colours() { switch_.flip(table_.stage()); }

void DeckColourSwitch::dump(nlohmann::json& fields) const {
  if (switch_.on()) fields[kFourColourDeckKey] = 1;
}

}  // namespace brightdraw::table
