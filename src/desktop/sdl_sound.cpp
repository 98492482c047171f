// Playing the synthesised sounds through SDL2_mixer: the music on its own reserved channel, the
// effects on the others.
#include "desktop/sdl_sound.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

#include "frontend/synth.h"

namespace brightdraw::desktop {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;
}  // namespace

SdlSound::SdlSound() {
  // Chunks are made in exactly this format; SDL converts to the device's own.
  if (Mix_OpenAudioDevice(frontend::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    std::fprintf(stderr, "brightdraw: no sound device: playing silently\n");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);
  pending_ = std::async(std::launch::async, frontend::make_sound_bank);
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  if (pending_.valid()) pending_.wait();
  for (auto& [key, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
}

bool SdlSound::ready() {
  if (have_bank_) return true;
  if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  bank_ = pending_.get();
  have_bank_ = true;
  return true;
}

void SdlSound::wait_until_ready() {
  if (pending_.valid()) pending_.wait();
  ready();
}

Mix_Chunk* SdlSound::chunk(const std::string& resource, double start_ms) {
  auto it = bank_.find(resource);
  if (it == bank_.end()) return nullptr;
  const long offset_frames = static_cast<long>(start_ms * frontend::kSampleRate / 1000);
  const auto key = std::make_pair(resource, offset_frames);
  if (auto c = chunks_.find(key); c != chunks_.end()) return c->second;
  const size_t frames = it->second.size() / 2;
  if (offset_frames < 0 || static_cast<size_t>(offset_frames) >= frames) return nullptr;
  // The chunk points into the bank's samples, which live as long as this object.
  auto* bytes = reinterpret_cast<Uint8*>(it->second.data() + offset_frames * 2);
  const auto length = static_cast<Uint32>((frames - static_cast<size_t>(offset_frames)) * 2 * sizeof(std::int16_t));
  Mix_Chunk* made = Mix_QuickLoad_RAW(bytes, length);
  if (made) chunks_[key] = made;
  return made;
}

void SdlSound::play(const std::string& resource, double start_ms, int loops) {
  played_.push_back(resource);
  if (!open_ || !ready()) return;
  Mix_Chunk* c = chunk(resource, start_ms);
  if (!c) return;
  // The port's count is how many times in a row; the mixer's is how many times more.
  const int more = loops <= 1 ? 0 : loops - 1;
  const int channel = Mix_PlayChannel(resource == "bg2" ? kMusicChannel : -1, c, more);
  if (channel >= 0) channel_of_[resource] = channel;
}

void SdlSound::stop_all() {
  if (open_) Mix_HaltChannel(-1);
}

std::vector<std::string> SdlSound::take_played() { return std::exchange(played_, {}); }

bool SdlSound::playing(const std::string& resource) const {
  auto it = channel_of_.find(resource);
  return open_ && it != channel_of_.end() && Mix_Playing(it->second) != 0;
}

}  // namespace brightdraw::desktop
