// The recording interstitial client: logs each request; an advert is loaded, fails or closes only
// when told, and "is an advert loaded?" answers what it was last told.
#pragma once

#include "cli/fakes.h"
#include "engine/event_loop.h"
#include "platform/interstitial_ads.h"

namespace brightdraw::cli {

class Harness;

class FakeInterstitialAds final : public platform::InterstitialAds {
 public:
  FakeInterstitialAds(CallLog& calls, engine::EventLoop& loop) : calls_(calls), loop_(loop) {}

  void set_event_handler(EventHandler handler) override { handler_ = std::move(handler); }
  void init(const std::string& ad_unit, const std::string& test_device, bool test_mode) override;
  void load() override { calls_.add("ads.load"); }
  bool is_loaded() override { return loaded_; }
  void show() override;

  // An event for the game, through the loop (a loaded report also makes an advert ready); false when no handler is
  // attached.
  bool answer(platform::AdEvent event);

 private:
  CallLog& calls_;
  engine::EventLoop& loop_;
  EventHandler handler_;
  bool loaded_ = false;
};

// `answer ad loaded|failed|opened|left|closed`.
void register_ad_answers(Harness& harness);

}  // namespace brightdraw::cli
