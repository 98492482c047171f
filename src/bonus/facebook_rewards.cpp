// The free-chips page's Facebook half: opening and closing the page, the share and invite rewards
// with their panels and timers, and log-out. Answers of the client arrive later and act on the
// screen that shows when they come.
#include "bonus/facebook_rewards.h"

#include <algorithm>

#include "app/chip_arithmetic.h"
#include "app/free_chips_button_name.h"
#include "app/game_context.h"
#include "app/named_handler.h"
#include "app/popup_tweens.h"
#include "bonus/day_number.h"
#include "bonus/facebook_ids.h"
#include "bonus/free_chips_page.h"
#include "bonus/free_chips_page_layout.h"
#include "engine/stage.h"
#include "platform/answer_once.h"
#include "platform/facebook_texts.h"

namespace brightdraw::bonus {

namespace {

const std::vector<std::string> kReadPermissions = {"public_profile", "email", "user_friends"};
constexpr const char* kFriendsPath = "me/friends";

}  // namespace

// The Facebook rewards' handlers, by their given names.
namespace handler {
constexpr app::NamedHandler<void (FacebookRewards::*)()> open_free_chips_page{"free_chips_page_come_fun",
                                                                              &FacebookRewards::open_free_chips_page};
constexpr app::NamedHandler<void (FacebookRewards::*)()> close_free_chips_page{"get_freechips_close_fun",
                                                                               &FacebookRewards::close_free_chips_page};
constexpr app::NamedHandler<void (FacebookRewards::*)()> share_game{"shareYourGamefN", &FacebookRewards::share_game};
constexpr app::NamedHandler<void (FacebookRewards::*)()> claim_share_chips{"faceboookshare_freechips_claim_fun",
                                                                           &FacebookRewards::claim_share_chips};
constexpr app::NamedHandler<void (FacebookRewards::*)()> end_share_claim_coins{"tim_share_coins_function",
                                                                               &FacebookRewards::end_share_claim_coins};
constexpr app::NamedHandler<void (FacebookRewards::*)()> close_no_share_chips_panel{
    "no_chips_by_share_on_facebook_ok_agree", &FacebookRewards::close_no_share_chips_panel};
constexpr app::NamedHandler<void (FacebookRewards::*)()> claim_invite_chips{"faceboookinvite_freechips_claim_fun",
                                                                            &FacebookRewards::claim_invite_chips};
constexpr app::NamedHandler<void (FacebookRewards::*)()> end_invite_claim_coins{
    "tim_invite_coins_function", &FacebookRewards::end_invite_claim_coins};
constexpr app::NamedHandler<void (FacebookRewards::*)()> log_out{"onBtnDisconnect", &FacebookRewards::log_out};
constexpr app::NamedHandler<void (FacebookRewards::*)()> invite_friends{"invait_frds",
                                                                        &FacebookRewards::invite_friends};
}  // namespace handler

FacebookRewards::FacebookRewards(app::GameContext& game)
    : Component(game),
      share_timer_(game.timers().handle(kShareCoinsTimer)),
      invite_timer_(game.timers().handle(kInviteCoinsTimer)) {}

FacebookRewards::~FacebookRewards() = default;

void FacebookRewards::create_lobby_timers() {
  for (const char* name : {kShareCoinsTimer, kInviteCoinsTimer}) game_.timers().create(name, 2200, 1);
}

void FacebookRewards::stop_lobby_timers() {
  share_timer_.stop_and_clear();
  invite_timer_.stop_and_clear();
}

void FacebookRewards::build_stage(app::Stages& stages) { build_free_chips_page(stages); }

platform::Facebook& FacebookRewards::client() { return *game_.ports().facebook; }

// --- set-ups

void FacebookRewards::setup_lobby() {
  engine::Stage& lobby = game_.stage(app::Screen::Lobby);
  lobby.get(page::kGetFreechipsPage).visible = false;
  app::attach(lobby.get(page::kFreeChips).on_tap, *this, handler::open_free_chips_page);
  app::attach(lobby.get(page::kGetFreechipsClose).on_tap, *this, handler::close_free_chips_page);

  fbObject_ = std::make_unique<app::KeyValueStore>(*game_.ports().store_files, kInviteStore);
  installed_array_.clear();
  invite_Array_.clear();
  if (!fbObject_->text_list("array")) fbObject_->set("array", std::vector<std::string>{});
  // A reward check cut short by a kill: its friends are counted, so they leave the list now.
  if (!counted_ids().empty()) save_ids(stored_ids());

  client().init(game_.config().facebook_app_id, true);
  arm_page_buttons(lobby);
  check_daily_rewards();

  app::attach(share_timer_->on_tick, *this, handler::end_share_claim_coins);
  coins_at_rest(lobby.get(page::kCoinsForClaimForShare));
  lobby.get(page::kFaceboookshareFreechips).visible = false;
  lobby.get(page::kNoFaceboookshareFreechips).visible = false;

  app::attach(invite_timer_->on_tick, *this, handler::end_invite_claim_coins);
  coins_at_rest(lobby.get(page::kCoinsForClaimForInvite));
  lobby.get(page::kFaceboookinviteFreechips).visible = false;
}

void FacebookRewards::setup_table() {
  engine::Stage& table = game_.current_stage();
  table.get(page::kGetFreechipsPage).visible = false;
  // The chips pull-down is the table's; its button opens the page once it is there.
  if (engine::Element* open = table.find(app::kFreeChipsBttn)) {
    app::attach(open->on_tap, *this, handler::open_free_chips_page);
  }
  app::attach(table.get(page::kGetFreechipsClose).on_tap, *this, handler::close_free_chips_page);
  arm_page_buttons(table);
  coins_at_rest(table.get(page::kCoinsForClaimForShare));
  coins_at_rest(table.get(page::kCoinsForClaimForInvite));
}

void FacebookRewards::arm_page_buttons(engine::Stage& stage) {
  app::attach(stage.get(page::kFbDisconnect).on_tap, *this, handler::log_out);
  app::attach(stage.get(page::kShareGame).on_down, *this, handler::share_game);
  app::attach(stage.get(page::kInvaiting).on_tap, *this, handler::invite_friends);
  app::attach(stage.get(page::kOkAgree).on_tap, *this, handler::close_no_share_chips_panel);
}

// --- the page

void FacebookRewards::open_free_chips_page() {
  engine::Stage& stage = game_.current_stage();
  game_.click();
  for (const char* panel : {page::kFaceboookshareFreechips, page::kFaceboookinviteFreechips,
                            page::kNoFaceboookshareFreechips, page::kVideoFreechips}) {
    stage.get(panel).visible = false;
  }
  attach_timer_handlers();
  coins_at_rest(stage.get(page::kCoinsForClaimForVideo));
  app::pop_open(game_.tweens(), stage.get(page::kGetFreechipsPage));
  game_.run.coins_blink_win_var = 0;
  if (game_.profile().number("invite_rewards").value_or(0) > 0) show_invite_claim_panel();
  show_logout(game_.profile().number("facebook_connected").value_or(0) == 1);
}

void FacebookRewards::attach_timer_handlers() {
  app::attach(share_timer_->on_tick, *this, handler::end_share_claim_coins);
  app::attach(invite_timer_->on_tick, *this, handler::end_invite_claim_coins);
  game_.links.video_timer->attach_timer_handler();
}

void FacebookRewards::close_free_chips_page() {
  game_.click();
  app::pop_close(game_.tweens(), game_.current_stage().get(page::kGetFreechipsPage), [this] {
    if (game_.table_showing() && game_.run.coins_blink_win_var == 1) game_.links.table->blink_balance();
  });
}

void FacebookRewards::show_logout(bool shown) {
  if (engine::Stage* stage = page_stage(game_)) {
    stage->get(page::kFbDisconnect).visible = shown;
    stage->get(page::kLogoutTemp).visible = shown;
  }
}

void FacebookRewards::open_login(void (FacebookRewards::*on_answer)(bool, bool, const std::string&)) {
  client().open_read_login(kReadPermissions, platform::answer_once<const platform::FacebookLogin&>(
                                                 [this, on_answer](const platform::FacebookLogin& login) {
                                                   (this->*on_answer)(login.success, login.user_cancelled, login.error);
                                                 }));
}

bool FacebookRewards::session_opened(bool success) {
  // A failed or cancelled login changes nothing, whatever it says.
  if (!success) return false;
  game_.profile().set("facebook_connected", 1);
  game_.profile().write();
  show_logout(true);
  return true;
}

// --- sharing

void FacebookRewards::share_game() {
  game_.click();
  open_login(&FacebookRewards::on_login_for_share);
}

void FacebookRewards::on_login_for_share(bool success, bool userCancelled, const std::string& error) {
  (void)userCancelled;
  (void)error;
  if (!session_opened(success)) return;
  check_daily_rewards();
  if (game_.profile().number("share_number").value_or(0) < kRewardedSharesPerDay) {
    const std::string& link = game_.config().store_page_url;
    auto answer = platform::answer_once<const platform::FacebookShare&>(
        [this](const platform::FacebookShare& share) { on_share_error(share); });
    if (client().can_show_native_share()) {
      client().share_link(link, answer);
    } else {
      client().web_dialog("feed", {{"link", link}}, answer);
    }
  } else {
    show_no_share_chips_panel();
  }
}

void FacebookRewards::check_daily_rewards() {
  app::KeyValueStore& profile = game_.profile();
  const std::int64_t today = day_number(game_.ports().wall_clock->epoch_ms());
  if (!profile.number("saving_date")) {
    profile.set("saving_date", today);
    profile.set("share_number", 0);
  }
  // Either way: a clock put back starts a new count too.
  if (today != *profile.number("saving_date")) {
    profile.set("share_number", 0);
    profile.set("saving_date", today);
    profile.write();
  }
}

// A share counts toward the day's twenty when it is paid (at its claim), so a share whose panel is
// never claimed, or that comes while one is already offered, neither pays nor uses up the day.
void FacebookRewards::on_share_error(const platform::FacebookShare& answer) {
  if (answer.cancel.has_value()) return;
  // Two dialogs opened before the twentieth claim: the later one finds the day used up.
  check_daily_rewards();
  if (game_.profile().number("share_number").value_or(0) >= kRewardedSharesPerDay) {
    show_no_share_chips_panel();
    return;
  }
  show_share_claim_panel();
}

void FacebookRewards::show_share_claim_panel() {
  engine::Stage* stage = page_stage(game_);
  if (!stage) return;
  // An earlier claim's timer would hide this new offer before it could be claimed.
  share_timer_->stop();
  coins_at_rest(stage->get(page::kCoinsForClaimForShare));
  app::pop_up(game_.tweens(), stage->get(page::kFaceboookshareFreechips));
  app::attach(stage->get(page::kClaim1).on_tap, *this, handler::claim_share_chips);
}

void FacebookRewards::claim_share_chips() {
  engine::Stage& stage = game_.current_stage();
  app::KeyValueStore& profile = game_.profile();
  game_.click();
  game_.sounds().effect("claim_sound", game_.run.sound_var);
  check_daily_rewards();
  profile.set("share_number", profile.number("share_number").value_or(0) + 1);  // saved by the credit's write
  credit_reward(game_, kShareReward);
  share_timer_->restart();
  coins_shown(stage.get(page::kCoinsForClaimForShare));
  app::detach(stage.get(page::kClaim1).on_tap, handler::claim_share_chips);
}

void FacebookRewards::end_share_claim_coins() {
  if (engine::Stage* stage = page_stage(game_)) {
    stage->get(page::kFaceboookshareFreechips).visible = false;
    coins_at_rest(stage->get(page::kCoinsForClaimForShare));
  }
}

void FacebookRewards::show_no_share_chips_panel() {
  if (engine::Stage* stage = page_stage(game_))
    app::pop_up(game_.tweens(), stage->get(page::kNoFaceboookshareFreechips));
}

void FacebookRewards::close_no_share_chips_panel() {
  game_.click();
  game_.sounds().effect("claim_sound", game_.run.sound_var);
  game_.current_stage().get(page::kNoFaceboookshareFreechips).visible = false;
}

// --- inviting

void FacebookRewards::invite_friends() {
  game_.click();
  open_login(&FacebookRewards::on_login_for_invite);
}

void FacebookRewards::on_login_for_invite(bool success, bool userCancelled, const std::string& error) {
  (void)userCancelled;
  (void)error;
  if (!session_opened(success)) return;
  client().graph_request(kFriendsPath, {}, "GET",
                         platform::answer_once<const std::optional<std::vector<std::string>>&>(
                             [this](const std::optional<std::vector<std::string>>& ids) { on_friend_ids(ids); }));
}

void FacebookRewards::on_friend_ids(const std::optional<std::vector<std::string>>& friend_ids) {
  // A failed request is silent: no reward check and no dialog.
  if (!friend_ids) return;
  installed_array_ = *friend_ids;  // the first page of friends only
  count_installed_invitees();
  client().request_dialog(
      "apprequests", {{"title", "Invite Friends"}, {"message", std::string(platform::kInviteMessageKey)}},
      platform::answer_once<const std::optional<platform::FacebookInvite>&>(
          [this](const std::optional<platform::FacebookInvite>& answer) { on_invite_dialog_finished(answer); }),
      true);
}

void FacebookRewards::count_installed_invitees() {
  invite_Array_ = stored_ids();
  if (invite_Array_.empty()) return;
  const std::vector<std::string> found = remove_ids(invite_Array_, installed_array_);
  if (!found.empty()) {
    app::KeyValueStore& profile = game_.profile();
    const auto rewarded = static_cast<std::int64_t>(found.size());
    profile.set("invite_rewards", app::saturating_add(profile.number("invite_rewards").value_or(0), rewarded));
    std::vector<std::string> counted = counted_ids();
    counted.insert(counted.end(), found.begin(), found.end());
    profile.set(kCountedInvites, counted);
  }
  save_ids(invite_Array_);
}

void FacebookRewards::on_invite_dialog_finished(const std::optional<platform::FacebookInvite>& answer) {
  if (!answer) return;
  invite_Array_ = answer->recipients;
  std::vector<std::string> ids = merged_invitees();
  // A friend who already plays when invited never earns a reward. One write for the merge and this:
  // a kill between two would leave such a friend listed, to be paid at the next check.
  remove_ids(ids, installed_array_);
  save_ids(ids);
}

std::vector<std::string> FacebookRewards::merged_invitees() const {
  // Friends counted but not yet taken off the list on the disk are still outstanding: together with
  // the list they stay within the limit the stores are sized for.
  const std::size_t counted = std::min(counted_ids().size(), app::kMaxInvitedFriends);
  return merge_ids(stored_ids(), invite_Array_, app::kMaxInvitedFriends - counted);
}

void FacebookRewards::show_invite_claim_panel() {
  engine::Stage* stage = page_stage(game_);
  if (!stage) return;
  stage->get(page::kRewardTxt).text = std::to_string(game_.profile().number("invite_rewards").value_or(0));
  app::pop_up(game_.tweens(), stage->get(page::kFaceboookinviteFreechips));
  app::attach(stage->get(page::kClaim2).on_tap, *this, handler::claim_invite_chips);
}

void FacebookRewards::claim_invite_chips() {
  engine::Stage& stage = game_.current_stage();
  app::KeyValueStore& profile = game_.profile();
  game_.click();
  game_.sounds().effect("claim_sound", game_.run.sound_var);
  const std::int64_t friends = profile.number("invite_rewards").value_or(0);
  profile.set("invite_rewards", 0);  // goes to the disk with the credit's write
  credit_reward(game_, app::saturating_multiply(kInviteReward, friends));
  invite_timer_->restart();
  coins_shown(stage.get(page::kCoinsForClaimForInvite));
  app::detach(stage.get(page::kClaim2).on_tap, handler::claim_invite_chips);
}

void FacebookRewards::end_invite_claim_coins() {
  if (engine::Stage* stage = page_stage(game_)) {
    stage->get(page::kFaceboookinviteFreechips).visible = false;
    coins_at_rest(stage->get(page::kCoinsForClaimForInvite));
  }
}

// --- log-out

void FacebookRewards::log_out() {
  game_.click();
  client().close_login();
  const bool still_open = client().login_open();
  show_logout(still_open);
  game_.profile().set("facebook_connected", still_open ? 1 : 0);  // saved by the next write
}

// --- the invite store

std::vector<std::string> FacebookRewards::stored_ids() const {
  if (!fbObject_) return {};
  // A list edited by hand may name a friend twice; one friend is one reward.
  return without_repeats(fbObject_->text_list("array").value_or(std::vector<std::string>{}));
}

std::vector<std::string> FacebookRewards::counted_ids() const {
  return game_.profile().text_list(kCountedInvites).value_or(std::vector<std::string>{});
}

// A counted friend leaves the list on the disk only once the profile that counts them is there: the
// profile (count and counted ids), then the list, then the profile with the ids let go. A kill anywhere
// leaves each friend listed, or counted, or counted and listed with the id kept, which the next write
// (at the latest the next lobby entry) resolves; a failed write stops the sequence for a later one.
void FacebookRewards::save_ids(std::vector<std::string> ids) {
  if (!fbObject_) return;  // opened by the lobby, which every Facebook button is reached through
  app::KeyValueStore& profile = game_.profile();
  const std::vector<std::string> counted = counted_ids();
  remove_ids(ids, counted);
  fbObject_->set("array", ids);
  if (counted.empty()) {
    fbObject_->write();
    return;
  }
  if (!profile.write() || !fbObject_->write()) return;
  profile.erase(kCountedInvites);
  profile.write();
}

void FacebookRewards::dump(nlohmann::json& fields) const {
  fields["installed_array"] = installed_array_;
  fields["invite_Array"] = invite_Array_;
  fields["fbObject"] = fbObject_ ? fbObject_->contents() : nlohmann::json(nullptr);
}

}  // namespace brightdraw::bonus
