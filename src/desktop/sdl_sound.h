// The sound port on SDL2_mixer. The sounds are synthesised on a worker thread at start-up, so the
// first frame does not wait for them; a sound asked for before it is ready is skipped, as is any
// sound when no audio device could be opened.
#pragma once

#include <SDL_mixer.h>

#include <future>
#include <map>
#include <string>
#include <vector>

#include "frontend/sound_bank.h"
#include "platform/sound.h"

namespace brightdraw::desktop {

class SdlSound final : public platform::Sound {
 public:
  SdlSound();
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void play(const std::string& resource, double start_ms, int loops) override;
  void stop_all() override;

  [[nodiscard]] bool audio_open() const { return open_; }
  // Waits for the synthesis (tests and benchmarks).
  void wait_until_ready();
  // Resources started since the last call, in order (tests read this).
  std::vector<std::string> take_played();
  // Whether the channel playing `resource` most recently is still sounding.
  [[nodiscard]] bool playing(const std::string& resource) const;

 private:
  bool ready();
  Mix_Chunk* chunk(const std::string& resource, double start_ms);

  bool open_ = false;
  std::future<frontend::SoundBank> pending_;
  frontend::SoundBank bank_;
  bool have_bank_ = false;
  std::map<std::pair<std::string, long>, Mix_Chunk*> chunks_;
  std::map<std::string, int> channel_of_;
  std::vector<std::string> played_;
};

}  // namespace brightdraw::desktop
