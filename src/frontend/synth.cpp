// Voices, envelopes and mixing.
#include "frontend/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brightdraw::frontend {

namespace {
// Sounds are built by adding voices into two float buffers, left and right, and turning the sum
// into 16-bit samples at the end. Track::add runs an oscillator for a note and Track::add_noise
// filters pseudo-random noise; both shape the result with Envelope::at and add it to what the
// buffers already hold, so voices may overlap. fold_loop cuts the buffers short, so it has to come
// after the voices whose tails it wraps, and to_pcm16 reads the mix without changing it.
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// `phase` counts cycles, not radians, and the caller keeps it within 0 to 1. `t` is the seconds
// since the note began and drives the changes of timbre inside a note.
float wave_sample(Wave wave, float phase, float t, float frequency) {
  const float s = std::sin(kTwoPi * phase);
  switch (wave) {
    case Wave::Sine:
      return s;
    case Wave::Triangle:
      return 2 * std::abs(2 * (phase - std::floor(phase + 0.5f))) - 1;
    case Wave::Square: {
      // A few odd harmonics: square-ish without aliasing.
      float v = 0;
      for (int k = 1; k <= 7; k += 2) v += std::sin(kTwoPi * phase * static_cast<float>(k)) / static_cast<float>(k);
      return v * 0.9f;
    }
    case Wave::Saw:
    case Wave::Brass: {
      float v = 0;
      // Harmonics stop near 8000 Hz, well under half the sample rate, and at 12 at most: 440 Hz
      // gets 12, 1000 Hz gets 8.
      const int top = std::max(1, std::min(12, static_cast<int>(8000 / std::max(frequency, 1.f))));
      // Brass brightens as the note opens.
      const float bright = wave == Wave::Brass ? std::min(1.f, t * 12) : 1.f;
      for (int k = 1; k <= top; ++k) {
        // The exponent is 0 for the fundamental, so it sounds in full from the start; for brass
        // the higher ones grow in until t reaches 1/12 s.
        v += std::sin(kTwoPi * phase * static_cast<float>(k)) / static_cast<float>(k) *
             std::pow(bright, static_cast<float>(k - 1) * 0.3f);
      }
      return v * 0.6f;
    }
    case Wave::Bell: {
      // FM with an inharmonic ratio; the modulation dies away faster than the tone.
      const float index = 3.f * std::exp(-t * 6);
      return std::sin(kTwoPi * phase + index * std::sin(kTwoPi * phase * 3.5f));
    }
    case Wave::ElectricPiano: {
      const float index = 1.6f * std::exp(-t * 4);
      return std::sin(kTwoPi * phase + index * std::sin(kTwoPi * phase)) * 0.8f + 0.2f * std::sin(kTwoPi * phase * 2);
    }
    case Wave::Vibes: {
      // Swings the level between 1 and 0.75, 5.5 times a second.
      const float tremolo = 1 - 0.25f * (1 + std::sin(kTwoPi * 5.5f * t)) / 2;
      return (s + 0.25f * std::sin(kTwoPi * phase * 4) * std::exp(-t * 8)) * tremolo;
    }
    case Wave::Pluck:
      return s * 0.7f + 0.3f * std::sin(kTwoPi * phase * 2) * std::exp(-t * 10);
  }
  return s;
}

}  // namespace

float Envelope::at(float t, float length) const {
  float level;
  if (t < attack) {
    level = t / std::max(attack, 1e-4f);
  } else if (t < attack + decay) {
    level = 1 - (1 - sustain) * (t - attack) / std::max(decay, 1e-4f);
  } else {
    level = sustain;
  }
  if (t > length) {
    // The release starts from the level reached when the note ended, so a short note does not jump
    // to `sustain`. With the default envelope and a length of 0.055 s, that is 1 - 0.4 * 0.05 /
    // 0.1 = 0.8.
    const float held = length < attack           ? length / std::max(attack, 1e-4f)
                       : length < attack + decay ? 1 - (1 - sustain) * (length - attack) / std::max(decay, 1e-4f)
                                                 : sustain;
    level = held * std::max(0.f, 1 - (t - length) / std::max(release, 1e-4f));
  }
  return std::max(level, 0.f);
}

float midi_hz(int note) { return 440.f * std::pow(2.f, static_cast<float>(note - 69) / 12.f); }

void Track::add(const Note& n) {
  const size_t first = samples(n.start);
  const size_t count = samples(n.length + n.envelope.release);
  // Equal-power panning: the squares of the two gains add up to gain squared, and a centred note
  // gets about 0.707 of it on each side. `pan` must stay within -1 to 1 or a root goes negative.
  const float left_gain = n.gain * std::sqrt((1 - n.pan) / 2);
  const float right_gain = n.gain * std::sqrt((1 + n.pan) / 2);
  float phase = 0;
  for (size_t i = 0; i < count && first + i < left_.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float f = n.frequency * std::pow(2.f, n.glide * t);
    // Summed step by step because the glide changes the frequency from sample to sample; wrapping
    // keeps the float small and precise.
    phase += f / kSampleRate;
    phase -= std::floor(phase);
    const float v = wave_sample(n.wave, phase, t, f) * n.envelope.at(t, n.length);
    left_[first + i] += v * left_gain;
    right_[first + i] += v * right_gain;
  }
}

void Track::add_noise(float start, float length, float centre, float gain, float pan, const Envelope& env,
                      std::uint32_t seed) {
  const size_t first = samples(start);
  const size_t count = samples(length + env.release);
  // A state-variable band-pass over white noise.
  const float f = 2 * std::sin(std::numbers::pi_v<float> * std::min(centre, 18000.f) / kSampleRate);
  const float q = 0.6f;
  float low = 0;
  float band = 0;
  // The noise depends on nothing but the seed, so the same arguments give the same burst each
  // time.
  std::uint32_t state = seed * 747796405u + 2891336453u;
  const float left_gain = gain * std::sqrt((1 - pan) / 2);
  const float right_gain = gain * std::sqrt((1 + pan) / 2);
  for (size_t i = 0; i < count && first + i < left_.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits, scaled to the range from -1 up to just under 1.
    const float white = static_cast<float>(state >> 8) / 8388608.f - 1;
    const float high = white - low - q * band;
    // `band` takes the previous sample's `low`, then `low` takes the new `band`; the order is part
    // of the filter.
    band += f * high;
    low += f * band;
    const float v = band * env.at(static_cast<float>(i) / kSampleRate, length);
    left_[first + i] += v * left_gain;
    right_[first + i] += v * right_gain;
  }
}

void Track::fold_loop(float seconds) {
  // A time past the track's end leaves it as it is. The tail must be no longer than the loop, as
  // each sample moves back by one loop length only.
  const size_t loop = std::min(samples(seconds), left_.size());
  for (size_t i = loop; i < left_.size(); ++i) {
    left_[i - loop] += left_[i];
    right_[i - loop] += right_[i];
  }
  left_.resize(loop);
  right_.resize(loop);
}

std::vector<std::int16_t> Track::to_pcm16() const {
  std::vector<std::int16_t> out(left_.size() * 2);
  // Quiet samples pass almost unchanged (1.1 * 0.92 is about 1.01), while loud ones level off
  // below 0.92, so the conversion to 16 bits cannot overflow.
  auto limit = [](float v) { return std::tanh(v * 1.1f) * 0.92f; };
  for (size_t i = 0; i < left_.size(); ++i) {
    out[i * 2] = static_cast<std::int16_t>(limit(left_[i]) * 32767.f);
    out[i * 2 + 1] = static_cast<std::int16_t>(limit(right_[i]) * 32767.f);
  }
  return out;
}

}  // namespace brightdraw::frontend
