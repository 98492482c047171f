// The configuration file as a mistaken or hostile hand writes it: every mistake stops the start with
// a message that names the key, escaped, and says what would be right.
#include "app/config.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/temp_dir.h"

namespace brightdraw {
namespace {

// Writes the text as config.json in a fresh temporary directory, so no case sees another's file,
// and hands back the text of the std::runtime_error that load_config throws. An exception of
// another type is not caught here and fails the test.
std::string error_of(const std::string& text) {
  testing::TempDir dir;
  testing::write_file(dir.file("config.json"), text);
  try {
    (void)app::load_config(dir.file("config.json"));
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(Config, MistakesAreRefusedWithAMessageThatSaysWhatIsWrong) {
  // Each message is matched as a substring. The raw strings keep the backslash sequence in the key
  // as plain characters, so the JSON parser turns it into a control character and the message must
  // show it escaped again. The 2049 letters are one byte over the 2048 limit.
  const struct {
    std::string file;
    const char* message;
  } cases[] = {
      {R"({"sandbox_ad": "fill", "sandbox_ad": "error"})", R"("sandbox_ad" is given twice)"},
      {R"({"sandbox_ad": "FILL"})", R"("sandbox_ad" cannot be "FILL" (fill, no_fill, error))"},
      {R"({"sandbox_video": "x"})", R"(cannot be "x" (ask, fail, cancel, never, unavailable))"},
      {R"({"lead\u001b[2Jer": "x"})", R"(unknown key "lead\u001b[2Jer")"},
      {R"({"store_page_url": ")" + std::string(2049, 'a') + R"("})", R"("store_page_url" is longer than 2048 bytes)"},
      {R"({"store_page_url": "a", "x": ")" + std::string(70000, ' ') + R"("})", "is larger than 65536 bytes"},
      {R"({"video_zone_id": 5})", R"("video_zone_id" must be a string)"},
  };
  for (const auto& c : cases) {
    const std::string message = error_of(c.file);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.message << " in: " << message;
  }
}

// Pairs with the 2049-byte case above: 2048 bytes are still accepted, so the limit is inclusive.
TEST(Config, EveryKeyAtItsLimitIsTaken) {
  testing::TempDir dir;
  testing::write_file(dir.file("config.json"),
                      R"({"store_page_url": ")" + std::string(2048, 'a') + R"(", "sandbox_video": "never"})");
  const app::Config config = app::load_config(dir.file("config.json"));
  EXPECT_EQ(config.store_page_url.size(), 2048u);
  EXPECT_EQ(config.sandbox_video, "never");
}

}  // namespace
}  // namespace brightdraw
