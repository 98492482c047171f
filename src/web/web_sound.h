// The sound port on SDL's audio: the synthesised sounds mixed into one stream. The browser lets a
// page sound only after a touch or a key, so the device opens then; sounds asked for before are
// skipped, as they would be with no audio device.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "frontend/sound_bank.h"
#include "frontend/synth.h"
#include "platform/sound.h"

namespace brightdraw::web {

class WebSound final : public platform::Sound {
 public:
  WebSound();
  ~WebSound() override;
  WebSound(const WebSound&) = delete;
  WebSound& operator=(const WebSound&) = delete;

  // Opens the audio device, once; called on the player's first touch or key.
  void start();
  void play(const std::string& resource, double start_ms, int loops) override;
  void stop_all() override;

 private:
  struct Voice {
    const std::vector<std::int16_t>* samples;
    size_t at;       // the next sample
    int plays_left;  // this one included
  };
  static void fill(void* self, Uint8* stream, int length);
  void mix(std::int16_t* out, size_t samples);

  frontend::SoundBank bank_;
  SDL_AudioDeviceID device_ = 0;
  std::vector<Voice> voices_;
};

}  // namespace brightdraw::web
