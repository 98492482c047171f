// The cards of a hand: the deal from a fresh deck, the hold taps, the draw and its reveal, and the
// face-down pause before a new hand. Each step is paced by a one-shot timer and shown by flip tweens
// of the cards' width.
#include "app/game_context.h"
#include "table/deck.h"
#include "table/table_layout.h"
#include "table/table_screen.h"

namespace brightdraw::table {

using engine::Element;
using engine::Point;
using engine::TweenProperty;
namespace el = element;

namespace {

constexpr engine::Millis kFlip = 300;
constexpr double kEdgeOn = 0.3;

}  // namespace

Element& TableScreen::slot(int i) { return stage_->get(std::string(machine_->slots[static_cast<std::size_t>(i)])); }

void TableScreen::narrow(Element& card) { game_.tweens().to(card, TweenProperty::Scale, Point{kEdgeOn, 1}, kFlip); }

void TableScreen::widen(Element& card) { game_.tweens().to(card, TweenProperty::Scale, Point{1, 1}, kFlip); }

void TableScreen::arm_slot_taps(bool armed) {
  const auto handler = handlers().toggle_hold;
  for (int i = 0; i < 5; ++i) {
    if (armed) {
      app::attach(slot(i).on_tap, *this, handler, i);
    } else {
      app::detach(slot(i).on_tap, handler);
    }
  }
}

void TableScreen::clear_holds() {
  for (int i = 0; i < 5; ++i) {
    hand_.hold[static_cast<std::size_t>(i)] = false;
    stage_->get(el::hold_marker(machine_->slots[static_cast<std::size_t>(i)])).visible = false;
  }
}

// The hand timers are shared by the three tables; each carries the handler of the table showing,
// attached when it is started (attaching again changes nothing) and detached when the table is left.
void TableScreen::restart_hand_timer(const engine::TimerHandle& timer,
                                     const app::NamedHandler<void (TableScreen::*)()>& handler) {
  engine::Timer& t = timer.get();
  app::attach(t.on_tick, *this, handler);
  t.restart();
}

void TableScreen::deal_hand() {
  game_.sounds().effect("cards_effect", game_.run.sound_var);
  go_back_position();
  hints_.deal_pressed();
  ranked_holds_.deal_pressed();
  const bool drawing = hand_.count == 1;
  hand_.card_mod_arr.clear();
  hand_.check = 0;
  // The draw is decided at its press, so that a crash during its reveal takes nothing of it away:
  // the betting steps' save then holds the payout and the level counters, and the hand's row follows.
  if (drawing) decide_draw();
  betting_steps_of_deal();
  if (drawing) recorder_.hand_decided(hand_);
  if (!drawing) {
    stage_->get(el::kDeal).visible = true;
    for (int i = 0; i < 5; ++i) slot(i).hold(machine_->back_face);
    build_deck(hand_.shufle_arr, machine_->deck_size());
    for (int i = 0; i < 5; ++i) narrow(slot(i));
    hand_.count = 1;
    arm_deal(false);
    arm_slot_taps(false);
    clear_holds();
    restart_hand_timer(deal_timer_, handlers().reveal_cards);
  } else {
    for (int i = 0; i < 5; ++i) {
      if (!hand_.hold[static_cast<std::size_t>(i)]) slot(i).hold(machine_->back_face);
    }
    arm_slot_taps(false);
    restart_hand_timer(draw_timer_, handlers().narrow_cards_for_draw);
  }
}

void TableScreen::reveal_cards() {
  if (hand_.count == 1) {
    deal_reveal();
  } else {
    draw_reveal();
  }
}

void TableScreen::deal_reveal() {
  arm_bet_buttons(false);
  platform::Random& random = *game_.ports().random;
  hand_.cards.clear();
  for (int i = 0; i < 5; ++i) {
    hand_.cards.emplace_back(take_card(hand_.shufle_arr, random, platform::RandomPurpose::Deck));
    slot(i).hold(hand_.cards.back().code());
  }
  for (int i = 0; i < 5; ++i) widen(slot(i));
  arm_slot_taps(true);
  arm_deal(true);
  hints_.deal_revealed();
  ranked_holds_.deal_revealed();
}

void TableScreen::toggle_hold(int i) {
  game_.click();
  bool& held = hand_.hold[static_cast<std::size_t>(i)];
  held = !held;
  stage_->get(el::hold_marker(machine_->slots[static_cast<std::size_t>(i)])).visible = held;
  go_back_position();
}

void TableScreen::hold_cards(unsigned held) {
  for (int i = 0; i < 5; ++i) {
    const bool keep = (held >> i & 1U) != 0;
    hand_.hold[static_cast<std::size_t>(i)] = keep;
    stage_->get(el::hold_marker(machine_->slots[static_cast<std::size_t>(i)])).visible = keep;
  }
}

void TableScreen::narrow_cards_for_draw() {
  for (int i = 0; i < 5; ++i) {
    if (!hand_.hold[static_cast<std::size_t>(i)]) narrow(slot(i));
  }
  hand_.count = 0;
  arm_deal(false);
  arm_slot_taps(false);
  restart_hand_timer(deal_timer_, handlers().reveal_cards);
}

// The cards not held are taken from the deck in slot order, as the reveal will show them; the rules
// name the final hand and the settlement pays it in the books.
void TableScreen::decide_draw() {
  platform::Random& random = *game_.ports().random;
  hand_.win_array.clear();
  for (int i = 0; i < 5; ++i) {
    const auto s = static_cast<std::size_t>(i);
    hand_.win_array.push_back(hand_.hold[s] ? hand_.cards[s].code()
                                            : take_card(hand_.shufle_arr, random, platform::RandomPurpose::Deck));
  }
  hand_.card_arr = hand_.win_array;
  rules::CardModArr ranks = rules::make_card_mod_arr(machine_->rules, hand_.win_array);
  hand_.check = machine_->rules.evaluate(hand_.card_arr, ranks.span());
  // The rules sort the ranks in place; the field shows them as the rules left them.
  hand_.card_mod_arr.assign(ranks.span().begin(), ranks.span().end());
  pay_decided_hand();
}

void TableScreen::draw_reveal() {
  arm_bet_buttons(false);
  for (int i = 0; i < 5; ++i) {
    const auto s = static_cast<std::size_t>(i);
    if (!hand_.hold[s]) {
      hand_.cards[s] = rules::Card(hand_.card_arr[s]);
      slot(i).hold(hand_.cards[s].code());
    }
  }
  for (int i = 0; i < 5; ++i)
    stage_->get(el::hold_marker(machine_->slots[static_cast<std::size_t>(i)])).visible = false;
  for (int i = 0; i < 5; ++i) widen(slot(i));
  settle();
}

void TableScreen::turn_hand_face_down() {
  for (int i = 0; i < 5; ++i) slot(i).hold(machine_->back_face);
  restart_hand_timer(reset_timer_, handlers().deal_new_hand);
}

void TableScreen::deal_new_hand() { deal_hand(); }

}  // namespace brightdraw::table
