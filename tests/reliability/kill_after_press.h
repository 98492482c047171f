// Killing a game at chosen moments after a press: one child process per moment, each in a data
// directory of its own, plays to the press, says so on a pipe and runs on in real time; the parent
// sends SIGKILL to each its own delay after that child's press, all children at once.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "reliability/scratch_dir.h"

namespace brightdraw::reliability {

using KillClock = std::chrono::steady_clock;

// The game a child runs in `dir`: to the press, then `pressed()`, then on until killed.
using KilledGame = std::function<void(const std::string& dir, const std::function<void()>& pressed)>;

// Runs for ever: every `frame`, the game's clock moves on by the real time gone by.
[[noreturn]] inline void run_in_real_time(std::chrono::milliseconds frame,
                                          const std::function<void(std::int64_t ms)>& advance) {
  KillClock::time_point shown = KillClock::now();
  for (;;) {
    std::this_thread::sleep_for(frame);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(KillClock::now() - shown);
    advance(elapsed.count());
    shown += elapsed;
  }
}

struct KilledChild {
  std::unique_ptr<ScratchDir> dir;
  int kill_after_ms = 0;
};

namespace kill_detail {

struct Running {
  KilledChild child;
  pid_t pid = -1;
  int ready = -1;                            // the read end of the child's pipe, until its byte came
  std::optional<KillClock::time_point> due;  // when it is to be killed
  bool done = false;                         // killed, or ended before its press
};

[[noreturn]] inline void run_child(const KilledGame& game, const std::string& dir, int ready) {
  try {
    game(dir, [ready] {
      const char byte = 1;
      if (::write(ready, &byte, 1) != 1) _exit(4);
    });
  } catch (...) {
    _exit(3);
  }
  _exit(5);
}

// Takes the byte of a child whose pipe is readable: its kill is due `kill_after_ms` from now.
inline void take_press(Running& r) {
  char byte = 0;
  const bool pressed = ::read(r.ready, &byte, 1) == 1;
  ::close(r.ready);
  r.ready = -1;
  if (pressed) {
    r.due = KillClock::now() + std::chrono::milliseconds(r.child.kill_after_ms);
    return;
  }
  ADD_FAILURE() << "the game to be killed " << r.child.kill_after_ms << " ms after its press ended before it";
  r.done = true;
}

}  // namespace kill_detail

// One child per delay; returns their directories once every child is dead. A child that ended by
// itself fails the test.
inline std::vector<KilledChild> kill_after_press(std::span<const int> delays_ms, const KilledGame& game) {
  using kill_detail::Running;
  std::vector<Running> running;
  for (const int ms : delays_ms) {
    Running r;
    r.child = {std::make_unique<ScratchDir>(), ms};
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    r.pid = fork();
    if (r.pid < 0) throw std::runtime_error("fork failed");
    if (r.pid == 0) {
      ::close(fds[0]);
      kill_detail::run_child(game, r.child.dir->path(), fds[1]);
    }
    ::close(fds[1]);
    r.ready = fds[0];
    running.push_back(std::move(r));
  }
  while (std::any_of(running.begin(), running.end(), [](const Running& r) { return !r.done; })) {
    std::vector<pollfd> waiting;
    std::optional<KillClock::time_point> next_due;
    for (const Running& r : running) {
      if (r.ready >= 0) waiting.push_back({r.ready, POLLIN, 0});
      if (r.due && !r.done && (!next_due || *r.due < *next_due)) next_due = r.due;
    }
    int timeout_ms = 1000;
    if (next_due) {
      const auto until = std::chrono::ceil<std::chrono::milliseconds>(*next_due - KillClock::now()).count();
      timeout_ms = static_cast<int>(std::max<std::int64_t>(0, until));
    }
    if (poll(waiting.data(), waiting.size(), timeout_ms) < 0 && errno != EINTR) throw std::runtime_error("poll failed");
    for (const pollfd& p : waiting) {
      if (p.revents == 0) continue;
      for (Running& r : running) {
        if (r.ready == p.fd) kill_detail::take_press(r);
      }
    }
    for (Running& r : running) {
      if (r.due && !r.done && KillClock::now() >= *r.due) {
        kill(r.pid, SIGKILL);
        r.done = true;
      }
    }
  }
  std::vector<KilledChild> children;
  for (Running& r : running) {
    int status = 0;
    waitpid(r.pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game to be killed " << r.child.kill_after_ms << " ms after its press ended by itself, status "
        << status;
    children.push_back(std::move(r.child));
  }
  return children;
}

}  // namespace brightdraw::reliability
