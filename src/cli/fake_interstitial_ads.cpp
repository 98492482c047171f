// Calls of the interstitial client as short texts.
#include "cli/fake_interstitial_ads.h"

#include "cli/harness.h"
#include "cli/verb_table.h"

namespace brightdraw::cli {

// Logs the advert calls and keeps one flag for is_loaded to return. load only logs; a Loaded
// answer raises the flag, and FailedToLoad or show lowers it. The ad verbs call report, which
// throws HarnessError when no handler is attached. Events are not checked against earlier calls,
// so "closed" can be sent without a show.
void FakeInterstitialAds::init(const std::string& ad_unit, const std::string& test_device, bool test_mode) {
  calls_.add("ads.init " + ad_unit + " test_device=" + test_device + " test_mode=" + std::to_string(test_mode));
}

void FakeInterstitialAds::show() {
  calls_.add("ads.show");
  loaded_ = false;  // a shown advert is used up
}

bool FakeInterstitialAds::answer(platform::AdEvent event) {
  // The flag is updated before the handler test, so it changes even when answer returns false, and
  // before the post, so the handler finds is_loaded up to date.
  if (event == platform::AdEvent::Loaded) loaded_ = true;
  if (event == platform::AdEvent::FailedToLoad) loaded_ = false;
  if (!handler_) return false;
  loop_.post([handler = handler_, event] { handler(event); });
  return true;
}

namespace {

template <platform::AdEvent event>
void report(Harness& h, std::span<const std::string>) {
  if (!h.interstitial_ads().answer(event)) throw HarnessError("no advert was ever requested");
}

constexpr Verb<Harness> kAdAnswers[] = {
    {"loaded", 0, 0, "", "the interstitial client reports an advert ready", report<platform::AdEvent::Loaded>},
    {"failed", 0, 0, "", "the advert failed to load (and is dropped)", report<platform::AdEvent::FailedToLoad>},
    {"opened", 0, 0, "", "the advert opened", report<platform::AdEvent::Opened>},
    {"left", 0, 0, "", "the player left the app from the advert", report<platform::AdEvent::LeftApp>},
    {"closed", 0, 0, "", "the advert closed", report<platform::AdEvent::Closed>},
};

}  // namespace

void register_ad_answers(Harness& harness) { register_answer_verbs(harness, "ad", kAdAnswers); }

}  // namespace brightdraw::cli
