// Calls of the interstitial client as short texts.
#include "cli/fake_interstitial_ads.h"

#include "cli/harness.h"

namespace brightdraw::cli {

void FakeInterstitialAds::init(const std::string& ad_unit, const std::string& test_device, bool test_mode) {
  calls_.add("ads.init " + ad_unit + " test_device=" + test_device + " test_mode=" + std::to_string(test_mode));
}

void FakeInterstitialAds::show() {
  calls_.add("ads.show");
  loaded_ = false;  // a shown advert is used up
}

bool FakeInterstitialAds::answer(platform::AdEvent event) {
  if (event == platform::AdEvent::Loaded) loaded_ = true;
  if (event == platform::AdEvent::FailedToLoad) loaded_ = false;
  if (!handler_) return false;
  handler_(event);
  return true;
}


void register_ad_answers(Harness& harness) {
  const std::string usage =
      "ad loaded|failed|opened|left|closed\n"
      "                          the interstitial client reports; loaded makes an advert ready, failed drops it";
  harness.register_answer("ad", usage, [&harness](const std::vector<std::string>& words) {
    using platform::AdEvent;
    const std::pair<const char*, AdEvent> events[] = {{"loaded", AdEvent::Loaded},
                                                      {"failed", AdEvent::FailedToLoad},
                                                      {"opened", AdEvent::Opened},
                                                      {"left", AdEvent::LeftApp},
                                                      {"closed", AdEvent::Closed}};
    for (const auto& [word, event] : events) {
      if (words.size() == 1 && words[0] == word) {
        if (!harness.interstitial_ads().answer(event)) throw HarnessError("no advert was ever requested");
        return;
      }
    }
    throw HarnessError("usage: answer ad loaded|failed|opened|left|closed");
  });
}

}  // namespace brightdraw::cli
