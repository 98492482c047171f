// The background tune `bg2`: sixteen bars of easy lounge swing in F major at 150 beats a minute
// (25.6 s a loop) — vibraphone melody, electric-piano comping, walking bass and brushed ride.
#include <array>
#include <cstdint>

#include "frontend/sound_bank.h"
#include "frontend/synth.h"

namespace brightdraw::frontend {

namespace {

constexpr float kBeat = 60.f / 150.f;
constexpr int kBars = 16;
constexpr float kLoop = kBars * 4 * kBeat;

struct Chord {
  int root;                  // bass root (MIDI)
  std::array<int, 4> tones;  // a close voicing for the piano
};

// | Fmaj7 | Dm7 | Gm7 | C7 | Fmaj7 | D7 | Gm7 | C7 | Am7 | D7 | Gm7 | C7 | Fmaj7 | Dm7 | Gm7 C7 | Fmaj7 |
// Bar 15 holds two chords; the others one.
const Chord kF{41, {57, 60, 64, 65}};
const Chord kDm{38, {57, 60, 62, 65}};
const Chord kGm{43, {58, 62, 65, 67}};
const Chord kC7{36, {58, 60, 64, 67}};
const Chord kD7{38, {57, 60, 62, 66}};
const Chord kAm{45, {55, 60, 64, 67}};

const Chord& chord_at(int bar, int beat) {
  static const std::array<const Chord*, kBars> bars{&kF,  &kDm, &kGm, &kC7, &kF, &kD7, &kGm, &kC7,
                                                    &kAm, &kD7, &kGm, &kC7, &kF, &kDm, &kGm, &kF};
  if (bar == 14 && beat >= 2) return kC7;
  return *bars[static_cast<size_t>(bar)];
}

struct MelodyNote {
  float beat;   // from the start of the tune
  float beats;  // length
  int note;     // MIDI, 0 = rest
};

// The theme, bar by bar (four beats each).
const MelodyNote kMelody[] = {
    {0, 1, 69},     {1, 1, 72},        {2, 1.5f, 76},  {3.5f, 0.5f, 74},   // Fmaj7
    {4, 2, 72},     {6, 1, 69},        {7, 1, 65},                         // Dm7
    {8, 1, 70},     {9, 1, 74},        {10, 1.5f, 77}, {11.5f, 0.5f, 76},  // Gm7
    {12, 1, 74},    {13, 1, 72},       {14, 1, 70},    {15, 1, 67},        // C7
    {16, 0.5f, 69}, {16.5f, 0.5f, 72}, {17, 2, 77},    {19, 1, 76},        // Fmaj7
    {20, 1, 74},    {21, 1, 72},       {22, 1, 69},    {23, 1, 66},        // D7
    {24, 1.5f, 67}, {25.5f, 0.5f, 70}, {26, 2, 74},                        // Gm7
    {28, 3, 72},                                                           // C7
    {32, 1, 76},    {33, 1, 72},       {34, 1, 69},    {35, 1, 72},        // Am7
    {36, 1.5f, 74}, {37.5f, 0.5f, 72}, {38, 2, 69},                        // D7
    {40, 1, 70},    {41, 1, 74},       {42, 1, 79},    {43, 1, 77},        // Gm7
    {44, 1, 76},    {45, 1, 74},       {46, 1, 72},    {47, 1, 70},        // C7
    {48, 1, 69},    {49, 1, 72},       {50, 1, 77},    {51, 1, 81},        // Fmaj7
    {52, 1.5f, 79}, {53.5f, 0.5f, 77}, {54, 2, 74},                        // Dm7
    {56, 1, 70},    {57, 1, 74},       {58, 1, 76},    {59, 1, 79},        // Gm7 C7
    {60, 3, 77},                                                           // Fmaj7
};

// Swung eighths: the second of each pair comes two thirds into the beat.
float swing(float beat) {
  const float whole = static_cast<float>(static_cast<int>(beat));
  const float part = beat - whole;
  return (whole + (part >= 0.5f ? 2.f / 3.f + (part - 0.5f) * (2.f / 3.f) : part * (4.f / 3.f))) * kBeat;
}

}  // namespace

float background_tune_seconds() { return kLoop; }

std::vector<std::int16_t> make_background_tune() {
  // Rendered with a tail, which is then folded onto the start so the loop has no seam.
  Track t(kLoop + 2);
  for (const MelodyNote& m : kMelody) {
    if (m.note == 0) continue;
    t.add({swing(m.beat), m.beats * kBeat * 0.92f, midi_hz(m.note), 0.16f, 0.15f, 0, Wave::Vibes,
           Envelope{0.004f, 0.5f, 0.45f, 0.5f}});
  }
  for (int bar = 0; bar < kBars; ++bar) {
    for (int beat = 0; beat < 4; ++beat) {
      const float at = static_cast<float>(bar * 4 + beat) * kBeat;
      const Chord& c = chord_at(bar, beat);
      // Walking bass: root, third or fifth, fifth, and a step towards the next bar's root.
      int note = c.root;
      if (beat == 1) note = c.root + (bar % 2 ? 3 : 4);
      if (beat == 2) note = c.root + 7;
      if (beat == 3) {
        const Chord& next = chord_at((bar + 1) % kBars, 0);
        note = next.root + (next.root > c.root ? -1 : 1);
      }
      t.add({at, kBeat * 0.85f, midi_hz(note), 0.3f, -0.1f, 0, Wave::Pluck, Envelope{0.003f, 0.25f, 0.4f, 0.08f}});
      // Piano comping on two and four, with a push into beat one every other bar.
      if (beat == 1 || beat == 3) {
        for (int tone : c.tones) {
          t.add({at, kBeat * 0.55f, midi_hz(tone), 0.05f, -0.35f + 0.1f * static_cast<float>(tone % 4), 0,
                 Wave::ElectricPiano, Envelope{0.004f, 0.3f, 0.4f, 0.15f}});
        }
      }
      if (beat == 3 && bar % 2 == 1) {
        const Chord& next = chord_at((bar + 1) % kBars, 0);
        for (int tone : next.tones) {
          t.add({at + kBeat * 2.f / 3.f, kBeat * 0.3f, midi_hz(tone), 0.035f, 0.3f, 0, Wave::ElectricPiano,
                 Envelope{0.004f, 0.2f, 0.3f, 0.2f}});
        }
      }
      // Ride: "ding, ding-da" with the swung skip note, brushed snare on two and four.
      t.add_noise(at, 0.03f, 7800, 0.09f, 0.4f, Envelope{0.001f, 0.12f, 0.1f, 0.15f},
                  static_cast<std::uint32_t>(bar * 4 + beat));
      if (beat == 1 || beat == 3) {
        t.add_noise(at + kBeat * 2.f / 3.f, 0.02f, 7800, 0.06f, 0.4f, Envelope{0.001f, 0.08f, 0.1f, 0.1f},
                    static_cast<std::uint32_t>(500 + bar * 4 + beat));
        t.add_noise(at, 0.12f, 2400, 0.07f, -0.2f, Envelope{0.01f, 0.1f, 0.2f, 0.1f},
                    static_cast<std::uint32_t>(900 + bar * 4 + beat));
      }
      if (beat == 0) {
        t.add({at, 0.05f, 60, 0.22f, 0, -1.5f, Wave::Sine, Envelope{0.002f, 0.1f, 0, 0.08f}});
      }
    }
  }
  t.fold_loop(kLoop);
  return t.to_pcm16();
}

}  // namespace brightdraw::frontend
