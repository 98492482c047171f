// The statistics page's layout, its choices and its figures as text.
#include "shell/statistics_page.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "app/game_context.h"
#include "app/named_handler.h"
#include "shell/statistics_pictures.h"
#include "table/machine_traits.h"

namespace brightdraw::app {

using engine::Point;
namespace sel = stats_element;

namespace {

constexpr double kPageWidth = 1000;

std::string percent(double rate) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f%%", rate * 100);
  return text.data();
}

std::string coins(double chips) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f", chips);
  return text.data();
}

std::string hand_name(const platform::HandRecord& hand) {
  if (hand.hand_index == 0) return "NO WIN";
  return std::string(rules::machine_rules(hand.machine).pay_table[static_cast<std::size_t>(hand.hand_index - 1)].name);
}

std::string signed_chips(std::int64_t chips) { return (chips > 0 ? "+" : "") + std::to_string(chips); }

// The rare hands players count, one a pay-table row from the top down to four of a kind: how many
// came up against how many perfect play would give over the same hands at their bets.
std::string rare_hands_text(rules::GameVariant machine, const trainer::Tally& t) {
  const auto& pay_table = rules::machine_rules(machine).pay_table;
  std::string text;
  for (std::size_t row = 0; row < pay_table.size(); ++row) {
    const std::size_t index = row + 1;
    text += (row % 2 == 0 ? "\n" : "   ") + std::string(pay_table[row].name) + " " +
            std::to_string(t.final_hand_counts[index]) + " (" + coins(t.expected_final_hands[index]) + " EXPECTED)";
    if (pay_table[row].name == std::string_view("FOUR OF A KIND")) break;
  }
  return text;
}

std::string figures_text(const trainer::Tally& t, const std::optional<rules::GameVariant>& machine) {
  std::string text = "HANDS " + std::to_string(t.hands) + "   BET " + std::to_string(t.coins_bet) + "   WON " +
                     std::to_string(t.net_won()) + " (PAYOUTS " + std::to_string(t.coins_won) + ", DOUBLE-UP " +
                     signed_chips(t.double_up_net) + ")\n";
  text += "RETURN " + percent(t.actual_return()) + "   YOUR HOLDS " + percent(t.chosen_return()) + "   BEST HOLDS " +
          percent(t.best_return()) + "\n";
  text += "MISTAKES " + std::to_string(t.mistakes) + "   COST " + coins(t.mistake_cost) + " COINS";
  if (t.largest_mistake) {
    text += "   LARGEST " + coins(t.largest_mistake->best_value - t.largest_mistake->held_value);
  }
  text += "\n";
  if (t.best_hand) text += "BEST HAND " + hand_name(*t.best_hand) + " (" + std::to_string(t.best_hand->payout) + ")\n";
  text += "DOUBLE-UP CALLS WON " + std::to_string(t.double_up_calls_won) + "   LOST " +
          std::to_string(t.double_up_calls_lost);
  if (machine) text += rare_hands_text(*machine, t);
  return text;
}

std::string count_of(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the reading of the history could not take as it found it; empty when it took everything.
std::string reading_note(const platform::LoadedHands& loaded) {
  std::string note;
  if (loaded.carried_over > 0) {
    note = count_of(loaded.carried_over, "HAND", "HANDS") + " RECOVERED FROM A DAMAGED FILE";
  }
  if (loaded.left_out > 0) {
    note += (note.empty() ? "" : "   ") + count_of(loaded.left_out, "ROW", "ROWS") + " LEFT OUT";
  }
  return note;
}

}  // namespace

// The page's handlers, by their given names.
namespace handler {
using Handler = NamedHandler<void (StatisticsPage::*)()>;
constexpr Handler open_page{"stats_fun", &StatisticsPage::open_page};
constexpr Handler next_machine{"stats_machine_fun", &StatisticsPage::next_machine};
constexpr Handler toggle_period{"stats_period_fun", &StatisticsPage::toggle_period};
constexpr Handler toggle_view{"stats_view_fun", &StatisticsPage::toggle_view};
constexpr Handler close_page{"close_stats_fun", &StatisticsPage::close_page};
}  // namespace handler

StatisticsPage::StatisticsPage(GameContext& game, trainer::PerfectPlay& perfect_play)
    : Component(game), run_started_ms_(game.ports().wall_clock->epoch_ms()), perfect_play_(perfect_play) {}

void StatisticsPage::build_stage(Stages& stages) {
  for (const Screen s : {Screen::Lobby, Screen::JacksOrBetter, Screen::JokersWild, Screen::DeucesWild}) {
    engine::Stage& stage = stages.of(s);
    // The lobby's foot left of HELP; on a table the felt's right edge beside the level bar (the top
    // bar is full), clear of the panels that open over the felt.
    const bool lobby = s == Screen::Lobby;
    stage.add("", sel::kStatsButton, lobby ? Point{1030, 660} : Point{1222, 500}, lobby ? 110 : 104, 70).text = "STATS";
    auto& page = stage.add("", sel::kStatsPage, Point{640, 360}, kPageWidth, 600);
    page.visible = false;
    page.modal = true;  // read and closed before the screen takes touches again
    // The choices below the page's title (clear of the close button), the figures one line each
    // under them; the pictures side by side in the same place.
    stage.add(sel::kStatsPage, sel::kStatsMachine, Point{250, 120}, 380, 70);
    stage.add(sel::kStatsPage, sel::kStatsPeriod, Point{590, 120}, 260, 70);
    stage.add(sel::kStatsPage, sel::kStatsView, Point{850, 120}, 240, 70);
    auto& figures = stage.add(sel::kStatsPage, sel::kStatsFigures, Point{kPageWidth / 2, 370}, 940, 400);
    figures.ignores_touches = true;
    for (const auto& [name, x] : {std::pair{sel::kStatsBalanceChart, 255.0}, std::pair{sel::kStatsHandsChart, 745.0}}) {
      auto& chart = stage.add(sel::kStatsPage, name, Point{x, 375}, 450, 390);
      chart.ignores_touches = true;
      chart.visible = false;
    }
    stage.add(sel::kStatsPage, sel::kCloseStats, Point{kPageWidth - 50, 50}, 70, 70).text = "X";
  }
}

void StatisticsPage::setup_screen() {
  engine::Stage& stage = game_.current_stage();
  stage.get(sel::kStatsPage).visible = false;
  statistics_.reset();
  attach(stage.get(sel::kStatsButton).on_tap, *this, handler::open_page);
  attach(stage.get(sel::kStatsMachine).on_tap, *this, handler::next_machine);
  attach(stage.get(sel::kStatsPeriod).on_tap, *this, handler::toggle_period);
  attach(stage.get(sel::kStatsView).on_tap, *this, handler::toggle_view);
  attach(stage.get(sel::kCloseStats).on_tap, *this, handler::close_page);
}

void StatisticsPage::open_page() {
  game_.click();
  platform::HandHistory* history = game_.ports().hand_history;
  const platform::LoadedHands loaded = history ? history->load_all() : platform::LoadedHands{};
  statistics_ = trainer::compute_statistics(loaded.hands, run_started_ms_, perfect_play_);
  reading_note_ = reading_note(loaded);
  machine_.reset();
  if (is_table(game_.screen())) machine_ = table::machine_of(game_.screen()).rules.variant;
  all_time_ = false;
  pictures_ = false;
  show_figures();
  game_.current_stage().get(sel::kStatsPage).visible = true;
}

void StatisticsPage::next_machine() {
  game_.click();
  // All machines, then each in turn.
  if (!machine_) {
    machine_ = rules::GameVariant{};
  } else if (static_cast<int>(*machine_) + 1 < trainer::kMachineCount) {
    machine_ = static_cast<rules::GameVariant>(static_cast<int>(*machine_) + 1);
  } else {
    machine_.reset();
  }
  show_figures();
}

void StatisticsPage::toggle_period() {
  game_.click();
  all_time_ = !all_time_;
  show_figures();
}

void StatisticsPage::toggle_view() {
  game_.click();
  pictures_ = !pictures_;
  show_figures();
}

void StatisticsPage::close_page() {
  game_.click();
  engine::Stage& stage = game_.current_stage();
  stage.get(sel::kStatsPage).visible = false;
  stage.get(sel::kStatsBalanceChart).text.clear();
  stage.get(sel::kStatsHandsChart).text.clear();
  statistics_.reset();
}

const trainer::Tally& StatisticsPage::shown_tally() const {
  const trainer::Tallies& tallies = all_time_ ? statistics_->all_time : statistics_->this_run;
  return machine_ ? tallies.per_machine[static_cast<std::size_t>(*machine_)] : tallies.overall;
}

void StatisticsPage::show_figures() {
  engine::Stage& stage = game_.current_stage();
  // The machine's button names the machine shown (a tap steps on); the two switches name what a tap
  // shows, and the figures' first line says what they cover.
  stage.get(sel::kStatsMachine).text =
      machine_ ? std::string(rules::machine_rules(*machine_).name) : std::string("ALL MACHINES");
  const char* const period = all_time_ ? "ALL TIME" : "THIS RUN";
  stage.get(sel::kStatsPeriod).text = all_time_ ? "SHOW THIS RUN" : "SHOW ALL TIME";
  stage.get(sel::kStatsView).text = pictures_ ? "SHOW FIGURES" : "SHOW PICTURES";
  engine::Element& figures = stage.get(sel::kStatsFigures);
  figures.visible = !pictures_;
  figures.text = pictures_ ? std::string() : std::string(period) + "\n" + figures_text(shown_tally(), machine_);
  if (!pictures_ && !reading_note_.empty()) figures.text += "\n" + reading_note_;
  // The series only while their pictures show, so the closed view costs nothing to draw or dump.
  engine::Element& balance = stage.get(sel::kStatsBalanceChart);
  engine::Element& hands = stage.get(sel::kStatsHandsChart);
  balance.visible = hands.visible = pictures_;
  balance.text = pictures_ ? stats_picture::balance_text(statistics_->balance) : std::string();
  // The final hands are the chosen machine's own (each machine names its hands); none for all machines.
  hands.text = pictures_ && machine_ ? stats_picture::hand_bars_text(*machine_, shown_tally(), period) : std::string();
}

void StatisticsPage::dump(nlohmann::json& fields) const {
  if (!statistics_) return;
  const trainer::Tally& t = shown_tally();
  fields["statistics"] = {{"machine", machine_ ? static_cast<int>(*machine_) : -1},
                          {"all_time", all_time_},
                          {"pictures", pictures_},
                          {"hands", t.hands},
                          {"coins_bet", t.coins_bet},
                          {"coins_won", t.coins_won},
                          {"double_up_net", t.double_up_net},
                          {"net_won", t.net_won()},
                          {"actual_return", t.actual_return()},
                          {"chosen_return", t.chosen_return()},
                          {"best_return", t.best_return()},
                          {"mistakes", t.mistakes},
                          {"mistake_cost", t.mistake_cost},
                          {"double_up_calls_won", t.double_up_calls_won},
                          {"double_up_calls_lost", t.double_up_calls_lost},
                          {"balance", statistics_->balance}};
}

}  // namespace brightdraw::app
