// The desktop's stand-in Facebook and video: their overlay dialogs, the local friends file, answers
// that come through the event loop only, and the configured fail, cancel and never answers.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/event_loop.h"
#include "host/json_file_store.h"
#include "platform/facebook_texts.h"
#include "sandbox/sandbox_facebook.h"
#include "sandbox/sandbox_friends.h"
#include "sandbox/sandbox_video.h"
#include "support/temp_dir.h"

namespace brightdraw::sandbox {
namespace {

// Keeps the dialogs shown, and chooses a button of the oldest as a player would.
struct RecordingOverlay final : Overlay {
  // Oldest first, so tests can look at the front dialog before choosing a button on it.
  std::deque<OverlayDialog> dialogs;
  void show(OverlayDialog dialog) override { dialogs.push_back(std::move(dialog)); }
  // Picks a button by its label and passes its position to the dialog's callback. A missing dialog
  // or label fails the test. The return type must stay void, because the fatal assertions return
  // from the function without a value.
  void choose(const std::string& label) {
    ASSERT_FALSE(dialogs.empty());
    // Taken off the queue before its callback runs, because the callback may show another dialog,
    // as the invite dialog does after each pick. The local copy keeps the callback alive while it
    // runs.
    OverlayDialog dialog = std::move(dialogs.front());
    dialogs.pop_front();
    for (size_t i = 0; i < dialog.buttons.size(); ++i) {
      if (dialog.buttons[i] == label) return dialog.on_choice(static_cast<int>(i));
    }
    FAIL() << "no button '" << label << "' in " << dialog.title;
  }
};

// Gives each test an empty directory, its own event loop and a recording overlay. Members are
// built in the order they are declared, so the directory has to stay above the store files that
// take its path.
struct SandboxServices : ::testing::Test {
  testing::TempDir dir;
  host::DirectoryStoreFiles files{dir.path()};
  engine::EventLoop loop;
  RecordingOverlay overlay;

  void write_friends(const std::string& json) { testing::write_file(files.path_of(kFriendsStore), json); }
};

TEST_F(SandboxServices, LoginAsksOnceThenAnswersAtOnceUntilLoggedOut) {
  SandboxFacebook fb(loop, overlay, files, {});
  std::vector<platform::FacebookLogin> answers;
  auto record = [&](const platform::FacebookLogin& l) { answers.push_back(l); };
  fb.open_read_login({"public_profile", "email", "user_friends"}, record);
  ASSERT_EQ(overlay.dialogs.size(), 1u);
  overlay.choose("Continue");
  EXPECT_TRUE(answers.empty());  // the answer waits for the loop
  loop.run_posted();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].success);
  EXPECT_TRUE(fb.login_open());

  // The login is still open, so no dialog is shown, but the answer still comes through the loop.
  fb.open_read_login({"public_profile"}, record);
  EXPECT_TRUE(overlay.dialogs.empty());
  loop.run_posted();
  EXPECT_TRUE(answers.at(1).success);

  // Closing the login makes the next request ask again. The player's Cancel is then told apart
  // from other failures by its own flag.
  fb.close_login();
  EXPECT_FALSE(fb.login_open());
  fb.open_read_login({"public_profile"}, record);
  overlay.choose("Cancel");
  loop.run_posted();
  EXPECT_FALSE(answers.at(2).success);
  EXPECT_TRUE(answers.at(2).user_cancelled);
}

TEST_F(SandboxServices, ConfiguredAnswersReplaceTheDialogs) {
  struct Case {
    SandboxAnswer setting;
    bool answered;
    // What the share answer's cancel field should hold. A posted share leaves it empty, so a
    // failure says false and a cancel says true; neither can be taken for a post.
    std::optional<bool> share_cancel;
  };
  const Case cases[] = {{SandboxAnswer::Fail, true, false}, {SandboxAnswer::Cancel, true, true}, {SandboxAnswer::Never, false, {}}};
  for (const Case& c : cases) {
    // The friends request is left on its usual setting, since this test makes none.
    SandboxFacebook fb(loop, overlay, files, {.login = c.setting, .share = c.setting, .friends = SandboxAnswer::Ask, .invite = c.setting});
    int logins = 0;
    std::vector<platform::FacebookShare> shares;
    int invites = 0;
    fb.open_read_login({}, [&](const platform::FacebookLogin& l) {
      EXPECT_FALSE(l.success);
      ++logins;
    });
    fb.share_link("https://example.test/", [&](const platform::FacebookShare& s) { shares.push_back(s); });
    fb.request_dialog("apprequests", {}, [&](const std::optional<platform::FacebookInvite>& i) {
      // Failing and cancelling look alike to the one who invited: an answer comes, but without an
      // invitation in it.
      EXPECT_FALSE(i.has_value());
      ++invites;
    }, true);
    loop.run_posted();
    EXPECT_TRUE(overlay.dialogs.empty());
    EXPECT_EQ(logins, c.answered ? 1 : 0);
    EXPECT_EQ(invites, c.answered ? 1 : 0);
    // Stops the test on a wrong count, because the next lines read the first element.
    ASSERT_EQ(shares.size(), c.answered ? 1u : 0u);
    if (c.answered) {
      EXPECT_EQ(shares[0].cancel, c.share_cancel);
    }
  }
}

TEST_F(SandboxServices, ShareDialogPostsOrCancels) {
  SandboxFacebook fb(loop, overlay, files, {});
  std::vector<platform::FacebookShare> shares;
  auto record = [&](const platform::FacebookShare& s) { shares.push_back(s); };
  // The feed dialog and the share link show the same choices and give the same kind of answer, so
  // one recorder serves both.
  fb.web_dialog("feed", {{"link", "https://example.test/game"}}, record);
  ASSERT_EQ(overlay.dialogs.size(), 1u);
  EXPECT_EQ(overlay.dialogs.front().lines.back(), "https://example.test/game");
  overlay.choose("Post");
  fb.share_link("https://example.test/game", record);
  overlay.choose("Cancel");
  // Both answers have been waiting in the loop and arrive in one run, in the order the buttons
  // were chosen: the post, then the cancel.
  loop.run_posted();
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_FALSE(shares[0].cancel.has_value());
  EXPECT_EQ(shares[1].cancel, true);
}

TEST_F(SandboxServices, TheFriendsFileIsMadeOnFirstUseAndItsPlayersAreTheGraphAnswer) {
  SandboxFacebook fb(loop, overlay, files, {});
  std::optional<std::vector<std::string>> answer;
  auto record = [&](const std::optional<std::vector<std::string>>& ids) { answer = ids; };
  // The directory is still empty, so this request has to create the friends file first. Four
  // friends are written, but only one of them plays, and the answer names players only.
  fb.graph_request("me/friends", {}, "GET", record);
  loop.run_posted();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, std::vector<std::string>{"10000000000000017"});
  EXPECT_EQ(read_friends(files).size(), 4u);

  // Four entries, two of them answered: the two ids of 17 digits differ in the last digit and must
  // both come back exactly. The id 5 is a number, not a text, and is skipped with a warning; "7"
  // is valid but is not marked as playing.
  write_friends(R"({"friends": [{"id": "12345678901234567", "name": "A", "uses_game": true},
                               {"id": "12345678901234568", "uses_game": true}, {"id": 5}, {"id": "7"}]})");
  ::testing::internal::CaptureStderr();
  fb.graph_request("me/friends", {}, "GET", record);
  loop.run_posted();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("without a text \"id\""), std::string::npos);
  EXPECT_EQ(*answer, (std::vector<std::string>{"12345678901234567", "12345678901234568"}));

  // A friends file out of reach (a link to a disk that is not there) is nobody's to replace.
  std::filesystem::remove(files.path_of(kFriendsStore));
  // The link itself exists but what it points to does not, so opening it fails although the file
  // cannot simply be taken as not yet made.
  std::filesystem::create_symlink("/nonexistent-disk/friends.json", files.path_of(kFriendsStore));
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(read_friends(files).empty());
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot be read"), std::string::npos);
  // Still a link, so reading did not put a fresh friends file in its place.
  EXPECT_TRUE(std::filesystem::is_symlink(files.path_of(kFriendsStore)));

  // The variable still holds the two ids from before, so finding it empty proves that the callback
  // ran. A failed request gives no list at all, which is different from a list with nobody in it.
  SandboxFacebook failing(loop, overlay, files, {.friends = SandboxAnswer::Fail});
  failing.graph_request("me/friends", {}, "GET", record);
  loop.run_posted();
  EXPECT_FALSE(answer.has_value());
}

TEST_F(SandboxServices, TheInviteDialogTogglesFriendsAndSendsThePickedOnes) {
  // Only Bo is marked as playing; a friend without the mark counts as not playing. The dialog adds
  // this to the button's label, so the tests have to choose by the full label.
  write_friends(R"({"friends": [{"id": "1", "name": "Ann"}, {"id": "2", "name": "Bo", "uses_game": true},
                               {"id": "3", "name": "Cy"}]})");
  SandboxFacebook fb(loop, overlay, files, {});
  std::vector<std::optional<platform::FacebookInvite>> answers;
  auto record = [&](const std::optional<platform::FacebookInvite>& i) { answers.push_back(i); };
  fb.request_dialog("apprequests", {{"title", "Invite Friends"}, {"message", "FacebookInviteMessage"}}, record, true);
  ASSERT_EQ(overlay.dialogs.size(), 1u);
  // The message key's text, in lines a dialog shows, and no key.
  std::string message;
  for (const std::string& line : overlay.dialogs.front().lines) {
    EXPECT_LE(line.size(), 52u) << line;
    // Joins the wrapped lines with single spaces again, so the whole text can be compared wherever
    // the line breaks fell.
    message += (message.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(message, platform::kInviteMessage);
  EXPECT_EQ(message.find("InviteMessage"), std::string::npos);
  EXPECT_EQ(overlay.dialogs.front().buttons,
            (std::vector<std::string>{"[ ] Ann", "[ ] Bo (plays)", "[ ] Cy", "Cancel", "Send"}));
  overlay.choose("Send");  // nobody picked: asked again
  // Each pick closes the dialog and brings it back with the box changed, so the label to choose
  // next depends on the picks so far. Cy is picked, dropped and picked again.
  overlay.choose("[ ] Cy");
  overlay.choose("[ ] Ann");
  overlay.choose("[x] Cy");
  overlay.choose("[ ] Cy");
  overlay.choose("Send");
  loop.run_posted();
  // Six choices, one answer: neither the empty Send nor the toggles may report anything to the
  // caller.
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].has_value());
  // The ids come in the order of the friends file, not of picking: Cy was picked last and first,
  // yet Ann's "1" leads.
  EXPECT_EQ(answers[0]->recipients, (std::vector<std::string>{"1", "3"}));
  // Then it says who was invited, until the player has read it.
  ASSERT_EQ(overlay.dialogs.size(), 1u);
  EXPECT_EQ(overlay.dialogs.front().lines, std::vector<std::string>{"Invitation sent to Ann and Cy."});
  // Closing the confirmation must not answer the request a second time.
  overlay.choose("OK");
  loop.run_posted();
  EXPECT_EQ(answers.size(), 1u);

  fb.request_dialog("apprequests", {}, record, true);
  overlay.choose("Cancel");
  loop.run_posted();
  EXPECT_FALSE(answers.at(1).has_value());
  EXPECT_TRUE(overlay.dialogs.empty()) << "nothing to confirm";
}

TEST_F(SandboxServices, TheVideoCardCountsDownToAFinishAndAReward) {
  SandboxVideo video(loop, overlay, {.answer = SandboxVideoAnswer::Ask, .reward_name = "gems", .reward_amount = 3});
  std::vector<std::string> events;
  // Each callback adds a short word to one list, so a single comparison checks which events came
  // and in what order. A reward is written as its name and amount, "gems3" for 3 gems.
  video.set_events({
      .on_start = [&](bool ok) { events.push_back(ok ? "start" : "start-fail"); },
      .on_finish = [&](bool ok) { events.push_back(ok ? "finish" : "skip"); },
      .on_reward = [&](bool, const std::string& name,
                       std::int32_t amount) { events.push_back(name + std::to_string(amount)); },
      .on_availability = [&](bool ready,
                             const std::string& zone) { events.push_back(zone + (ready ? " ready" : " none")); },
  });
  video.configure("1.0", "app", "zone", "zone");
  // Availability is an answer like the others and reaches the callback only when the loop runs.
  loop.run_posted();
  EXPECT_EQ(events, std::vector<std::string>{"zone ready"});
  EXPECT_FALSE(video.video_ready("other"));
  ASSERT_TRUE(video.video_ready("zone"));
  video.show_video("zone");
  EXPECT_FALSE(video.video_ready("zone"));  // one at a time
  ASSERT_EQ(overlay.dialogs.size(), 1u);
  // When the countdown ends by itself, the button chosen is "Finish now", so a card left alone
  // counts as watched to the end.
  EXPECT_EQ(overlay.dialogs.front().countdown_ms, kVideoCountdownMs);
  EXPECT_EQ(overlay.dialogs.front().buttons.at(static_cast<size_t>(overlay.dialogs.front().timeout_button)),
            "Finish now");
  overlay.choose("Finish now");
  loop.run_posted();
  EXPECT_EQ(events, (std::vector<std::string>{"zone ready", "start", "finish", "gems3"}));

  // A skipped video still reports its start and an unsuccessful finish, but no reward. That it can
  // be shown at all proves the first one has made room.
  events.clear();
  video.show_video("zone");
  overlay.choose("Skip");
  loop.run_posted();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "skip"}));
}

TEST_F(SandboxServices, ConfiguredVideoAnswers) {
  struct Case {
    SandboxVideoAnswer setting;
    std::vector<std::string> events;
  };
  // A video that fails to start still reports a finish, also unsuccessful. One that never answers
  // reports its start and then nothing, and one that is unavailable reports nothing at all.
  const Case cases[] = {
      {SandboxVideoAnswer::Fail, {"start-fail", "skip"}},
      {SandboxVideoAnswer::Cancel, {"start", "skip"}},
      {SandboxVideoAnswer::Never, {"start"}},
      {SandboxVideoAnswer::Unavailable, {}},
  };
  for (const Case& c : cases) {
    SandboxVideo video(loop, overlay, {.answer = c.setting, .reward_name = "gems", .reward_amount = 3});
    std::vector<std::string> events;
    // Availability is left out of the record here; the expected lists cover only what showing the
    // video causes.
    video.set_events({
        .on_start = [&](bool ok) { events.push_back(ok ? "start" : "start-fail"); },
        .on_finish = [&](bool ok) { events.push_back(ok ? "finish" : "skip"); },
        .on_reward = [&](bool, const std::string&, std::int32_t) { events.push_back("reward"); },
        .on_availability = [](bool, const std::string&) {},
    });
    video.configure("1.0", "app", "zone", "zone");
    video.show_video("zone");
    loop.run_posted();
    EXPECT_TRUE(overlay.dialogs.empty());
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(SandboxServices, BadSettingsAreRefusedWithTheKeyNamed) {
  app::Config config;
  // Cancelling is a valid answer for the login, the share and the invite, which have a dialog. The
  // friends request has none, so the same word is refused here.
  config.sandbox_facebook_friends = "cancel";
  // The inner handler checks that the message names the key and then throws again; without that
  // the outer check would see no exception and fail.
  EXPECT_THROW(
      {
        try {
          (void)facebook_settings_from(config);
        } catch (const std::invalid_argument& e) {
          EXPECT_NE(std::string(e.what()).find("sandbox_facebook_friends"), std::string::npos);
          throw;
        }
      },
      std::invalid_argument);
  // Back to the defaults, so the refusals below can come only from the video setting.
  config = app::Config{};
  // The whole text must be a number: "12x" is refused, not read as 12. A minus sign is allowed,
  // and "-40" comes through as -40.
  config.sandbox_video_reward_amount = "12x";
  EXPECT_THROW((void)video_settings_from(config), std::invalid_argument);
  config.sandbox_video_reward_amount = "-40";
  EXPECT_EQ(video_settings_from(config).reward_amount, -40);
}

}  // namespace
}  // namespace brightdraw::sandbox
