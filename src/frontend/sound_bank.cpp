// The effects: short, bright casino sounds made from the synthesiser's voices.
#include "frontend/sound_bank.h"

#include <functional>

#include "frontend/synth.h"

namespace brightdraw::frontend {

namespace {

Envelope env(float attack, float decay, float sustain, float release) { return {attack, decay, sustain, release}; }

// A button click: a short wooden tick.
Track click() {
  Track t(0.08f);
  t.add({0, 0.004f, 2100, 0.35f, 0, -2, Wave::Sine, env(0.0005f, 0.02f, 0, 0.02f)});
  t.add_noise(0, 0.006f, 4500, 0.25f, 0, env(0.0005f, 0.006f, 0, 0.01f), 7);
  return t;
}

// Cards dealt: five quick flicks across the table.
Track cards() {
  Track t(0.5f);
  for (int i = 0; i < 5; ++i) {
    const float at = static_cast<float>(i) * 0.065f;
    t.add_noise(at, 0.02f, 3200, 0.9f, -0.6f + 0.3f * static_cast<float>(i), env(0.001f, 0.03f, 0, 0.03f),
                static_cast<std::uint32_t>(11 + i));
    t.add({at, 0.01f, 320, 0.15f, 0, -3, Wave::Sine, env(0.001f, 0.02f, 0, 0.02f)});
  }
  return t;
}

// A winning hand: a rising bell arpeggio and a sparkle.
Track winning() {
  Track t(1.6f);
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    t.add({static_cast<float>(i) * 0.09f, 0.3f, midi_hz(notes[i]), 0.22f, -0.4f + 0.2f * static_cast<float>(i), 0,
           Wave::Bell, env(0.002f, 0.5f, 0.2f, 0.6f)});
  }
  t.add({0.45f, 0.6f, midi_hz(84), 0.12f, 0, 0, Wave::Vibes, env(0.01f, 0.3f, 0.5f, 0.5f)});
  t.add({0.45f, 0.6f, midi_hz(76), 0.1f, 0, 0, Wave::Vibes, env(0.01f, 0.3f, 0.5f, 0.5f)});
  for (int i = 0; i < 8; ++i) {
    t.add({0.5f + static_cast<float>(i) * 0.07f, 0.05f, midi_hz(96 + (i * 5) % 12), 0.06f, (i % 2 ? 0.6f : -0.6f), 0,
           Wave::Sine, env(0.001f, 0.1f, 0, 0.1f)});
  }
  return t;
}

// A right call in the double-up: a short "ta-da".
Track double_win() {
  Track t(1.0f);
  t.add({0, 0.1f, midi_hz(79), 0.2f, -0.2f, 0, Wave::Brass, env(0.01f, 0.05f, 0.8f, 0.05f)});
  t.add({0.12f, 0.45f, midi_hz(84), 0.22f, 0.2f, 0, Wave::Brass, env(0.01f, 0.1f, 0.7f, 0.3f)});
  t.add({0.12f, 0.45f, midi_hz(88), 0.12f, 0, 0, Wave::Bell, env(0.002f, 0.4f, 0.1f, 0.3f)});
  return t;
}

// The double-up deck riffled: a run of tiny card clicks that speeds up.
Track shuffle() {
  Track t(1.0f);
  float at = 0;
  for (int i = 0; i < 34; ++i) {
    t.add_noise(at, 0.006f, 2600 + static_cast<float>(i % 5) * 300, 0.55f, (i % 2 ? 0.3f : -0.3f),
                env(0.0005f, 0.008f, 0, 0.01f), static_cast<std::uint32_t>(100 + i));
    at += 0.03f - static_cast<float>(i) * 0.0004f;
  }
  t.add_noise(at, 0.05f, 1800, 0.6f, 0, env(0.002f, 0.05f, 0, 0.05f), 999);
  return t;
}

// Leaving a table: two soft falling notes.
Track back() {
  Track t(0.45f);
  t.add({0, 0.08f, midi_hz(76), 0.2f, 0, 0, Wave::Sine, env(0.002f, 0.08f, 0.3f, 0.08f)});
  t.add({0.1f, 0.12f, midi_hz(69), 0.2f, 0, -0.5f, Wave::Sine, env(0.002f, 0.1f, 0.3f, 0.12f)});
  return t;
}

// A reward claimed: coins pouring, bright pings at random places.
Track claim() {
  Track t(1.5f);
  std::uint32_t s = 12345;
  for (int i = 0; i < 22; ++i) {
    s = s * 1664525u + 1013904223u;
    const float at = static_cast<float>(i) * 0.045f + static_cast<float>(s % 100) / 4000.f;
    const int note = 88 + static_cast<int>((s >> 8) % 9);
    t.add({at, 0.04f, midi_hz(note), 0.09f, static_cast<float>((s >> 4) % 200) / 100.f - 1, 0, Wave::Bell,
           env(0.001f, 0.25f, 0, 0.2f)});
  }
  t.add({0, 0.3f, midi_hz(72), 0.15f, 0, 0, Wave::Vibes, env(0.01f, 0.2f, 0.5f, 0.4f)});
  t.add({0, 0.3f, midi_hz(79), 0.12f, 0, 0, Wave::Vibes, env(0.01f, 0.2f, 0.5f, 0.4f)});
  return t;
}

// A panel pops up: a bubble.
Track pop() {
  Track t(0.2f);
  t.add({0, 0.06f, 420, 0.35f, 0, 3.5f, Wave::Sine, env(0.002f, 0.05f, 0.2f, 0.05f)});
  return t;
}

// Two pops, the second higher.
Track pop_double() {
  Track t(0.32f);
  t.add({0, 0.05f, 400, 0.3f, -0.2f, 3.5f, Wave::Sine, env(0.002f, 0.04f, 0.2f, 0.04f)});
  t.add({0.11f, 0.05f, 560, 0.3f, 0.2f, 3.5f, Wave::Sine, env(0.002f, 0.04f, 0.2f, 0.05f)});
  return t;
}

// The title jingle: a little fanfare.
Track fanfare() {
  Track t(2.0f);
  struct N {
    float at, len;
    int note;
  };
  const N melody[] = {{0, 0.12f, 67},    {0.15f, 0.12f, 72}, {0.3f, 0.12f, 76},
                      {0.45f, 0.5f, 79}, {1.0f, 0.12f, 76},  {1.15f, 0.6f, 84}};
  for (const N& n : melody) {
    t.add({n.at, n.len, midi_hz(n.note), 0.2f, 0, 0, Wave::Brass, env(0.01f, 0.08f, 0.75f, 0.12f)});
  }
  for (int note : {60, 64, 67, 72}) {
    t.add({1.15f, 0.6f, midi_hz(note), 0.08f, 0, 0, Wave::ElectricPiano, env(0.005f, 0.3f, 0.5f, 0.3f)});
  }
  t.add_noise(1.15f, 0.5f, 9000, 0.12f, 0, env(0.001f, 0.4f, 0.1f, 0.3f), 5);
  return t;
}

// The bonus wheel's pointer clicks into a segment: a woodblock tick.
Track wheel_tick() {
  Track t(0.08f);
  t.add({0, 0.01f, 1250, 0.3f, 0, -1, Wave::Sine, env(0.0005f, 0.03f, 0, 0.02f)});
  t.add({0, 0.01f, 2600, 0.1f, 0, 0, Wave::Sine, env(0.0005f, 0.01f, 0, 0.01f)});
  return t;
}

const std::vector<std::pair<std::string, std::function<Track()>>>& effects() {
  static const std::vector<std::pair<std::string, std::function<Track()>>> list = {
      {"click_sound", click},       {"cards_sound", cards}, {"winning_sound", winning}, {"win9", double_win},
      {"playcardshuffle", shuffle}, {"backbutton", back},   {"win2_claim", claim},      {"pop33", pop},
      {"pop01double", pop_double},  {"win6", fanfare},      {"wheel", wheel_tick},
  };
  return list;
}

}  // namespace

const std::vector<std::string>& sound_resources() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, make] : effects()) out.push_back(name);
    out.push_back("bg2");
    return out;
  }();
  return names;
}

SoundBank make_sound_bank() {
  SoundBank bank;
  for (const auto& [name, make] : effects()) bank[name] = make().to_pcm16();
  bank["bg2"] = make_background_tune();
  return bank;
}

}  // namespace brightdraw::frontend
