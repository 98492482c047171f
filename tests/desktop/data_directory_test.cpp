// The desktop game and its data directory: one game at a time, and a start that cannot go on says why
// on stderr and, where there is a display, in a window, without ever waiting on one that is not there.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "cli/cli_run.h"
#include "desktop/fatal_error.h"
#include "desktop_driver.h"
#include "host/data_directory_lock.h"

namespace brightdraw::desktop::testing {
namespace {

using Clock = std::chrono::steady_clock;

TEST(DesktopDataDirectory, AGameRunningRefusesASecondGameAndAHeadlessRunOnItsDirectory) {
  const std::string dir = fresh_dir("one-game");
  // The driver must stay alive to the end of the test: while it lives the directory is taken, and
  // both attempts below count on that.
  DesktopDriver playing(dir);
  playing.to_lobby();
  DesktopOptions second;
  second.data_dir = dir;
  second.windowed = std::make_pair(800, 450);
  EXPECT_THROW(DesktopApp{second}, host::DataDirectoryInUse);

  // The script ends in a dump, so an empty output beside status 3 shows that the run was turned
  // away before it carried out any of its commands.
  const CliRun headless = run_cli("script - --data-dir " + dir, "wait 2500\ntap login\ndump\n");
  EXPECT_EQ(headless.status, 3);
  EXPECT_NE(headless.err.find("already running with the data directory " + dir), std::string::npos) << headless.err;
  EXPECT_EQ(headless.out, "");
  EXPECT_EQ(playing.game().screen(), app::Screen::Lobby);
}

// The environment of one case, put back as it was afterwards.
class ScopedEnvironment {
 public:
  // A null value unsets the name instead of setting it. List a name once, because the destructor
  // restores in this same order.
  ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* was = std::getenv(name);
      // The old value is copied before the change, since setenv may invalidate the pointer getenv
      // gave. A name that was unset is kept as nullopt, so it is unset again later and not left as
      // an empty string.
      saved_.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
      value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, was] : saved_) was ? ::setenv(name.c_str(), was->c_str(), 1) : ::unsetenv(name.c_str());
  }
  // A copy would put the saved values back a second time, perhaps over later changes.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// An X display on a loopback port that counts who connects and shuts the door on them, so a message
// box tried there fails at once.
class DoorThatCountsCallers {
 public:
  // X display n listens on TCP port 6000 + n, so display 100 means port 6100. The first number
  // whose port can be bound and listened on is kept in display_.
  DoorThatCountsCallers() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    for (display_ = 100; display_ < 200; ++display_) {
      sockaddr_in at{};
      at.sin_family = AF_INET;
      at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      at.sin_port = htons(static_cast<uint16_t>(6000 + display_));
      if (::bind(socket_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 && ::listen(socket_, 8) == 0) break;
    }
    // The socket is already listening when the thread starts, so display() can be used as soon as
    // the constructor returns.
    door_ = std::thread([this] {
      while (!closing_) {
        pollfd waiting{socket_, POLLIN, 0};
        // The 20 ms limit brings the loop back to look at closing_ even if nobody connects; a bare
        // accept would block and the destructor's join would never return.
        if (::poll(&waiting, 1, 20) != 1) continue;
        const int caller = ::accept(socket_, nullptr, nullptr);
        if (caller >= 0) {
          // The caller is counted before its connection is closed, so whoever sees the door shut
          // is already in the count.
          ++callers_;
          ::close(caller);
        }
      }
    });
  }
  // The thread is joined before the socket is closed, so it never polls a descriptor that has been
  // given back.
  ~DoorThatCountsCallers() {
    closing_ = true;
    door_.join();
    ::close(socket_);
  }
  DoorThatCountsCallers(const DoorThatCountsCallers&) = delete;
  DoorThatCountsCallers& operator=(const DoorThatCountsCallers&) = delete;

  // The address before the colon makes an X client connect over TCP, where the door listens, and
  // not through a local socket.
  [[nodiscard]] std::string display() const { return "127.0.0.1:" + std::to_string(display_); }
  [[nodiscard]] int callers() const { return callers_; }

 private:
  int socket_ = -1;
  int display_ = 0;
  // These two are shared between the test's thread and the door's, hence atomic.
  std::atomic<bool> closing_ = false;
  std::atomic<int> callers_ = 0;
  std::thread door_;
};

TEST(FatalError, TheMessageGoesToStderrAndToTheDisplayWhenThereIsOneNeverWaitingWithout) {
  DoorThatCountsCallers door;
  // The cases below keep only c_str() pointers into this string, so it has to outlive them.
  const std::string display = door.display();
  const struct {
    const char* what;
    const char* display;
    const char* video_driver;
    bool window_tried;
  } kCases[] = {
      {"a display", display.c_str(), nullptr, true},
      {"a display, SDL's offscreen driver", display.c_str(), "offscreen", false},
      {"a display, SDL's dummy driver", display.c_str(), "dummy", false},
      {"no display", nullptr, nullptr, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // With WAYLAND_DISPLAY unset in each case, DISPLAY alone says whether there is a display. The
    // object lives for one pass of the loop, so no case inherits another's settings.
    const ScopedEnvironment environment{
        {"DISPLAY", c.display}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", c.video_driver}};
    // The door's count runs on through all the cases, so each one compares with its own start.
    const int callers_before = door.callers();
    const Clock::time_point start = Clock::now();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(report_fatal_error("the data directory is in use")) << "no window can show here";
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(err.find("brightdraw: the data directory is in use\n"), 0u) << err;
    // The door counts a caller once it has been let in; give it a moment.
    for (int tries = 0; c.window_tried && door.callers() == callers_before && tries < 100; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Where no window is expected the loop above ends at once; otherwise it gives the door up to
    // 100 waits of 10 ms, about a second.
    EXPECT_EQ(door.callers() > callers_before, c.window_tried) << "the message box tried the display";
  }
}

// The game program itself, started as a player would but without a display: how it ends, and that it
// ends at once.
struct GameRun {
  // The program's exit code, or 124 when `timeout` had to stop it after 60 seconds.
  int status;
  std::string err;
  Clock::duration took;
};

// Runs the game through the shell and blocks until it ends, so the error file is complete when it
// is read. The path goes into the command unquoted and must hold no spaces or shell characters.
// Each call empties the "game-run" directory again, which is fine because the text has been read
// by then.
GameRun run_game(const std::string& data_dir) {
  const std::string err_file = fresh_dir("game-run") + "/err";
  const std::string command = std::string(
                                  "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
                                  "SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software timeout 60 ") +
                              BRIGHTDRAW_GAME + " --windowed 800x450 --data-dir " + data_dir + " 2> " + err_file;
  const Clock::time_point start = Clock::now();
  const int raw = std::system(command.c_str());
  return {WEXITSTATUS(raw), brightdraw::testing::read_file(err_file), Clock::now() - start};
}

TEST(FatalError, TheGameStoppedAtItsStartSaysWhyAndEnds) {
  const std::string in_use = fresh_dir("start-in-use");
  // Held by this process through the whole loop, so the game started as a child finds the
  // directory taken.
  const host::DataDirectoryLock held(in_use);
  const std::string profile_out_of_reach = fresh_dir("start-profile");
  // The profile's file name is taken by a link to a place that does not exist: the directory
  // itself is free, and the start gets as far as opening the store.
  std::filesystem::create_directory_symlink("/nonexistent-disk", profile_out_of_reach + "/brindlecove1111.json");
  const struct {
    const char* what;
    std::string data_dir;
    int status;
    std::string says;
  } kCases[] = {
      {"a data directory in use", in_use, 3, "already running with the data directory " + in_use},
      {"a profile that cannot be opened", profile_out_of_reach, 1,
       "store \"brindlecove1111\" at " + profile_out_of_reach + "/brindlecove1111.json cannot be opened"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const GameRun run = run_game(c.data_dir);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err.find("brightdraw: "), 0u) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // Half of the 60 seconds `timeout` allows, so a game that hangs fails here as well as on its
    // status.
    EXPECT_LT(run.took, std::chrono::seconds(30));
  }
}

}  // namespace
}  // namespace brightdraw::desktop::testing
