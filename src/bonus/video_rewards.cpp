// The rewarded-video client's set-up and events, the video reward panel and the stored reward count.
#include "bonus/video_rewards.h"

#include <utility>

#include "app/chip_arithmetic.h"
#include "app/game_context.h"
#include "app/named_handler.h"
#include "app/popup_tweens.h"
#include "bonus/free_chips_page.h"
#include "bonus/free_chips_page_layout.h"
#include "bonus/v4vc_records.h"
#include "engine/stage.h"
#include "platform/rewarded_video.h"

namespace brightdraw::bonus {

// The rewarded video's handlers, by their given names.
namespace handler {
// Handles rewarded videos along two separate paths. A successful finish of a video started by the
// button pops up the claim panel, and the tap on it credits a fixed 75 chips. A reward
// announcement only changes the running count and its stored records, never the chips. Lobby and
// table set-up both configure the client and reset the panel, and the coin timer must exist before
// its handler is attached.
constexpr app::NamedHandler<void (VideoRewards::*)()> play_video{"playV4VC", &VideoRewards::play_video};
constexpr app::NamedHandler<void (VideoRewards::*)()> claim_video_chips{"video_freechips_claim_fun",
                                                                        &VideoRewards::claim_video_chips};
constexpr app::NamedHandler<void (VideoRewards::*)()> end_claim_coins{"tim_video_coins_function",
                                                                      &VideoRewards::end_claim_coins};
}  // namespace handler

VideoRewards::VideoRewards(app::GameContext& game)
    : Component(game), coins_timer_(game.timers().handle(kVideoCoinsTimer)) {}

platform::RewardedVideo& VideoRewards::client() { return *game_.ports().video; }

void VideoRewards::create_lobby_timer() { game_.timers().create(kVideoCoinsTimer, 2200, 1); }

void VideoRewards::stop_lobby_timer() { coins_timer_.stop_and_clear(); }

void VideoRewards::setup_lobby() {
  engine::Stage& lobby = game_.stage(app::Screen::Lobby);
  configure_video_client();
  attach_timer_handler();  // the lobby set-up has just made `tim_video_coins` afresh
  arm_button_and_panel(lobby);
}

// Makes no timer of its own: it attaches the handler again because leaving the lobby dropped it.
void VideoRewards::setup_table() {
  configure_video_client();
  attach_timer_handler();
  arm_button_and_panel(game_.current_stage());
}

void VideoRewards::arm_button_and_panel(engine::Stage& stage) {
  game_.use_single_touch_points();
  app::attach(stage.get(page::kV4vcButton).on_tap, *this, handler::play_video);
  // Coins and panel are put back to their hidden state on each entry, in case the stage was left
  // with them showing.
  coins_at_rest(stage.get(page::kCoinsForClaimForVideo));
  stage.get(page::kVideoFreechips).visible = false;
}

void VideoRewards::attach_timer_handler() { app::attach(coins_timer_->on_tick, *this, handler::end_claim_coins); }

void VideoRewards::configure_video_client() {
  platform::RewardedVideo& video = client();
  // Unsupported: no events and no configuration; the button then finds no video ready.
  if (!video.supported()) return;
  // The handlers are in place before configure is called, so an event raised by configuring finds
  // them. They capture this object, which must live as long as the client may call them.
  video.set_events({
      .on_start = [this](bool success) { on_video_start(success); },
      .on_finish = [this](bool success) { on_video_finish(success); },
      .on_reward = [this](bool success, const std::string& name,
                          std::int32_t amount) { on_video_reward(success, name, amount); },
      .on_availability = [this](bool available, const std::string& zone) { on_video_availability(available, zone); },
  });
  if (!video.is_ios()) {
    // One zone serves both the videos and the reward announcements.
    cur_app_id_ = game_.config().video_app_id;
    cur_video_zone_ = game_.config().video_zone_id;
    cur_v4vc_zone_ = game_.config().video_zone_id;
  }
  video.configure(kVideoAppVersion, cur_app_id_, cur_video_zone_, cur_v4vc_zone_);
}

void VideoRewards::play_video() {
  game_.click();
  // With no video ready the tap only makes its click, and the showing flag stays as it was.
  if (!client().video_ready(cur_video_zone_)) return;
  // Set before the video is shown, so a finish reported during that call is still taken as ours.
  video_showing_ = true;
  client().show_video(cur_video_zone_);
}

void VideoRewards::on_video_start(bool success) { (void)success; }

void VideoRewards::on_video_finish(bool success) {
  // A finish repeated, or reported without a video of ours, grants nothing.
  if (!std::exchange(video_showing_, false)) return;
  if (success) show_claim_panel();
}

void VideoRewards::show_claim_panel() {
  engine::Stage* stage = page_stage(game_);
  // On the splash or title there is no panel to show, so a finish arriving there leads to no
  // claim.
  if (!stage) return;
  app::pop_up(game_.tweens(), stage->get(page::kVideoFreechips));
  app::attach(stage->get(page::kClaim6).on_tap, *this, handler::claim_video_chips);
}

// The chips are credited on the tap, not when the video finishes. Detaching the handler at the end
// limits each panel to one claim.
void VideoRewards::claim_video_chips() {
  engine::Stage& stage = game_.current_stage();
  game_.click();
  game_.sounds().effect("claim_sound", game_.run.sound_var);
  credit_reward(game_, kVideoReward);  // whatever amount the network announced
  coins_timer_->restart();
  coins_shown(stage.get(page::kCoinsForClaimForVideo));
  app::detach(stage.get(page::kClaim6).on_tap, handler::claim_video_chips);
}

// Tidies the page on the stage showing now, which may not be the one claimed on; a stage left
// earlier is reset by arm_button_and_panel when it is next entered.
void VideoRewards::end_claim_coins() {
  if (engine::Stage* stage = page_stage(game_)) {
    stage->get(page::kVideoFreechips).visible = false;
    coins_at_rest(stage->get(page::kCoinsForClaimForVideo));
  }
}

// A failed announcement leaves the count alone. After a reset, announcements of 5 and 5 take the
// count to 5 and then 10, and each new total is stored straight away.
void VideoRewards::on_video_reward(bool success, const std::string& name, std::int32_t amount) {
  if (!success) return;
  // The name is empty at launch, so the first reward of each run starts the count again.
  if (name != cur_v4vc_name_) reset_video_counter();
  // Wraps like the 32-bit count it is rather than overflowing.
  cur_v4vc_amount_ = app::saturating_add(cur_v4vc_amount_, amount);
  game_.ports().secure_store->set(kV4vcAmountKey, encode_v4vc_amount(cur_v4vc_amount_));
}

// The name comes from the client's reward zone, not from the announcement. Both records are
// written together, so a stored amount belongs to the stored name.
void VideoRewards::reset_video_counter() {
  platform::SecureStore& store = *game_.ports().secure_store;
  cur_v4vc_name_ = client().reward_name(cur_v4vc_zone_);
  store.set(kV4vcNameKey, encode_v4vc_name(cur_v4vc_name_));
  cur_v4vc_amount_ = 0;
  store.set(kV4vcAmountKey, encode_v4vc_amount(cur_v4vc_amount_));
}

void VideoRewards::on_video_availability(bool available, const std::string& zone) {
  update_button_text(available, zone);
}

// The test for the video zone comes first, so where one id serves both zones the method returns
// without reading the store.
void VideoRewards::update_button_text(bool available, const std::string& zone) {
  // The button's look never changes; only the stored count is looked after here.
  if (zone == cur_video_zone_) return;
  if (zone != cur_v4vc_zone_ || !available) return;
  platform::SecureStore& store = *game_.ports().secure_store;
  const std::optional<platform::Bytes> name_record = store.get(kV4vcNameKey);
  const std::optional<std::string> name = name_record ? decode_v4vc_name(*name_record) : std::nullopt;
  // A missing record and one that fails to decode are treated alike: the count starts again from
  // 0.
  if (!name) {
    reset_video_counter();
    return;
  }
  cur_v4vc_name_ = *name;
  // Must come before the amount is read: on a changed name the reset stores 0, and the read below
  // then picks up that 0 instead of the old reward's total.
  if (cur_v4vc_name_ != client().reward_name(cur_v4vc_zone_)) reset_video_counter();
  const std::optional<platform::Bytes> amount_record = store.get(kV4vcAmountKey);
  // Falls back to 0 both when there is no record and when it is not exactly four bytes long.
  cur_v4vc_amount_ = amount_record ? decode_v4vc_amount(*amount_record).value_or(0) : 0;
}

void VideoRewards::dump(nlohmann::json& fields) const {
  fields["cur_app_id"] = cur_app_id_;
  fields["cur_video_zone"] = cur_video_zone_;
  fields["cur_v4vc_zone"] = cur_v4vc_zone_;
  fields["cur_v4vc_name"] = cur_v4vc_name_;
  fields["cur_v4vc_amount"] = cur_v4vc_amount_;
}

}  // namespace brightdraw::bonus
