// The desktop's stand-in services: sign-in as configured, the leaderboard (in SQLite or a store) in its overlay, and
// the house advert with its loaded, opened and closed reports, no fill and refusal.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config.h"
#include "host/json_file_store.h"
#include "host/leaderboard_opening.h"
#include "sandbox/sandbox_game_services.h"
#include "sandbox/sandbox_interstitials.h"
#include "sandbox/sqlite_leaderboard.h"
#include "sandbox/stored_leaderboard.h"
#include "support/temp_dir.h"

namespace brightdraw::services_testing {
namespace {

using platform::AdEvent;
using platform::GameServicesResponse;

struct RecordingOverlay final : sandbox::Overlay {
  std::vector<sandbox::OverlayDialog> shown;
  void show(sandbox::OverlayDialog dialog) override { shown.push_back(std::move(dialog)); }
};

// A board opened on a data directory, with what it keeps its scores through.
struct OpenBoard {
  std::unique_ptr<platform::StoreFiles> files;
  std::unique_ptr<sandbox::Leaderboard> board;
};

struct BoardKind {
  const char* name;
  std::function<OpenBoard(const std::string& dir)> open;
};

const BoardKind kBoardKinds[] = {
    {"sqlite",
     [](const std::string& dir) {
       return OpenBoard{nullptr, std::make_unique<sandbox::SqliteLeaderboard>(dir)};
     }},
    {"store",
     [](const std::string& dir) {
       OpenBoard open{std::make_unique<host::DirectoryStoreFiles>(dir), nullptr};
       open.board = std::make_unique<sandbox::StoredLeaderboard>(*open.files);
       return open;
     }},
};

class LeaderboardStore : public ::testing::TestWithParam<BoardKind> {};

TEST_P(LeaderboardStore, KeepsEachPlayersBestRankedAndOnTheDisk) {
  testing::TempDir dir;
  {
    const OpenBoard open = GetParam().open(dir.path());
    sandbox::Leaderboard& board = *open.board;
    EXPECT_FALSE(board.entry_of("chips", "You"));
    board.submit("chips", "You", 3000);
    board.submit("chips", "You", 1200);  // lower: the best stays
    board.submit("other", "You", 99999);
    const auto top = board.top("chips", 3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].rank, 1);
    EXPECT_GE(top[0].score, top[1].score);
    EXPECT_EQ(board.entry_of("chips", "You")->score, 3000);
    // Equal scores share a rank and stand by name: the house's "Kicker" has 900.
    board.submit("ties", "Ace", 900);
    const auto ties = board.top("ties", 10);
    ASSERT_EQ(ties.size(), 6u);
    EXPECT_EQ(ties[3].player, "Ace");
    EXPECT_EQ(ties[4].player, "Kicker");
    EXPECT_EQ(ties[3].rank, 4);
    EXPECT_EQ(ties[4].rank, 4);
    EXPECT_EQ(ties[5].rank, 6);
  }
  const OpenBoard reopened = GetParam().open(dir.path());
  const auto own = reopened.board->entry_of("chips", "You");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->score, 3000);
  int above = 0;
  for (const auto& e : reopened.board->top("chips", 100)) above += e.score > 3000;
  EXPECT_EQ(own->rank, above + 1);
  EXPECT_EQ(reopened.board->entry_of("other", "You")->score, 99999);
  EXPECT_FALSE(reopened.board->entry_of("chips", "Nobody"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LeaderboardStore, ::testing::ValuesIn(kBoardKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// A store that is not a set of boards is kept aside and the boards start afresh.
TEST(StoredLeaderboard, AnUnreadableStoreIsSetAsideForAFreshBoard) {
  testing::TempDir dir;
  host::DirectoryStoreFiles files(dir.path());
  for (const char* bytes : {"scores: You 3000\n", "[1, 2]", "{\"chips\": {\"You\": \"lots\"}}"}) {
    SCOPED_TRACE(bytes);
    ASSERT_TRUE(files.write(sandbox::kLeaderboardStore, bytes));
    sandbox::StoredLeaderboard board(files);
    EXPECT_FALSE(board.entry_of("chips", "You"));
    EXPECT_EQ(board.top("chips", 10).size(), sandbox::house_players().size());
    EXPECT_FALSE(files.read(sandbox::kLeaderboardStore)) << "the old store is out of the way";
  }
}

// The leaderboard file never stops the game: a damaged one is kept aside and a new board made; one
// that cannot be opened gives a board for the run alone. Either way one line says so.
TEST(SandboxLeaderboard, ADamagedOrUnreachableFileGivesAWorkingBoard) {
  const std::string kFile = sandbox::kLeaderboardFile;
  const struct {
    const char* what;
    std::function<void(const testing::TempDir&)> plant;
    const char* kept_aside;  // the name the old file must be found under, or null when it stays
  } kCases[] = {
      {"not a database", [&](const testing::TempDir& d) { testing::write_file(d.file(kFile), "scores: You 3000\n"); },
       ".unreadable-1"},
      {"a database cut short",
       [&](const testing::TempDir& d) {
         {
           sandbox::SqliteLeaderboard board(d.path());
           for (int k = 0; k < 20; ++k) board.submit("chips", std::string(2000, 'p') + std::to_string(k), k);
         }
         const std::string whole = testing::read_file(d.file(kFile));
         testing::write_file(d.file(kFile), whole.substr(0, whole.size() / 2));
       },
       ".unreadable-1"},
      {"a directory in its place", [&](const testing::TempDir& d) { std::filesystem::create_directory(d.file(kFile)); },
       nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    c.plant(dir);
    const std::string before = testing::read_file(dir.file(kFile));
    ::testing::internal::CaptureStderr();
    const std::unique_ptr<sandbox::Leaderboard> board = host::open_sandbox_leaderboard(dir.path());
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(board);
    board->submit("chips", "You", 4000);
    EXPECT_EQ(board->entry_of("chips", "You")->score, 4000);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(dir.file(kFile)), std::string::npos) << err;
    if (c.kept_aside) {
      EXPECT_EQ(testing::read_file(dir.file(kFile + c.kept_aside)), before);
    }
  }
}

// Holds an exclusive lock on a database, as another program writing it would.
class ExclusiveHolder {
 public:
  explicit ExclusiveHolder(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  ~ExclusiveHolder() { sqlite3_close(db_); }
  ExclusiveHolder(const ExclusiveHolder&) = delete;
  ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

// SQLite failing in the middle of the run moves the board to the run's memory, with one line, and
// the call that met the failure and every later one answer: the run's own best stays on the board,
// and the scores of earlier runs too while the file can still be read.
TEST(SandboxLeaderboard, AFileThatFailsInTheMiddleOfTheRunGivesWayToTheRunsMemory) {
  const std::string kFile = sandbox::kLeaderboardFile;
  std::unique_ptr<ExclusiveHolder> holder;
  const struct {
    const char* what;
    std::function<void(const testing::TempDir&)> fault;
    bool earlier_scores_kept;  // the file could still be read: its copy keeps them
  } kCases[] = {
      {"locked by another program",
       [&](const testing::TempDir& d) { holder = std::make_unique<ExclusiveHolder>(d.file(kFile)); }, false},
      {"overwritten in place",
       [&](const testing::TempDir& d) { testing::write_file(d.file(kFile), std::string(12288, 'x')); }, false},
      {"removed with its directory", [](const testing::TempDir& d) { std::filesystem::remove_all(d.path()); }, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    sandbox::SqliteLeaderboard(dir.path()).submit("chips", "Earlier", 7777);
    const std::unique_ptr<sandbox::Leaderboard> board = host::open_sandbox_leaderboard(dir.path());
    board->submit("chips", "You", 3000);
    c.fault(dir);

    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW({
      EXPECT_EQ(board->entry_of("chips", "You")->score, 3000);
      board->submit("chips", "You", 5000);
      board->submit("chips", "You", 4000);
      EXPECT_EQ(board->entry_of("chips", "You")->score, 5000);
      EXPECT_EQ(board->top("chips", 1).at(0).player, "Lucky Seven");
      EXPECT_EQ(board->entry_of("chips", "Earlier").has_value(), c.earlier_scores_kept);
    });
    const std::string err = ::testing::internal::GetCapturedStderr();
    holder.reset();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(dir.file(kFile)), std::string::npos) << err;
    EXPECT_NE(err.find("in memory"), std::string::npos) << err;
  }
}

struct SandboxSignIn : ::testing::Test {
  testing::TempDir dir;
  engine::EventLoop loop;
  RecordingOverlay overlay;
  sandbox::SqliteLeaderboard board{dir.path()};
};

TEST_F(SandboxSignIn, SignInAnswersAsConfiguredOnALaterTurn) {
  for (bool succeeds : {true, false}) {
    sandbox::SandboxGameServices services(loop, overlay, board, succeeds);
    std::vector<GameServicesResponse> got;
    services.set_event_handler([&](GameServicesResponse r) { got.push_back(r); });
    services.init(platform::GameServicesOptions{});
    EXPECT_TRUE(got.empty());  // never from inside the call
    loop.run_posted();
    EXPECT_EQ(got, std::vector<GameServicesResponse>{succeeds ? GameServicesResponse::SignInSucceeded
                                                              : GameServicesResponse::SignInFailed});
    EXPECT_EQ(services.signed_in(), succeeds);
    ASSERT_FALSE(overlay.shown.empty());
    EXPECT_TRUE(overlay.shown.back().countdown_ms);  // the service's own notice closes by itself
  }
}

TEST_F(SandboxSignIn, ScoresCountOnlyWhileSignedInAndTheOverlayShowsTopAndOwn) {
  sandbox::SandboxGameServices services(loop, overlay, board, true);
  services.submit_score("chips", 777);
  services.show_leaderboard("chips");
  ASSERT_EQ(overlay.shown.size(), 1u);
  EXPECT_EQ(overlay.shown[0].lines, std::vector<std::string>{"Sign in to see the leaderboard."});

  services.init(platform::GameServicesOptions{});
  services.submit_score("chips", 5000);
  overlay.shown.clear();
  services.show_leaderboard("chips");
  ASSERT_EQ(overlay.shown.size(), 1u);
  const auto& lines = overlay.shown[0].lines;
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Your best: 5000 (rank " + std::to_string(board.entry_of("chips", "You")->rank) + ")");
  EXPECT_EQ(lines.front().rfind("1. ", 0), 0u);
  EXPECT_EQ(overlay.shown[0].buttons, std::vector<std::string>{"Close"});
}

struct SandboxAdverts : ::testing::Test {
  engine::EventLoop loop;
  RecordingOverlay overlay;
  std::vector<AdEvent> events;
  void attach(sandbox::SandboxInterstitials& ads) {
    ads.set_event_handler([this](AdEvent e) { events.push_back(e); });
  }
};

TEST_F(SandboxAdverts, AFilledAdvertLoadsShowsWithACloseButtonAndReportsClosed) {
  sandbox::SandboxInterstitials ads(loop, overlay, sandbox::AdFill::Fill);
  attach(ads);
  ads.init("unit", "", false);
  ads.load();
  loop.run_posted();
  EXPECT_EQ(events, std::vector<AdEvent>{AdEvent::Loaded});
  EXPECT_TRUE(ads.is_loaded());
  ads.show();
  EXPECT_FALSE(ads.is_loaded());
  ASSERT_EQ(overlay.shown.size(), 1u);
  EXPECT_EQ(overlay.shown[0].buttons, std::vector<std::string>{"Close"});
  ads.show();  // nothing loaded any more: nothing shown
  EXPECT_EQ(overlay.shown.size(), 1u);
  overlay.shown[0].on_choice(0);
  loop.run_posted();
  EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Opened, AdEvent::Closed}));
}

TEST_F(SandboxAdverts, NoFillFailsTheLoadAndErrorRefusesTheRequest) {
  sandbox::SandboxInterstitials empty(loop, overlay, sandbox::ad_fill_from("no_fill"));
  attach(empty);
  empty.init("unit", "", false);
  empty.load();
  loop.run_posted();
  EXPECT_EQ(events, std::vector<AdEvent>{AdEvent::FailedToLoad});
  EXPECT_FALSE(empty.is_loaded());

  sandbox::SandboxInterstitials refusing(loop, overlay, sandbox::ad_fill_from("error"));
  EXPECT_THROW(refusing.init("unit", "", false), std::runtime_error);
}

TEST(SandboxSettings, TheConfigurationFileChoosesThemAndRefusesUnknownChoices) {
  testing::TempDir dir;
  const std::string path = dir.file("config.json");
  testing::write_file(path, R"({"sandbox_sign_in": "fail", "sandbox_ad": "no_fill"})");
  const app::Config config = app::load_config(path);
  EXPECT_EQ(config.sandbox_sign_in, "fail");
  EXPECT_EQ(sandbox::ad_fill_from(config.sandbox_ad), sandbox::AdFill::NoFill);
  EXPECT_EQ(app::Config{}.sandbox_sign_in, "succeed");
  for (const char* bad : {R"({"sandbox_sign_in": "maybe"})", R"({"sandbox_ad": "FILL"})"}) {
    testing::write_file(path, bad);
    EXPECT_THROW(app::load_config(path), std::runtime_error) << bad;
  }
}

}  // namespace
}  // namespace brightdraw::services_testing
