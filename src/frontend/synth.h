// A small synthesiser for the game's sounds: voices (sine, FM bell, plucked string, noise) with
// envelopes, mixed into a stereo track of float samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brightdraw::frontend {

inline constexpr int kSampleRate = 44100;

struct Envelope {
  float attack = 0.005f;  // seconds
  float decay = 0.1f;     // seconds from the peak down to `sustain`
  float sustain = 0.6f;   // level
  float release = 0.1f;   // seconds after the note's end
  [[nodiscard]] float at(float t, float length) const;
};

enum class Wave { Sine, Triangle, Square, Saw, Bell, ElectricPiano, Vibes, Pluck, Brass };

struct Note {
  float start = 0;      // seconds
  float length = 0.2f;  // seconds, before the release
  float frequency = 440;
  float gain = 0.3f;
  float pan = 0;    // -1 left .. 1 right
  float glide = 0;  // octaves per second of pitch slide
  Wave wave = Wave::Sine;
  Envelope envelope;
};

class Track {
 public:
  explicit Track(float seconds) : left_(samples(seconds), 0.f), right_(samples(seconds), 0.f) {}
  static size_t samples(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

  void add(const Note& note);
  // A burst of noise through a band-pass around `centre` Hz (card flicks, shuffles, brushes).
  void add_noise(float start, float length, float centre, float gain, float pan, const Envelope& env,
                 std::uint32_t seed);
  // Folds everything past `seconds` back onto the start, so the track loops without a seam.
  void fold_loop(float seconds);
  // 16-bit stereo, interleaved, with a soft limiter against clipping.
  [[nodiscard]] std::vector<std::int16_t> to_pcm16() const;
  [[nodiscard]] float seconds() const { return static_cast<float>(left_.size()) / kSampleRate; }

 private:
  std::vector<float> left_;
  std::vector<float> right_;
};

// Equal temperament: MIDI note 69 is A4 = 440 Hz.
float midi_hz(int note);

}  // namespace brightdraw::frontend
