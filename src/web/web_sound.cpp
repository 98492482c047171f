/*
 * Plays bank sounds by adding their samples into the buffer SDL asks for. play and stop_all change
 * the list of voices that fill and mix use inside SDL's callback, so they hold the device lock;
 * until start has opened a device, both do nothing.
 */
#include "web/web_sound.h"

#include <algorithm>
#include <cstring>

namespace brightdraw::web {

WebSound::WebSound() : bank_(frontend::make_sound_bank()) {}

// Closing the device ends the callbacks before the voices and the bank they read are destroyed.
WebSound::~WebSound() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void WebSound::start() {
  if (device_ != 0) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = frontend::kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 2048;
  wanted.callback = &WebSound::fill;
  wanted.userdata = this;
  // With no format changes allowed, SDL converts where needed, so mix can count on 16-bit stereo.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

void WebSound::play(const std::string& resource, double start_ms, int loops) {
  const auto sound = bank_.find(resource);
  // An empty sound is refused because mix reads a sample before it tests for the end.
  if (device_ == 0 || sound == bank_.end() || sound->second.empty()) return;
  const auto frames = static_cast<size_t>(std::max(0.0, start_ms) * frontend::kSampleRate / 1000);
  SDL_LockAudioDevice(device_);
  voices_.push_back(Voice{&sound->second, std::min(frames * 2, sound->second.size()), std::max(loops, 1)});
  SDL_UnlockAudioDevice(device_);
}

void WebSound::stop_all() {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  voices_.clear();
  SDL_UnlockAudioDevice(device_);
}

void WebSound::fill(void* self, Uint8* stream, int length) {
  static_cast<WebSound*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                    static_cast<size_t>(length) / sizeof(std::int16_t));
}

void WebSound::mix(std::int16_t* out, size_t samples) {
  // Summed as int so that loud voices clamp instead of wrapping: 30000 + 10000 gives 32767.
  std::vector<int> sum(samples, 0);
  for (Voice& v : voices_) {
    for (size_t i = 0; i < samples && v.plays_left > 0; ++i) {
      sum[i] += (*v.samples)[v.at];
      if (++v.at == v.samples->size()) {
        v.at = 0;
        --v.plays_left;
      }
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.plays_left <= 0; });
  for (size_t i = 0; i < samples; ++i) out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
}

}  // namespace brightdraw::web
