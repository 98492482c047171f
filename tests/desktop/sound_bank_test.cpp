// The synthesised sounds: every resource the game's sound objects name is made, none is silent or
// clips, the effects are short, and the background tune is a seamless loop of at least 20 s.
#include "frontend/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/sound_board.h"
#include "frontend/synth.h"

namespace brightdraw::frontend {
namespace {

double rms(const std::vector<std::int16_t>& pcm, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
  return std::sqrt(sum / static_cast<double>(std::max<size_t>(1, to - from)));
}

class SoundBankTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bank_ = new SoundBank(make_sound_bank()); }
  static void TearDownTestSuite() { delete bank_; }
  static SoundBank* bank_;
};
SoundBank* SoundBankTest::bank_ = nullptr;

TEST_F(SoundBankTest, EverySoundObjectHasAnAudibleResourceThatDoesNotClip) {
  for (const std::string& field : app::SoundBoard::fields()) {
    const std::string resource = app::SoundBoard::resource_of(field);
    SCOPED_TRACE(field + " -> " + resource);
    ASSERT_TRUE(bank_->count(resource));
    const std::vector<std::int16_t>& pcm = bank_->at(resource);
    ASSERT_GT(pcm.size(), 0u);
    EXPECT_EQ(pcm.size() % 2, 0u) << "stereo frames";
    EXPECT_GT(rms(pcm, 0, pcm.size()), 300) << "audible";
    const auto loudest =
        std::max_element(pcm.begin(), pcm.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    EXPECT_LT(std::abs(*loudest), 32700) << "kept under full scale by the limiter";
    if (resource != "bg2") {
      EXPECT_LT(pcm.size() / 2, static_cast<size_t>(kSampleRate * 2.5)) << "an effect is short";
    }
  }
}

TEST_F(SoundBankTest, BackgroundTuneIsALoopOfAtLeastTwentySecondsWithoutASeam) {
  const std::vector<std::int16_t>& tune = bank_->at("bg2");
  const double seconds = static_cast<double>(tune.size() / 2) / kSampleRate;
  EXPECT_GE(seconds, 20.0);
  EXPECT_NEAR(seconds, background_tune_seconds(), 0.01);
  // It plays all the way through: no silent stretch of a second anywhere.
  for (size_t start = 0; start + kSampleRate * 2 <= tune.size(); start += kSampleRate * 2) {
    EXPECT_GT(rms(tune, start, start + kSampleRate * 2), 300) << "second " << start / (kSampleRate * 2);
  }
  // The end runs into the start: the last and first samples of each channel are close.
  for (size_t channel = 0; channel < 2; ++channel) {
    EXPECT_LT(std::abs(tune[tune.size() - 2 + channel] - tune[channel]), 4000);
  }
}

}  // namespace
}  // namespace brightdraw::frontend
