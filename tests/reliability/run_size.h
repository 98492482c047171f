// How big a reliability run is: the normal test run, or a long one when BRIGHTDRAW_LONG_RUN=1.
// Single counts and the seed can be set on their own through the environment to repeat a failure.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace brightdraw::reliability {

// The sanitizer build runs some forty times slower: its longest tests do less by default.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
inline constexpr bool kSanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif
#else
inline constexpr bool kSanitizerBuild = false;
#endif

inline bool long_run() {
  const char* flag = std::getenv("BRIGHTDRAW_LONG_RUN");
  return flag && std::string(flag) == "1";
}

// `variable` from the environment if set, else the normal or the long figure.
inline std::int64_t run_count(const char* variable, std::int64_t normal, std::int64_t long_figure) {
  if (const char* text = std::getenv(variable)) return std::strtoll(text, nullptr, 10);
  return long_run() ? long_figure : normal;
}

// The seed of a randomised test: BRIGHTDRAW_SEED if set, else `fallback` (fixed, so runs repeat).
inline std::uint64_t run_seed(std::uint64_t fallback) {
  if (const char* text = std::getenv("BRIGHTDRAW_SEED")) return std::strtoull(text, nullptr, 10);
  return fallback;
}

}  // namespace brightdraw::reliability
