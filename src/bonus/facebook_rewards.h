// The free-chips page and its Facebook rewards: the page's opening and closing, 30 chips a share (20
// rewarded shares a UTC day), 1000 chips for each invited friend who later uses the game, log-out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/component.h"
#include "app/key_value_store.h"
#include "engine/timer.h"
#include "platform/facebook.h"

namespace brightdraw::engine {
class Stage;
}

namespace brightdraw::bonus {

using app::kInviteStore;
inline constexpr std::int64_t kShareReward = 30;
inline constexpr std::int64_t kInviteReward = 1000;  // per rewarded friend
inline constexpr std::int64_t kRewardedSharesPerDay = 20;
// Profile key, there only while a reward check's writes are unfinished: the ids of friends counted in
// "invite_rewards" that may still be on the invite list on the disk; they are taken off it next.
inline constexpr const char* kCountedInvites = "invite_rewards_counted";

// Hide the share and invite claims' coins a while after a claim; made afresh by every lobby set-up.
inline constexpr const char* kShareCoinsTimer = "tim_share_coins";
inline constexpr const char* kInviteCoinsTimer = "tim_invite_coins";

class FacebookRewards final : public app::Component {
 public:
  explicit FacebookRewards(app::GameContext& game);
  ~FacebookRewards() override;

  void build_stage(app::Stages& stages) override;
  void dump(nlohmann::json& fields) const override;

  // Lobby set-up: the share and invite timers made afresh; leaving the lobby stops them and drops
  // their handlers.
  void create_lobby_timers();
  void stop_lobby_timers();
  void setup_lobby();  // lobby set-up: the page hidden and wired, the invite store opened
  void setup_table();  // table set-up: the page hidden and its buttons armed

  // --- the page
  void open_free_chips_page();   // `free_chips_page_come_fun`
  void close_free_chips_page();  // `get_freechips_close_fun`

  // --- sharing
  void share_game();                                                                    // `shareYourGamefN`
  void on_login_for_share(bool success, bool userCancelled, const std::string& error);  // `onSessionOpened_1`
  void check_daily_rewards();
  void on_share_error(const platform::FacebookShare& answer);  // `errorHandler`
  void show_share_claim_panel();                               // `got_chips_by_share_on_facebook`
  void claim_share_chips();                                    // `faceboookshare_freechips_claim_fun`
  void end_share_claim_coins();                                // `tim_share_coins_function`
  void show_no_share_chips_panel();                            // `no_chips_by_share_on_facebook`
  void close_no_share_chips_panel();                           // `no_chips_by_share_on_facebook_ok_agree`

  // --- inviting
  void invite_friends();                                                                 // `invait_frds`
  void on_login_for_invite(bool success, bool userCancelled, const std::string& error);  // `onSessionOpened_2`
  void on_friend_ids(const std::optional<std::vector<std::string>>& friend_ids);
  // The stored invitees now among the friends who installed the game are counted for rewards.
  void count_installed_invitees();
  void on_invite_dialog_finished(const std::optional<platform::FacebookInvite>& answer);  // `onInviteDialogFinished`
  // `inviteDuplication_ChkingfN`: the stored invitees and the new ones, merged.
  [[nodiscard]] std::vector<std::string> merged_invitees() const;
  void show_invite_claim_panel();  // `invite_freechips_fun`
  void claim_invite_chips();       // `faceboookinvite_freechips_claim_fun`
  void end_invite_claim_coins();   // `tim_invite_coins_function`

  // --- log-out
  void log_out();  // `onBtnDisconnect`

  [[nodiscard]] const std::vector<std::string>& installed_array() const { return installed_array_; }
  [[nodiscard]] const std::vector<std::string>& invite_Array() const { return invite_Array_; }

 private:
  platform::Facebook& client();
  engine::TimerHandle share_timer_;
  engine::TimerHandle invite_timer_;
  void open_login(void (FacebookRewards::*on_answer)(bool, bool, const std::string&));
  void arm_page_buttons(engine::Stage& stage);
  void show_logout(bool shown);
  // The login is open: marked in the profile at once and the log-out shown. False when it failed.
  bool session_opened(bool success);
  void attach_timer_handlers();
  [[nodiscard]] std::vector<std::string> stored_ids() const;  // repeats dropped
  [[nodiscard]] std::vector<std::string> counted_ids() const;
  void save_ids(std::vector<std::string> ids);  // "array" set and the invite store written

  std::unique_ptr<app::KeyValueStore> fbObject_;
  std::vector<std::string> installed_array_;
  std::vector<std::string> invite_Array_;
};

}  // namespace brightdraw::bonus
