// The desktop's outside-service implementations: the HTTP probe against a loopback server, the
// address opener (one plain argument, never a shell), and the reminder file with its listing command.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/event_loop.h"
#include "host/curl_http.h"
#include "host/file_reminder_scheduler.h"
#include "host/process_url_opener.h"
#include "services/loopback_server.h"
#include "support/temp_dir.h"

namespace brightdraw::services_testing {
namespace {

using platform::HttpOutcome;

// Runs the loop's posted work until the outcome has come, for at most `limit`.
std::optional<HttpOutcome> probe(const std::string& url, std::chrono::milliseconds timeout = host::kHttpTimeout) {
  // The loop is declared before the client that takes it by reference, so it is destroyed after
  // it.
  engine::EventLoop loop;
  host::CurlHttp http(loop, timeout);
  std::optional<HttpOutcome> outcome;
  bool on_game_thread = false;
  const auto game_thread = std::this_thread::get_id();
  http.get_text(url, [&](HttpOutcome o) {
    outcome = o;
    on_game_thread = std::this_thread::get_id() == game_thread;
  });
  // The ten extra seconds let the client's own timeout report first: with 300 ms the wait ends
  // after 10.3 s at the latest. The steady clock keeps changes of the wall clock out of it.
  const auto limit = std::chrono::steady_clock::now() + timeout + std::chrono::seconds(10);
  while (!outcome && std::chrono::steady_clock::now() < limit) {
    // Posted work runs only inside this call, so the answer can arrive only while this thread
    // keeps polling.
    loop.run_posted();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Without an outcome the thread check passes, and the caller sees the empty optional fail its
  // own comparison.
  EXPECT_TRUE(!outcome || on_game_thread);
  return outcome;
}

// Success and redirect statuses count as completed, 4xx and 5xx as I/O errors, and a failed TLS
// handshake as a security error.
TEST(HttpProbe, OutcomesAgainstALoopbackServer) {
  const struct {
    const char* name;
    std::string reply;
    const char* scheme;
    HttpOutcome outcome;
  } cases[] = {
      {"no content", "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", "http", HttpOutcome::Completed},
      {"a page", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello", "http", HttpOutcome::Completed},
      {"a redirect, not followed", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n",
       "http", HttpOutcome::Completed},
      {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", "http", HttpOutcome::IoError},
      {"server error", "HTTP/1.1 503 Unavailable\r\nContent-Length: 0\r\n\r\n", "http", HttpOutcome::IoError},
      {"TLS to a plain server", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "https", HttpOutcome::SecurityError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case starts the count at zero, so a count of one shows that the client
    // did not try again.
    LoopbackServer server(c.reply);
    EXPECT_EQ(probe(server.url(c.scheme)), c.outcome);
    EXPECT_EQ(server.requests(), 1);
  }
}

TEST(HttpProbe, NoNetworkAnswerIsAnIoErrorAndOtherSchemesAreRefused) {
  EXPECT_EQ(probe("http://127.0.0.1:" + std::to_string(closed_port()) + "/"), HttpOutcome::IoError);
  LoopbackServer silent("");
  // The short timeout replaces the default so that the unanswered request ends quickly.
  EXPECT_EQ(probe(silent.url(), std::chrono::milliseconds(300)), HttpOutcome::IoError);  // timed out
  EXPECT_EQ(probe("file:///etc/hostname"), HttpOutcome::SecurityError);
}

TEST(HttpProbe, AClientGoneBeforeTheAnswerPostsNothing) {
  LoopbackServer silent("");
  engine::EventLoop loop;
  bool answered = false;
  {
    // Leaving this scope destroys the client while its request is under way; waiting for the
    // server to count the request first makes sure of that. The 30-second timeout keeps a timeout
    // from supplying the answer instead.
    host::CurlHttp http(loop, std::chrono::seconds(30));
    http.get_text(silent.url(), [&](HttpOutcome) { answered = true; });
    while (silent.requests() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The loop outlives the client, so a callback posted during the teardown would run here and set
  // the flag.
  loop.run_posted();
  EXPECT_FALSE(answered);
}

// A stand-in for xdg-open that writes down how many arguments it got and the first one.
struct OpenerScript {
  // Members are initialised in declaration order, and program needs dir to exist already.
  testing::TempDir dir;
  std::string program = dir.file("opener.sh");
  OpenerScript() {
    // printf adds no newline, so the tests can compare the files' contents exactly.
    testing::write_file(program, "#!/bin/sh\nprintf '%s' \"$#\" > '" + dir.file("argc") + "'\nprintf '%s' \"$1\" > '" +
                                     dir.file("argv1") + "'\n");
    chmod(program.c_str(), 0700);
  }
};

TEST(UrlOpener, AnAddressFullOfShellCharactersArrivesAsOnePlainArgument) {
  OpenerScript script;
  // The address tries to create this file through several kinds of shell syntax, so its existence
  // would show that a shell had read the address.
  const std::string marker = script.dir.file("ran");
  const std::string address = "https://brightdraw.games/rate?a=1&b=2;touch " + marker + " | touch " + marker +
                              " $(touch " + marker + ") `touch " + marker + "` 'q' \"d\" > " + marker + " *";
  host::ProcessUrlOpener opener(script.program);
  opener.open(address, "_self");
  // The opener runs as a child process, so its output files can be read only after this wait.
  opener.wait_for_children();
  EXPECT_EQ(testing::read_file(script.dir.file("argc")), "1");
  EXPECT_EQ(testing::read_file(script.dir.file("argv1")), address);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(UrlOpener, OnlyWebAddressesAreHandedOn) {
  for (const char* address : {"file:///etc/passwd", "--help", "-h", "javascript:alert(1)", "ssh://host",
                              "https://brightdraw.games/\nsecond-line", "http://"}) {
    // With a fresh script directory for each address, a missing argc file shows that this address
    // never started the program.
    OpenerScript script;
    host::ProcessUrlOpener opener(script.program);
    opener.open(address, "_self");
    opener.wait_for_children();
    EXPECT_FALSE(std::filesystem::exists(script.dir.file("argc"))) << address;
  }
  for (const char* address : {"http://brightdraw.games/", "HTTPS://brightdraw.games/feedback"}) {
    EXPECT_TRUE(host::is_web_address(address)) << address;
  }
}

// The opener is looked up once, when it is made: a program of the same name in a directory that PATH
// names later (or relatively, "." included) is never run in its place.
TEST(UrlOpener, TheProgramFoundAtStartIsTheOneRunWhateverPathSaysLater) {
  testing::TempDir trusted;
  testing::TempDir planted;
  // Both programs write their own directory into this one file, so its content tells which of them
  // ran.
  const std::string ran = trusted.file("ran");
  for (const auto* dir : {&trusted, &planted}) {
    const std::string program = dir->file("bd-opener");
    testing::write_file(program, "#!/bin/sh\nprintf '%s' '" + dir->path() + "' > '" + ran + "'\n");
    chmod(program.c_str(), 0700);
  }
  const char* old_path = std::getenv("PATH");
  // The value is copied because a later setenv may invalidate the pointer that getenv returned.
  const std::string saved = old_path ? old_path : "";
  ::setenv("PATH", (".:relative/bin::" + trusted.path()).c_str(), 1);
  // The lookup happens here, under a PATH whose relative and empty entries come before the trusted
  // directory.
  host::ProcessUrlOpener opener("bd-opener");
  ::setenv("PATH", planted.path().c_str(), 1);
  opener.open("https://brightdraw.games/", "_self");
  opener.wait_for_children();
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(testing::read_file(ran), trusted.path());
}

// Counts the whole-file replacements of the reminder file.
struct CountingFileOps : host::FileOps {
  // Each replacement ends in a rename, so this counts completed writes, and forwarding the call
  // lets them land.
  int renames = 0;
  int rename(const char* from, const char* to) override {
    ++renames;
    return FileOps::rename(from, to);
  }
};

// Only the body and the time vary, so a reminder read back can be compared with any other made
// here.
platform::Reminder reminder(const std::string& body, std::int64_t fire) {
  platform::Reminder r;
  r.title = "Brightdraw";
  r.body = body;
  r.action_label = "OK";
  r.sound_name = "fx05.caf";
  r.number_annotation = 1;
  r.action_data = {{"sampleData", "Hello World!"}};
  r.fire_epoch_ms = fire;
  return r;
}

TEST(ReminderFile, OneWritePerTurnAndASecondCodeScheduleReplacesTheFirst) {
  testing::TempDir dir;
  engine::EventLoop loop;
  CountingFileOps ops;
  {
    host::FileReminderScheduler scheduler(dir.path(), loop, ops);
    for (int day = 1; day <= 3; ++day) {
      scheduler.cancel("CODE_" + std::to_string(day));
      scheduler.schedule("CODE_" + std::to_string(day), reminder("day " + std::to_string(day), day * 1000));
    }
    // Six calls have only queued one write, which lands when the loop runs its posted work.
    EXPECT_EQ(ops.renames, 0);
    loop.run_posted();
    EXPECT_EQ(ops.renames, 1);
    scheduler.schedule("CODE_2", reminder("again", 5000));
    scheduler.cancel("CODE_3");
    // Cancelling a code that is already gone does no harm, and the three changes still share one
    // write.
    scheduler.cancel("CODE_3");
    loop.run_posted();
    EXPECT_EQ(ops.renames, 2);
  }
  const auto held = host::read_reminder_file(dir.path());
  // The optional must hold a value before the lines below dereference it.
  ASSERT_TRUE(held);
  ASSERT_EQ(held->size(), 2u);
  EXPECT_EQ((*held)[0].first, "CODE_1");
  EXPECT_EQ((*held)[1].first, "CODE_2");
  EXPECT_EQ((*held)[1].second.body, "again");
  EXPECT_EQ((*held)[1].second.action_data, reminder("", 0).action_data);
  // A new scheduler (the next run) starts from the file.
  host::FileReminderScheduler next(dir.path(), loop);
  EXPECT_EQ(next.held().size(), 2u);
}

TEST(ReminderFile, AFifoOrADeviceInItsPlaceIsNotWaitedOnOrRead) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a link to /dev/zero");
    testing::TempDir dir;
    const std::string path = dir.file(host::kReminderFile);
    if (fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", path);
    }
    // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never ends,
    // so the reader must turn both away to return at all.
    EXPECT_FALSE(host::read_reminder_file(dir.path()).has_value());
    engine::EventLoop loop;
    EXPECT_TRUE(host::FileReminderScheduler(dir.path(), loop).held().empty());
  }
}

TEST(ReminderFile, TheListingCommandPrintsThemInFireOrderInLocalTime) {
  testing::TempDir dir;
  engine::EventLoop loop;
  {
    // The loop never runs here, so the pending write must land when the scheduler is destroyed,
    // before the command reads the file.
    host::FileReminderScheduler scheduler(dir.path(), loop);
    constexpr std::int64_t k2027 = 1798761600000, kHour = 3600000;  // 2027-01-01 00:00 UTC
    // 56 hours after midnight on 1 January is 08:00 on the 3rd, and 32 hours is 08:00 on the 2nd.
    // The later one is scheduled first, so the listing has to sort.
    scheduler.schedule("NOTIFICATION_CODE_002", reminder("Don't miss daily bonus!", k2027 + 56 * kHour));
    scheduler.schedule("NOTIFICATION_CODE_001", reminder("Did you notice changes in leader board?", k2027 + 32 * kHour));
  }
  const std::string out = dir.file("out");
  // TZ=UTC0 fixes the command's local time, so the expected text holds on a machine in any zone.
  const std::string command = std::string("TZ=UTC0 '") + BRIGHTDRAW_CLI + "' reminders --data-dir '" + dir.path() +
                              "' > '" + out + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(testing::read_file(out),
            "2027-01-02 08:00:00  NOTIFICATION_CODE_001  Brightdraw: Did you notice changes in leader board?\n"
            "2027-01-03 08:00:00  NOTIFICATION_CODE_002  Brightdraw: Don't miss daily bonus!\n");

  // A code that is a number instead of a string makes the command exit with a failure status.
  testing::write_file(dir.file("reminders.json"), "{\"reminders\": [{\"code\": 1}]}");
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace brightdraw::services_testing
