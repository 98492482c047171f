// The reminder file: {"reminders": [{"code", "title", "body", ...}]}, written whole.
#include "host/file_reminder_scheduler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/store_limits.h"
#include "host/regular_file.h"

namespace brightdraw::host {

using nlohmann::json;

namespace {

json to_json(const HeldReminders& held) {
  json list = json::array();
  for (const auto& [code, r] : held) {
    json data = json::array();
    // Each pair becomes a two-element array such as ["key", "value"], which from_json reads by
    // position; order and repeated keys survive.
    for (const auto& [key, value] : r.action_data) data.push_back({key, value});
    list.push_back({{"code", code},
                    {"title", r.title},
                    {"body", r.body},
                    {"action_label", r.action_label},
                    {"sound", r.sound_name},
                    {"number", r.number_annotation},
                    {"action_data", data},
                    {"fire_epoch_ms", r.fire_epoch_ms}});
  }
  return {{"reminders", list}};
}

// All or nothing: one entry with a missing key or a wrong type throws, and the entries already
// read are dropped with it.
std::optional<HeldReminders> from_json(const json& file) {
  if (!file.is_object() || !file.contains("reminders") || !file["reminders"].is_array()) return std::nullopt;
  HeldReminders held;
  try {
    for (const json& entry : file["reminders"]) {
      platform::Reminder r;
      r.title = entry.at("title").get<std::string>();
      r.body = entry.at("body").get<std::string>();
      r.action_label = entry.at("action_label").get<std::string>();
      r.sound_name = entry.at("sound").get<std::string>();
      r.number_annotation = entry.at("number").get<int>();
      for (const json& pair : entry.at("action_data")) {
        r.action_data.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
      }
      r.fire_epoch_ms = entry.at("fire_epoch_ms").get<std::int64_t>();
      held.emplace_back(entry.at("code").get<std::string>(), std::move(r));
    }
  } catch (const json::exception&) {
    return std::nullopt;
  }
  return held;
}

std::string path_in(const std::string& data_dir) { return data_dir + "/" + kReminderFile; }

}  // namespace

std::optional<HeldReminders> read_reminder_file(const std::string& data_dir) {
  // Only a regular file: a FIFO in its place would hang the start, a device would be read without end.
  const platform::StoreFile file =
      read_regular_file(path_in(data_dir), app::store_limits(app::kReminderStore).max_bytes);
  if (file.state != platform::StoreFile::State::Bytes) return std::nullopt;
  // With exceptions off, malformed text parses to a discarded value, which is not an object, so
  // from_json returns nullopt.
  return from_json(json::parse(file.bytes, nullptr, false));
}

// data_dir is not moved into path_, because held_ still reads the file through it. Loading leaves
// dirty_ false, so nothing is written until a change.
FileReminderScheduler::FileReminderScheduler(std::string data_dir, engine::EventLoop& loop, FileOps& ops)
    : path_(path_in(data_dir)), loop_(loop), ops_(ops), held_(read_reminder_file(data_dir).value_or(HeldReminders{})) {}

FileReminderScheduler::~FileReminderScheduler() { flush(); }

void FileReminderScheduler::cancel(const std::string& code) {
  // Cancelling a code that is not held leaves the file alone.
  const auto removed = std::erase_if(held_, [&](const auto& entry) { return entry.first == code; });
  if (removed > 0) changed();
}

void FileReminderScheduler::schedule(const std::string& code, const platform::Reminder& reminder) {
  // The old entry goes first and the new one joins the end: with A, B held, scheduling A again
  // gives B, A.
  std::erase_if(held_, [&](const auto& entry) { return entry.first == code; });
  held_.emplace_back(code, reminder);
  changed();
}

void FileReminderScheduler::changed() {
  // dirty_ says the file is behind held_, flush_posted_ that a write waits in the loop. They
  // differ after a direct flush(), whose posted write then finds nothing to do.
  dirty_ = true;
  if (flush_posted_) return;
  flush_posted_ = true;
  // A set-up cancels and schedules seven reminders: one write when it has finished.
  loop_.post([this, alive = std::weak_ptr<char>(alive_)] {
    if (alive.expired()) return;
    // Cleared before the write, so that a later change posts a new one even if this write fails. A
    // failed write is not posted again by itself; the changes wait for the next change, a direct
    // flush() or the destructor.
    flush_posted_ = false;
    flush();
  });
}

bool FileReminderScheduler::flush() {
  if (!dirty_) return true;
  const std::string text = to_json(held_).dump(2) + "\n";
  // A failure returns with dirty_ still set, so the next flush() writes the whole list again.
  if (!write_file_atomically(ops_, path_.c_str(), text.data(), text.size())) return false;
  dirty_ = false;
  return true;
}

}  // namespace brightdraw::host
